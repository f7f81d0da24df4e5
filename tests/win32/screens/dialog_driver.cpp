// The in-process dialog driver: a timer script run inside the modal loops.
#include "dialog_driver.h"
#include <gtest/gtest.h>

namespace {

// Ticks count over the whole script, not per step: 400 ticks of 20 ms. Windows hands out timer
// messages only when no posted message waits, so a posted click is handled before the next step.
const UINT TickMs = 20;
const int TickLimit = 400;   // 8 seconds

// Global because a timer procedure without a window gets no pointer of the caller's; only one
// script can run at a time.
std::vector<TStep> Script;
size_t Next;
int Ticks;

struct TSearch {
  const char* Caption;
  HWND Found;
};

// A dialog is disabled while its message box is open, so a step for that dialog waits until the
// box has closed.
BOOL CALLBACK MatchCaption(HWND Window, LPARAM Param) {
  TSearch* Search = reinterpret_cast<TSearch*>(Param);
  char Text[256] = "";
  GetWindowTextA(Window, Text, sizeof Text);
  if (IsWindowVisible(Window) && IsWindowEnabled(Window) && std::string(Text) == Search->Caption) {
    Search->Found = Window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK EndEverything(HWND Window, LPARAM) {
  EndDialog(Window, -2);
  return TRUE;
}

// Runs at most one step; Next moves only after the step returns true. The == reports a stuck
// script once, not at each later tick.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (Next < Script.size() && Script[Next]()) ++Next;
  if (++Ticks == TickLimit) {
    ADD_FAILURE() << "dialog script stuck at step " << Next;
    EnumThreadWindows(GetCurrentThreadId(), EndEverything, 0);
  }
}

}  // namespace

HWND FindShown(const char* Caption) {
  TSearch Search = {Caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchCaption, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

void RunScript(std::vector<TStep> Steps, std::function<void()> Body) {
  Script = std::move(Steps);
  Next = 0;
  Ticks = 0;
  // Without a window the id passed is ignored, so KillTimer needs the returned one.
  UINT_PTR Timer = SetTimer(nullptr, 0, TickMs, Tick);
  Body();
  KillTimer(nullptr, Timer);
  EXPECT_EQ(Next, Script.size()) << "the windows closed before the script ended";
}

INT_PTR RunDialog(const char* Template, DLGPROC Proc, std::vector<TStep> Steps) {
  // Differs from DialogBoxParamA's failure, -1, and the forced end, -2.
  INT_PTR Result = -3;
  RunScript(std::move(Steps),
            [&] { Result = DialogBoxParamA(GetModuleHandleA(nullptr), Template, nullptr, Proc, 0); });
  return Result;
}

TStep SetField(const char* Caption, int Id, std::string Text) {
  // Copies Text but only the pointer Caption, which must outlive the script.
  return [=] {
    HWND Dialog = FindShown(Caption);
    if (!Dialog) return false;
    SetDlgItemTextA(Dialog, Id, Text.c_str());
    return true;
  };
}

TStep Press(const char* Caption, int Id) {
  return [=] {
    HWND Dialog = FindShown(Caption);
    if (!Dialog) return false;
    // Posted, not sent: a sent click could open a question and return only after it closed, while
    // the timer ran this same step again.
    PostMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(Dialog, Id)));
    return true;
  };
}

TStep Key(const char* Caption, int Id, UINT VirtualKey) {
  return [=] {
    HWND Dialog = FindShown(Caption);
    if (!Dialog) return false;
    HWND Target = Id ? GetDlgItem(Dialog, Id) : GetFocus();
    PostMessageA(Target, WM_KEYDOWN, VirtualKey, 1);
    PostMessageA(Target, WM_KEYUP, VirtualKey, 0xC0000001);
    return true;
  };
}

TStep CloseBox(const char* Caption) {
  return [=] {
    HWND Dialog = FindShown(Caption);
    if (!Dialog) return false;
    PostMessageA(Dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  };
}

TStep Answer(const char* Caption, std::string Text, int Button) {
  return [=] {
    HWND Box = FindShown(Caption);
    if (!Box) return false;
    char Shown[1024] = "";
    GetDlgItemTextA(Box, 0xFFFF, Shown, sizeof Shown);
    // EXPECT, not ASSERT, so a wrong text still gets its answer and the script goes on.
    EXPECT_EQ(std::string(Shown), Text) << "box " << Caption;
    PostMessageA(Box, WM_COMMAND, MAKEWPARAM(Button, BN_CLICKED), 0);
    return true;
  };
}

TStep Expect(const char* Caption, std::function<void(HWND Dialog)> Check) {
  return [=] {
    HWND Dialog = FindShown(Caption);
    if (!Dialog) return false;
    Check(Dialog);
    return true;
  };
}
