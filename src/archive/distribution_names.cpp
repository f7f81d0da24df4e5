// Volume names: the extension is replaced by ".00k" for every volume after the first.
#include "archive/distribution_names.h"
#include <cstdio>
#include "setup/paths.h"

std::string VolumeFileName(const std::string& Volume1Name, int Number) {
  if (Number <= 1) return Volume1Name;
  char Extension[8];
  std::snprintf(Extension, sizeof Extension, ".%03d", Number);
  return ReplaceExtension(Volume1Name, Extension);
}
