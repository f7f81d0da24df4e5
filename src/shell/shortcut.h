// The program shortcut in the user's Programs menu folder.
#pragma once

void CreateProgramShortcut();
