// The hold point of the unpack stage's test builds: the decoder's byte source becomes one that stops at a
// known point of the decoding, sets the named event "GlimmerixHeld" and keeps every window answering
// until a scenario sets "GlimmerixGoOn". A Cancel pressed meanwhile opens its question right here. On its
// way out it sets "GlimmerixGoingOn": whatever a scenario does after that meets the stage's own drain.
// GLX_HOLD_AT is the number of bytes served before the hold. With GLX_HOLD_QUIET nothing is pumped while
// held: a press posted meanwhile waits in the queue, and only the stage's own drain can answer it.
#include <windows.h>

#include <cstdint>

#include "archive/unpack_stage.h"
#include "lzh/lzh_decoder.h"
#include "screens/dialog_helpers.h"
#include "setup/setup_state.h"

namespace {

#ifndef GLX_HOLD_QUIET
#define GLX_HOLD_QUIET 0
#endif

const uint32_t HoldAt = GLX_HOLD_AT;
const bool Quiet = GLX_HOLD_QUIET;

// Written by HeldStagingSource only; the stage runs once.
uint32_t Served;
bool HoldDone;

void Hold() {
  HANDLE Held = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixHeld");
  HANDLE GoOn = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixGoOn");
  SetEvent(Held);
  if (Quiet) {
    WaitForSingleObject(GoOn, INFINITE);
  } else {
    PumpMessages();
    while (MsgWaitForMultipleObjects(1, &GoOn, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) PumpMessages();
  }
  HANDLE GoingOn = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixGoingOn");
  SetEvent(GoingOn);
  CloseHandle(GoingOn);
  CloseHandle(GoOn);
  CloseHandle(Held);
}

// The stage's own byte source, and the hold once its point is reached.
void HeldStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  StagingSource(Buffer, Count, Done);
  if (HoldDone || RunFlag == 0) return;
  Served += Done;
  if (Served < HoldAt) return;
  HoldDone = true;
  Hold();
}

// The start-up sets the byte source before it makes its first window; from that window on, the source the
// unpack stage hands to the decoder is the holding one.
LRESULT CALLBACK TakeOverTheSource(int Code, WPARAM wParam, LPARAM lParam) {
  if (Code == HCBT_CREATEWND && SetupState.ByteSource == StagingSource) SetupState.ByteSource = HeldStagingSource;
  return CallNextHookEx(nullptr, Code, wParam, lParam);
}

// Set before WinMain runs, on the thread that makes every window.
const HHOOK TakeOver = SetWindowsHookExA(WH_CBT, TakeOverTheSource, nullptr, GetCurrentThreadId());

}  // namespace
