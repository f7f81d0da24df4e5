// The module file name, asked of the system in one place.
#include "runtime/own_module.h"
#include <windows.h>

TText OwnModulePath() {
  // The last byte stays zero: a system that cuts the name may leave it unterminated.
  char Path[MAX_PATH + 1] = "";
  GetModuleFileNameA(nullptr, Path, MAX_PATH);
  return TText(Path);
}
