// The program entry. No argument is read; every failure that no stage handles ends in the error box.
#include <windows.h>
#include <cstdlib>
#include "setup/fatal_error.h"
#include "setup/setup_sequence.h"
#include "setup/setup_state.h"

// An exception that escapes everything ends the process, like the library's own handler would; that one
// prints the exception's demangled name on a console SETUP.EXE does not have and brings the demangler
// (some 40 KB) into the program.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  SetupState.Instance = Instance;
  return GuardedCall([] { return RunSetup(); });
}
