// Volume names: the extension is replaced by ".00k" for every volume after the first.
#include "format/distribution_names.h"
#include "base/number_text.h"
#include "base/paths.h"

TText VolumeFileName(std::string_view Volume1Name, int Number) {
  if (Number <= 1) return TText(Volume1Name);
  return ReplaceExtension(Volume1Name, Joined({".", PaddedDecimalText(static_cast<uint32_t>(Number), 3)}));
}

TText ImageWorkName(std::string_view MainExeName) {
  if (MainExeName.empty()) return TText();
  const char Last = MainExeName.back() == '_' ? '~' : '_';
  MainExeName.remove_suffix(1);
  return TText(MainExeName) + Last;
}
