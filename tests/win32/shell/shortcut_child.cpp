// A stand-in for the finish of the run: makes the program shortcut for the destination given as the first
// argument, with the program's own error box around it, so a test can watch a failure end the process.
// The second argument names an event that is set when the error box comes up, so the test need not look.
#include <windows.h>
#include <cstring>
#include "runtime/fatal_error.h"
#include "runtime/setup_state.h"
#include "shell/shortcut.h"

namespace {

HANDLE BoxShown;

LRESULT CALLBACK NoteErrorBox(int Code, WPARAM wParam, LPARAM lParam) {
  char Caption[64] = "";
  if (Code == HCBT_ACTIVATE) GetWindowTextA(reinterpret_cast<HWND>(wParam), Caption, sizeof Caption);
  if (std::strcmp(Caption, "Application Error") == 0) SetEvent(BoxShown);
  return CallNextHookEx(nullptr, Code, wParam, lParam);
}

}  // namespace

int main(int ArgCount, char** Args) {
  SetupState.DestDir = ArgCount > 1 ? Args[1] : "";
  if (ArgCount > 2) {
    BoxShown = OpenEventA(EVENT_MODIFY_STATE, FALSE, Args[2]);
    SetWindowsHookExA(WH_CBT, NoteErrorBox, nullptr, GetCurrentThreadId());
  }
  GuardedCall([] { CreateProgramShortcut(); });
  return 0;
}
