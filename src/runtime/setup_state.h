// The run-time state that the stages share. Filled by the setup sequence at start (DestDir by the
// destination dialog); lives for the whole run.
#pragma once
#include <windows.h>
#include <cstdint>
#include "base/setup_config.h"
#include "lzh/lzh_decoder.h"

// The block the volume copy and the split move file bytes in.
constexpr uint16_t TransferBlockSize = 2048;
constexpr int TransferBufferSize = TransferBlockSize + 16;
// The decoder's source reads the staging file, and its sink writes the image, in blocks of 64 KB: one
// read, or one write and one meter update, per block, where 2 KB blocks cost 32 of each. Their buffers
// hold a block and a 16-byte margin after it that no code reads or writes. The state promises these
// sizes, so a test that hands the stages buffers of its own gives them as much.
constexpr uint32_t StagingBlockSize = 65536;
constexpr int StagingBufferSize = StagingBlockSize + 16;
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
  uint8_t* ReadBuffer;        // StagingBufferSize bytes: the decoder's byte source buffer
  uint8_t* WriteBuffer;       // ImageBufferSize bytes: the decoder's byte sink buffer
  TByteSource ByteSource;
  TByteSink ByteSink;
};

extern TSetupState SetupState;
