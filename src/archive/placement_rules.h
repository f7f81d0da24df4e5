// Where each packed file of a distribution is installed: help files into the Windows help folder, the
// .LIB and .DTP files of an earlier installation left as they are. Plain text rules, no Windows: the setup
// program's split and the distribution builder's listing share them.
#pragma once
#include <string>

struct TPlacement {
  std::string Target;     // where the file is created first
  std::string Fallback;   // PathJoin(DestDir, Name): where it goes when Target cannot be created
  bool KeepExisting;      // a file already at Fallback is left untouched and nothing is written
};

// The Windows help folder: PathJoin(WindowsDir, "Help").
std::string HelpFolderOf(const std::string& WindowsDir);

// Extensions compare without regard to the case of ASCII letters; a name without an extension (ExtensionOf)
// goes to DestDir.
bool GoesToHelpFolder(const std::string& Name);   // ".HLP"
bool KeptWhenPresent(const std::string& Name);    // ".LIB", ".DTP"

TPlacement PlaceEntry(const std::string& Name, const std::string& DestDir, const std::string& WindowsDir);
