// The run-time state that the stages share. Filled by the setup sequence at start (DestDir by the
// destination dialog); lives for the whole run.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "lzh/lzh_decoder.h"
#include "setup/setup_config.h"

constexpr int TransferBufferSize = 2064;   // the two transfer buffers; the first 2048 bytes are used

struct TSetupState {
  HINSTANCE Instance;
  std::string SourceDir;      // folder of the running setup program, ending with a backslash
  std::string DestDir;        // destination folder as the user typed it
  char WindowsDir[256];
  int32_t ScreenWidth;
  int32_t ScreenHeight;
  HWND BackgroundWnd;
  HBITMAP LogoBitmap;
  uint8_t* ReadBuffer;        // TransferBufferSize bytes: the decoder's byte source buffer
  uint8_t* WriteBuffer;       // TransferBufferSize bytes: the decoder's byte sink buffer
  TByteSource ByteSource;
  TByteSink ByteSink;
};

extern TSetupState SetupState;
