// Small helpers that every stage dialog shares: draining the queue, centring, the exit question.
#pragma once
#include <windows.h>

constexpr UINT WM_STAGE_START = 32000;   // a progress dialog posts it to itself to start its work

// Drains the thread's queue without waiting; WM_QUIT is taken off and dropped.
void PumpMessages();
// PumpMessages when GetTickCount has moved since LastTick (which it then notes), else nothing: an empty
// poll is a round trip to the window server under Wine, and a tick is as quick to a person. Long work
// calls it after each piece of its work, the decoder's byte source after every byte: inline for that.
inline void PumpMessagesOnTick(DWORD& LastTick) {
  const DWORD Now = GetTickCount();
  if (Now == LastTick) return;
  LastTick = Now;
  PumpMessages();
}
// Moves Dialog to the middle of the screen (ScreenWidth, ScreenHeight), top of the z-order, size kept.
void CenterOnScreen(HWND Dialog);
// "Exit <ProductName>" with ConfirmExitText, Yes and No, no owner; true on Yes.
bool ConfirmExit();
