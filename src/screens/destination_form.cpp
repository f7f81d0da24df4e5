// The destination dialog's form check: a drive letter and a colon at the start.
#include "screens/destination_form.h"

bool DestinationFormOk(const std::string& Text) {
  if (Text.size() < 2) return false;
  if (Text[0] < 'A' || Text[0] > 'Z') return false;
  return Text[1] == ':';
}
