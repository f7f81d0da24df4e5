// The unpack tests' byte pattern, transfer buffers and bitmap meter.
#include "unpack_fixture.h"

#include <cstring>
#include "archive/file_directory.h"
#include "archive/unpack_stage.h"
#include "lzh/lzh_decoder.h"
#include "screens/progress_meter.h"
#include "setup/setup_state.h"

namespace {

const uint8_t StaleByte = 0xA5;
const int CanvasWidth = 64;
const int CanvasHeight = 8;

uint8_t ReadBlock[TransferBufferSize];
uint8_t WriteBlock[TransferBufferSize];
uint32_t* CanvasPixels;
HBITMAP CanvasBitmap;
HGDIOBJ CanvasOldBitmap;

DWORD WINAPI ReadTestTick() { return TestTick; }

}  // namespace

DWORD TestTick = 1;
extern "C" DWORD(WINAPI* WrappedGetTickCount)() __asm__("___wrap__imp__GetTickCount@0");
DWORD(WINAPI* WrappedGetTickCount)() = ReadTestTick;

TBytes Pattern(size_t Size, uint8_t Seed) {
  TBytes Bytes(Size);
  for (size_t I = 0; I < Size; ++I) Bytes[I] = static_cast<uint8_t>(Seed + I * 7 + I / 2048);
  return Bytes;
}

void ResetTransfer() {
  std::memset(ReadBlock, StaleByte, sizeof ReadBlock);
  std::memset(WriteBlock, StaleByte, sizeof WriteBlock);
  SetupState.ReadBuffer = ReadBlock;
  SetupState.WriteBuffer = WriteBlock;
  SetupState.ByteSource = StagingSource;
  SetupState.ByteSink = ImageSink;
  Unpack.ImageHandle = nullptr;
  Unpack.StagingHandle = nullptr;
  Unpack.ReadPos = 1;
  Unpack.ReadFill = 0;
  Unpack.WritePos = 1;
  Unpack.WrittenTotal = 0;
  Unpack.EmptyCalls = 0;
  Unpack.ImageCrc = 0;
  Unpack.ImageBytes = 0;
  RunFlag = 1;
}

void SetUpMeterCanvas() {
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = CanvasWidth;
  Info.bmiHeader.biHeight = -CanvasHeight;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  Meter.DC = CreateCompatibleDC(nullptr);
  CanvasBitmap = CreateDIBSection(Meter.DC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  CanvasPixels = static_cast<uint32_t*>(Bits);
  CanvasOldBitmap = SelectObject(Meter.DC, CanvasBitmap);
  Meter.Left = 0;
  Meter.Top = 0;
  Meter.Right = CanvasWidth - 1;
  Meter.Bottom = CanvasHeight;
  Meter.Width = CanvasWidth;
  Meter.TextX = CanvasWidth / 2 - 10;
  Meter.TextY = 0;
  Meter.RedPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  Meter.WhitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  Meter.RedBrush = CreateSolidBrush(RGB(255, 0, 0));
  Meter.WhiteBrush = CreateSolidBrush(RGB(255, 255, 255));
  Meter.OldPen = SelectObject(Meter.DC, Meter.RedPen);
  Meter.OldBrush = SelectObject(Meter.DC, Meter.RedBrush);
  GdiFlush();
  std::memset(CanvasPixels, 0, CanvasWidth * CanvasHeight * sizeof(uint32_t));
}

bool MeterPainted() {
  GdiFlush();
  bool Painted = false;
  for (int I = 0; I < CanvasWidth * CanvasHeight; ++I) Painted = Painted || CanvasPixels[I] != 0;
  std::memset(CanvasPixels, 0, CanvasWidth * CanvasHeight * sizeof(uint32_t));
  return Painted;
}

void TearDownMeterCanvas() {
  SelectObject(Meter.DC, Meter.OldPen);
  SelectObject(Meter.DC, Meter.OldBrush);
  SelectObject(Meter.DC, CanvasOldBitmap);
  DeleteObject(Meter.RedPen);
  DeleteObject(Meter.WhitePen);
  DeleteObject(Meter.RedBrush);
  DeleteObject(Meter.WhiteBrush);
  DeleteObject(CanvasBitmap);
  DeleteDC(Meter.DC);
  Meter.DC = nullptr;
}

void SetFileDirectory(const std::vector<TEntryLayout>& Entries) {
  ReleaseFileDirectory();
  for (const TEntryLayout& Layout : Entries) {
    TFileEntry* Entry = new TFileEntry{Layout.Name, Layout.Offset, Layout.Size, nullptr};
    if (FileDirectory.Tail) {
      FileDirectory.Tail->Next = Entry;
    } else {
      FileDirectory.Head = Entry;
    }
    FileDirectory.Tail = Entry;
  }
}
