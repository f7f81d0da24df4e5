// Volume names: the extension is replaced by ".00k" for every volume after the first.
#include "archive/distribution_names.h"
#include "setup/number_text.h"
#include "setup/paths.h"

std::string VolumeFileName(const std::string& Volume1Name, int Number) {
  if (Number <= 1) return Volume1Name;
  std::string Extension = ".";
  Extension += PaddedDecimalText(static_cast<uint32_t>(Number), 3).Text;
  return ReplaceExtension(Volume1Name, Extension);
}
