// The fatal error box that ends the run after a failure no stage handles. Nothing is cleaned up: the
// files written so far stay where they are.
#include "setup/fatal_error.h"
#include <windows.h>

// The file name of the running module, without its folder.
static std::string ModuleFileName() {
  char Path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, Path, sizeof Path);
  std::string Name = Path;
  std::string::size_type Cut = Name.find_last_of("\\:");
  return Cut == std::string::npos ? Name : Name.substr(Cut + 1);
}

void FatalError(const EProgramError& Error) {
  std::string Text = FatalErrorText(Error, ModuleFileName());
  MessageBoxA(nullptr, Text.c_str(), "Application Error", MB_OK | MB_ICONSTOP);
  ExitProcess(1);
}
