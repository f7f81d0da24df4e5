// What the unpack tests share: a byte pattern, the transfer buffers and a meter that paints into a
// bitmap, so a test can tell whether the stage drew. Scratch folders and files come from scratch_files.h.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include "scratch_files.h"

// Size bytes that differ from block to block, so a block written twice or skipped shows.
TBytes Pattern(size_t Size, uint8_t Seed);

// The clock the stage reads in these tests: the link step points its import of GetTickCount at this value,
// so a test decides when the tick moves (and with it whether the byte source drains the queue).
extern DWORD TestTick;

// Points the transfer buffers at fresh blocks filled with a stale-byte marker and sets the stage's state
// and RunFlag as the work leaves them before decoding.
void ResetTransfer();

// The meter set up on a 64 x 8 bitmap instead of a dialog: MeterPainted tells whether anything was drawn
// since the last call and clears the bitmap.
void SetUpMeterCanvas();
bool MeterPainted();
void TearDownMeterCanvas();

// FileDirectory made of (Name, Offset, Size) in order.
struct TEntryLayout {
  const char* Name;
  int32_t Offset;
  int32_t Size;
};
void SetFileDirectory(const std::vector<TEntryLayout>& Entries);
