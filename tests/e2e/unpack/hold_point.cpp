// The hold point of the unpack stage's test builds: the byte source, wrapped at link time, stops at a
// known point of the decoding, sets the named event "GlimmerixHeld" and keeps every window answering
// until a scenario sets "GlimmerixGoOn". A Cancel pressed meanwhile opens its question right here. On its
// way out it sets "GlimmerixGoingOn": whatever a scenario does after that meets the stage's own drain.
// GLX_HOLD_AT=N holds once N bytes have been served; GLX_HOLD_AT=0 at the first request that the
// staging file can no longer serve.
#include <windows.h>

#include <cstdint>

#include "lzh/lzh_decoder.h"
#include "screens/dialog_helpers.h"

void RealStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) __asm__("___real__Z13StagingSourcePhtRt");
void HeldStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) __asm__("___wrap__Z13StagingSourcePhtRt");

namespace {

const uint32_t HoldAt = GLX_HOLD_AT;

// Written by HeldStagingSource only; the stage runs once.
uint32_t Served;
bool HoldDone;

void Hold() {
  HANDLE Held = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixHeld");
  HANDLE GoOn = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixGoOn");
  SetEvent(Held);
  PumpMessages();
  while (MsgWaitForMultipleObjects(1, &GoOn, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) PumpMessages();
  HANDLE GoingOn = CreateEventA(nullptr, TRUE, FALSE, "GlimmerixGoingOn");
  SetEvent(GoingOn);
  CloseHandle(GoingOn);
  CloseHandle(GoOn);
  CloseHandle(Held);
}

}  // namespace

void HeldStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  RealStagingSource(Buffer, Count, Done);
  if (HoldDone || RunFlag == 0) return;
  Served += Done;
  const bool Reached = HoldAt > 0 ? Served >= HoldAt : Done == 0;
  if (!Reached) return;
  HoldDone = true;
  Hold();
}
