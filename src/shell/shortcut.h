// The program shortcut in the user's Programs menu folder.
#pragma once
#include "base/text.h"

// The user's Programs menu folder, from the current user's Shell Folders key (registry_layer.h's read:
// empty when it is not there, TooLong when it does not fit a text).
TText ProgramsMenuFolder(bool& TooLong);

void CreateProgramShortcut();
