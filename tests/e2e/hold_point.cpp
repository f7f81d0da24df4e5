// The hold point of SETUP.EXE's test builds: the program stops at a known point of one stage, sets the
// named event "GlimmerixHeld" and keeps every window answering until a scenario sets "GlimmerixGoOn". A
// Cancel pressed meanwhile opens its question right here. On its way out it sets "GlimmerixGoingOn":
// whatever a scenario does after that meets the stage's own drain. With GLX_HOLD_QUIET nothing is pumped
// while held: a press posted meanwhile waits in the queue, and only the stage's own drain can answer it.
// Where it holds, once:
//   GLX_HOLD_AT=N        the unpacking, when the decoder's byte source has served N bytes of the staging file
//   GLX_HOLD_GATHERED=N  the gathering, when the copy loop has copied N blocks (at the meter's update after
//                        the block, before the loop drains the queue)
//   GLX_HOLD_SPLIT=N     the split, when it has written N bytes of one file (after the block that reaches them)
//   GLX_HOLD_GATHERED_ALL=1  the gathering, at the meter's update after the last block of the volumes that
//                        the integrity block lists
#include <windows.h>

#include <cstdint>

#include "archive/setup_extension.h"
#include "archive/split_image.h"
#include "archive/unpack_stage.h"
#include "lzh/lzh_decoder.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_meter.h"

namespace {

#ifndef GLX_HOLD_QUIET
#define GLX_HOLD_QUIET 0
#endif
const bool Quiet = GLX_HOLD_QUIET;

// Set by Hold only; each build holds once.
bool HoldDone;

void Hold() {
  HoldDone = true;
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

#if defined(GLX_HOLD_AT)

// Written by HeldStagingSource only; the stage runs once.
uint32_t Served;

// The stage's own byte source, and the hold once its point is reached.
void HeldStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  StagingSource(Buffer, Count, Done);
  if (HoldDone || RunFlag == 0) return;
  Served += Done;
  if (Served >= GLX_HOLD_AT) Hold();
}

// The start-up sets the byte source before it makes its first window; from that window on, the source the
// unpack stage hands to the decoder is the holding one.
LRESULT CALLBACK TakeOverTheSource(int Code, WPARAM wParam, LPARAM lParam) {
  if (Code == HCBT_CREATEWND && SetupState.ByteSource == StagingSource) {
    SetupState.ByteSource = HeldStagingSource;
    OtherPairDecode = LzhDecode;
  }
  return CallNextHookEx(nullptr, Code, wParam, lParam);
}

// Set before WinMain runs, on the thread that makes every window.
const HHOOK TakeOver = SetWindowsHookExA(WH_CBT, TakeOverTheSource, nullptr, GetCurrentThreadId());

#elif defined(GLX_HOLD_GATHERED)

// Written by CountBlock only.
uint32_t Blocks;

// The gathering is the first stage to move the meter, once after every block it copies; the hold comes
// before any later update.
void CountBlock(int32_t, int32_t, bool) {
  if (HoldDone || RunFlag == 0) return;
  if (++Blocks >= GLX_HOLD_GATHERED) Hold();
}

// Set before WinMain runs; the program itself never watches the meter.
const TMeterWatch Watching = MeterWatch = CountBlock;

#elif defined(GLX_HOLD_SPLIT)

void WatchSplit(int32_t Written) {
  if (!HoldDone && Written >= GLX_HOLD_SPLIT) Hold();
}

// Set before WinMain runs; the program itself never watches the split.
const TSplitWatch Watching = SplitWatch = WatchSplit;

#elif defined(GLX_HOLD_GATHERED_ALL)

// The bytes of every volume, counted here from the block and not from the meter's total, which is what a
// scenario of this build looks at.
void AtTheTotal(int32_t Done, int32_t, bool) {
  if (HoldDone || RunFlag == 0 || !SetupExtension.HasIntegrity) return;
  int64_t All = 0;
  for (int I = 0; I < SetupExtension.Integrity.VolumeCount; ++I) All += SetupExtension.Integrity.VolumeSize[I];
  if (Done >= All) Hold();
}

// Set before WinMain runs; the program itself never watches the meter.
const TMeterWatch Watching = MeterWatch = AtTheTotal;

#else
#error "a hold build says where it holds: GLX_HOLD_AT, GLX_HOLD_GATHERED, GLX_HOLD_SPLIT or GLX_HOLD_GATHERED_ALL"
#endif

}  // namespace
