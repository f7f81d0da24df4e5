// The run-time state that the stages share. Filled by the setup sequence at start (DestDir by the
// destination dialog); lives for the whole run.
#pragma once
#include <windows.h>
#include <cstdint>
#include "lzh/lzh_decoder.h"
#include "setup/setup_config.h"

// The block every stage moves file bytes in: the volume copy, the decoder's source and sink, the split.
constexpr uint16_t TransferBlockSize = 2048;
// The decoder's two transfer buffers: 2064 bytes, one block each and a 16-byte margin after it that no
// code reads or writes. The state promises this size, so a test that hands the stages buffers of its own
// gives them as much.
constexpr int TransferBufferSize = TransferBlockSize + 16;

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
  uint8_t* WriteBuffer;       // TransferBufferSize bytes: the decoder's byte sink buffer
  TByteSource ByteSource;
  TByteSink ByteSink;
};

extern TSetupState SetupState;
