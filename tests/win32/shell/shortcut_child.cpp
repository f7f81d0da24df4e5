// A stand-in for the finish of the run: makes the program shortcut for the destination given as the only
// argument, with the program's own error box around it, so a test can watch a failure end the process.
#include <windows.h>
#include "setup/fatal_error.h"
#include "setup/setup_state.h"
#include "shell/shortcut.h"

int main(int ArgCount, char** Args) {
  SetupState.DestDir = ArgCount > 1 ? Args[1] : "";
  GuardedCall([] { CreateProgramShortcut(); });
  return 0;
}
