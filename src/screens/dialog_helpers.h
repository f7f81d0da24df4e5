// Small helpers that every stage dialog shares: draining the queue, centring, the exit question.
#pragma once
#include <windows.h>

constexpr UINT WM_STAGE_START = 32000;   // a progress dialog posts it to itself to start its work

// Drains the thread's queue without waiting; WM_QUIT is taken off and dropped.
void PumpMessages();
// Moves Dialog to the middle of the screen (ScreenWidth, ScreenHeight), top of the z-order, size kept.
void CenterOnScreen(HWND Dialog);
// "Exit <ProductName>" with ConfirmExitText, Yes and No, no owner; true on Yes.
bool ConfirmExit();
