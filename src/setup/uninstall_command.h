// The command line that the uninstall entry records for the product's uninstaller. Plain text, no Windows.
#pragma once
#include <string_view>
#include "setup/text.h"

// PathJoin(DestDir, "UnInstal.Exe"), in double quotes when it contains a space: an unquoted path with a
// space lets Windows try the first word (C:\Program.exe) as the program.
TText UninstallCommand(std::string_view DestDir);
