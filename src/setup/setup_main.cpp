// The program entry. No argument is read; every failure that no stage handles ends in the error box.
#include <windows.h>
#include "setup/dll_search.h"
#include "setup/fatal_error.h"
#include "setup/setup_sequence.h"
#include "setup/setup_state.h"

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  RestrictDllSearch();
  SetupState.Instance = Instance;
  return GuardedCall([] { return RunSetup(); });
}
