// What the unpack tests share: a byte pattern, the transfer buffers and the file directory. Scratch folders
// and files come from scratch_files.h, the meter on a bitmap from meter_canvas.h.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include "meter_canvas.h"   // the meter on a 64 x 8 bitmap, so a test can tell whether the stage drew
#include "scratch_files.h"

// Size bytes that differ from block to block, so a block written twice or skipped shows.
TBytes Pattern(size_t Size, uint8_t Seed);

// The clock the stage reads in these tests: the link step points its import of GetTickCount at this value,
// so a test decides when the tick moves (and with it whether the byte source drains the queue).
extern DWORD TestTick;

// Points the transfer buffers at fresh blocks filled with a stale-byte marker and sets the stage's state
// and RunFlag as the work leaves them before decoding.
void ResetTransfer();


// FileDirectory made of (Name, Offset, Size) in order.
struct TEntryLayout {
  const char* Name;
  int32_t Offset;
  int32_t Size;
};
void SetFileDirectory(const std::vector<TEntryLayout>& Entries);
