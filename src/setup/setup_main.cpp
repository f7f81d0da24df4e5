// The program entry. No argument is read; every failure that no stage handles ends in the error box.
#include <windows.h>
#include "runtime/dll_search.h"
#include "runtime/fatal_error.h"
#include "runtime/setup_state.h"
#include "setup/setup_sequence.h"

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  RestrictDllSearch();
  SetupState.Instance = Instance;
  return GuardedCall([] { return RunSetup(); });
}
