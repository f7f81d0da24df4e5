// The destination dialog's form check: a drive letter, a colon and a backslash at the start, and room for
// every name the install puts into the folder.
#include "format/destination_form.h"
#include "format/installable_name.h"

size_t LongestDestinationName(std::string_view MainExeName, std::string_view StagingName) {
  size_t Longest = MaxInstallableName;
  if (MainExeName.size() > Longest) Longest = MainExeName.size();
  if (StagingName.size() > Longest) Longest = StagingName.size();
  return Longest;
}

static bool RoomForEveryName(std::string_view Text, size_t LongestName) {
  const size_t Separator = Text.back() == '\\' ? 0 : 1;
  return Text.size() + Separator + LongestName < WindowsMaxPath;
}

bool DestinationFormOk(std::string_view Text, size_t LongestName) {
  if (Text.size() < 3) return false;
  if (Text[0] < 'A' || Text[0] > 'Z') return false;
  if (Text[1] != ':' || Text[2] != '\\') return false;
  return RoomForEveryName(Text, LongestName);
}
