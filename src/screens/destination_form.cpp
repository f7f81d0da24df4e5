// The destination dialog's form check: a drive letter and a colon at the start, and room for every name
// the install puts into the folder.
#include "screens/destination_form.h"
#include "archive/installable_name.h"

// The trailer is not read yet when the folder is chosen: room for the longest name any entry can have.
static bool RoomForEveryName(std::string_view Text) {
  const size_t Separator = Text.back() == '\\' ? 0 : 1;
  return Text.size() + Separator + MaxInstallableName < WindowsMaxPath;
}

bool DestinationFormOk(std::string_view Text) {
  if (Text.size() < 2) return false;
  if (Text[0] < 'A' || Text[0] > 'Z') return false;
  if (Text[1] != ':') return false;
  return RoomForEveryName(Text);
}
