// The run-time state that the stages share. Filled by the setup sequence at start (DestDir by the
// destination dialog); lives for the whole run.
#pragma once
#include <windows.h>
#include <cstdint>
#include "lzh/lzh_decoder.h"
#include "setup/setup_config.h"

// The block every stage reads file bytes in: the volume copy, the decoder's source, the split.
constexpr uint16_t TransferBlockSize = 2048;
// The decoder's source buffer: 2064 bytes, one block and a 16-byte margin after it that no code reads or
// writes. The state promises this size, so a test that hands the stages buffers of its own gives them as
// much.
constexpr int TransferBufferSize = TransferBlockSize + 16;
// The image leaves the decoder's sink in blocks of 64 KB: one write and one meter update per block, where
// the 2 KB blocks of the reads cost 32 of each. Its buffer has the same 16-byte margin.
constexpr uint32_t ImageBlockSize = 65536;
constexpr int ImageBufferSize = ImageBlockSize + 16;

struct TSetupState {
  HINSTANCE Instance;
  TText SourceDir;            // folder of the running setup program, ending with a backslash
  TText DestDir;              // destination folder as the user typed it
  char WindowsDir[256];
  int32_t ScreenWidth;
  int32_t ScreenHeight;
  HWND BackgroundWnd;
  HBITMAP LogoBitmap;
  // The start-up aims both at the program's own buffers; a test may aim them at its own.
  uint8_t* ReadBuffer;        // TransferBufferSize bytes: the decoder's byte source buffer
  uint8_t* WriteBuffer;       // ImageBufferSize bytes: the decoder's byte sink buffer
  TByteSource ByteSource;
  TByteSink ByteSink;
};

extern TSetupState SetupState;
