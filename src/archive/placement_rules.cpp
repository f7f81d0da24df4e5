// The placement rules of the packed files: which folder each name goes to and which names an earlier
// installation keeps.
#include "archive/placement_rules.h"
#include "setup/paths.h"

std::string HelpFolderOf(const std::string& WindowsDir) { return PathJoin(WindowsDir, "Help"); }

bool GoesToHelpFolder(const std::string& Name) { return UpperAscii(ExtensionOf(Name)) == ".HLP"; }

bool KeptWhenPresent(const std::string& Name) {
  const std::string Extension = UpperAscii(ExtensionOf(Name));
  return Extension == ".LIB" || Extension == ".DTP";
}

TPlacement PlaceEntry(const std::string& Name, const std::string& DestDir, const std::string& WindowsDir) {
  TPlacement Place;
  Place.Fallback = PathJoin(DestDir, Name);
  Place.Target = GoesToHelpFolder(Name) ? PathJoin(HelpFolderOf(WindowsDir), Name) : Place.Fallback;
  Place.KeepExisting = KeptWhenPresent(Name);
  return Place;
}
