// The destination dialog's form check: a drive letter, a colon and a backslash at the start, folder names
// that Windows can hold, and room for every name the install puts into the folder.
#include "format/destination_form.h"

size_t LongestDestinationName(std::string_view MainExeName, std::string_view StagingName) {
  size_t Longest = MaxInstallableName;
  if (MainExeName.size() > Longest) Longest = MainExeName.size();
  if (StagingName.size() > Longest) Longest = StagingName.size();
  return Longest;
}

static bool StartsWithDrive(std::string_view Text) {
  return Text.size() >= 3 && Text[0] >= 'A' && Text[0] <= 'Z' && Text[1] == ':' && Text[2] == '\\';
}

static bool RoomForEveryName(std::string_view Text, size_t LongestName) {
  const size_t Separator = Text.back() == '\\' ? 0 : 1;
  return Text.size() + Separator + LongestName < WindowsMaxPath;
}

std::string_view UnholdableFolderName(std::string_view Text, TNameFault& Fault) {
  Fault = NameFine;
  if (!StartsWithDrive(Text)) return std::string_view();
  for (size_t At = 3; At < Text.size();) {
    size_t End = Text.find('\\', At);
    if (End == std::string_view::npos) End = Text.size();
    // Not substr, which could throw: SETUP.EXE links no exceptions.
    const std::string_view Name(Text.data() + At, End - At);
    if (!Name.empty()) {
      Fault = WindowsNameFault(Name);
      if (Fault != NameFine) return Name;
    }
    At = End + 1;
  }
  return std::string_view();
}

bool DestinationFormOk(std::string_view Text, size_t LongestName) {
  if (!StartsWithDrive(Text)) return false;
  TNameFault Fault;
  if (!UnholdableFolderName(Text, Fault).empty()) return false;
  return RoomForEveryName(Text, LongestName);
}
