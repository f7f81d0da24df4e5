// The unpack stage: the "Progress" dialog decodes the staging file into the image, splits it into the
// product's files and cuts it back to the main program.
#pragma once
#include <windows.h>
#include <cstdint>
#include "archive/platform_digest.h"
#include "runtime/setup_state.h"   // the transfer buffers and their block

// The stage's state, one instance for the run (the stage runs once). The buffer positions are 1-based.
struct TUnpackState {
  HANDLE ImageHandle;     // ImageFile while the decoder writes it; nullptr before the attempt
  HANDLE StagingHandle;   // StagingFile while the decoder reads it; nullptr before the attempt
  int32_t ReadPos;        // next unread byte of SetupState.ReadBuffer
  int32_t ReadFill;       // valid bytes in SetupState.ReadBuffer; unread are ReadPos..ReadFill
  uint32_t WritePos;      // next free byte of SetupState.WriteBuffer; WritePos - 1 bytes are buffered
  int32_t WrittenTotal;   // bytes of ImageFile written by flushes during decoding
  uint32_t EmptyCalls;    // StagingSource calls that found the staging file exhausted, this decode
  uint32_t ImageCrc;      // CRC-32 of the bytes written to ImageFile, this decode
  uint32_t ImageBytes;    // bytes written to ImageFile, this decode, the final flush included
  TDigest ImageDigest;    // SHA-256 of the same bytes, when the integrity block carries digests; else zeros
};

extern TUnpackState Unpack;

// The record as a decode begins: no file open, both buffers empty, nothing written, counted or digested.
// The stage starts from it, and so do the tests and the benchmark that drive its parts alone.
constexpr TUnpackState FreshUnpack = {nullptr, nullptr, 1, 0, 1, 0, 0, 0, 0, {0, 0}};

INT_PTR CALLBACK ProgressDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);

// The decode of a byte source or sink other than the stage's own in SetupState: LzhDecode where the tests
// and the hold point's builds put another pair there. SETUP.EXE leaves it empty and keeps its own pair, so
// that it carries one copy of the decoder's loop, the one over that pair.
extern void (*OtherPairDecode)(int32_t ExpectedSize, TByteSource Source, TByteSink Sink);

// The stage's work, run on WM_STAGE_START: decode, delete the staging file, split. While SetupState holds
// StagingSource and ImageSink, the decoder's loop runs with their short paths compiled in; any other pair
// is called through OtherPairDecode, when there is one. An image that can be neither created nor opened raises EInOutError with the
// system's reason, the staging file deleted first; so does every other file failure. A decode that needed
// bits beyond the staging file's end, or whose image is not the one the integrity block describes (its
// length, CRC-32 or, unless every volume matched its own, SHA-256), raises EDamagedDistribution before the
// split, with the image and the staging file deleted. A system without SHA-256 raises ENoDigest before the
// image is created.
void UnpackWork(HWND Dialog);

// The decoder's byte source over the staging file: serves up to Count bytes from SetupState.ReadBuffer,
// refilled by blocks; Done 0 at the end of the file or once RunFlag is clear. Drains the message queue
// (served or at the end) whenever GetTickCount has moved since the last drain; never once RunFlag is clear.
// A failed read raises EInOutError; more calls at the end than the decoder reads ahead raise
// EDamagedDistribution (the decoder has gone past the end of the stream).
void StagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done);
// The decoder's byte sink into the image file: buffers the bytes in SetupState.WriteBuffer and writes a
// full block of ImageBlockSize bytes when the next byte would not fit; Count 0 writes what is buffered.
// Drops the bytes once RunFlag is clear. A failed or short write raises EInOutError. Carries ImageCrc (and
// ImageDigest, when there is one) over every byte it writes.
void ImageSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done);
