// The placement rules of the packed files: which folder each name goes to and which names an earlier
// installation keeps; the split's work file and the sizes of its reads.
#include "format/placement_rules.h"
#include "base/paths.h"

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

TText SplitWorkPath(std::string_view Target, std::string_view StagingName) {
  return PathJoin(FolderOf(Target), StagingName);
}

uint32_t SplitReadCount(int32_t Size, int32_t Copied, uint32_t Block) {
  if (Size <= Copied) return 0;
  const uint32_t Left = static_cast<uint32_t>(Size) - static_cast<uint32_t>(Copied);
  return Left < Block ? Left : Block;
}
