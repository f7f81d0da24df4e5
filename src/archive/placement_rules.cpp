// The placement rules of the packed files: which folder each name goes to and which names an earlier
// installation keeps.
#include "archive/placement_rules.h"
#include "setup/paths.h"

TText HelpFolderOf(std::string_view WindowsDir) { return PathJoin(WindowsDir, "Help"); }

bool GoesToHelpFolder(std::string_view Name) { return UpperAscii(ExtensionOf(Name)) == ".HLP"; }

bool KeptWhenPresent(std::string_view Name) {
  const TText Extension = UpperAscii(ExtensionOf(Name));
  return Extension == ".LIB" || Extension == ".DTP";
}

TPlacement PlaceEntry(std::string_view Name, std::string_view DestDir, std::string_view WindowsDir) {
  TPlacement Place;
  Place.Fallback = PathJoin(DestDir, Name);
  Place.Target = GoesToHelpFolder(Name) ? PathJoin(HelpFolderOf(WindowsDir), Name) : Place.Fallback;
  Place.KeepExisting = KeptWhenPresent(Name);
  return Place;
}
