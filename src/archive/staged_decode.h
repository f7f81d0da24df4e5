// The unpack stage's decode with its byte source and sink compiled into the decoder's loop, and the tick
// test that both of the source's paths share.
#pragma once
#include <windows.h>
#include <cstdint>
#include "screens/dialog_helpers.h"

// GetTickCount at the byte source's last drain; written by StagingDrainOnTick only.
extern DWORD StagingDrainTick;

// After every byte the source serves, and at the end of the file: PumpMessages when the tick has moved.
inline void StagingDrainOnTick() { PumpMessagesOnTick(StagingDrainTick); }

// Decodes ExpectedSize bytes from the open staging file into the open image through the decoder's loop
// over StagingSource's and ImageSink's short paths; the callbacks themselves at a block's edge.
void DecodeStaged(int32_t ExpectedSize);
