// Where each packed file of a distribution is installed: help files into the Windows help folder, the
// .LIB and .DTP files of an earlier installation left as they are. Plain text rules, no Windows: the setup
// program's split and the distribution builder's listing share them.
#pragma once
#include <string_view>
#include "setup/text.h"

struct TPlacement {
  TText Target;           // where the file is created first
  TText Fallback;         // PathJoin(DestDir, Name): where it goes when Target cannot be created
  bool KeepExisting;      // a file already at Fallback is left untouched and nothing is written
};

// The Windows help folder: PathJoin(WindowsDir, "Help").
TText HelpFolderOf(std::string_view WindowsDir);

// Extensions compare without regard to the case of ASCII letters; a name without an extension (ExtensionOf)
// goes to DestDir.
bool GoesToHelpFolder(std::string_view Name);   // ".HLP"
bool KeptWhenPresent(std::string_view Name);    // ".LIB", ".DTP"

TPlacement PlaceEntry(std::string_view Name, std::string_view DestDir, std::string_view WindowsDir);
