// Copies the screen into a 24-bit top-down DIB section and hands the rows to the PNG writer.
// Reading the screen device context sees every program's windows, not only the autopilot's own.
#include "screenshot.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "png_writer.h"

namespace {

const DWORD SettleLimitMs = 3000;
const DWORD PollMs = 10;   // the waits below poll their condition, each up to SettleLimitMs

struct TScreen {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgb;
};

struct TDesktopCheck {
  const char* Own;
  bool OthersOpen;
};

BOOL CALLBACK CheckDesktop(LPSTR Name, LPARAM Param) {
  TDesktopCheck& Check = *reinterpret_cast<TDesktopCheck*>(Param);
  if (lstrcmpiA(Name, Check.Own) != 0 && lstrcmpiA(Name, "Default") != 0) Check.OthersOpen = true;
  return TRUE;
}

// Virtual desktops all sit at the top left of one X screen, and one that closed a moment ago may still
// cover ours: wait (briefly) until no desktop but ours and Default is open. Default is always the lowest.
void WaitForOtherDesktops() {
  char Own[256] = "Default";
  GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, Own, sizeof Own, nullptr);
  DWORD Start = GetTickCount();
  while (GetTickCount() - Start < SettleLimitMs) {
    TDesktopCheck Check = {Own, false};
    EnumDesktopsA(GetProcessWindowStation(), CheckDesktop, reinterpret_cast<LPARAM>(&Check));
    if (!Check.OthersOpen) return;
    Sleep(PollMs);
  }
}

// The whole screen as RGB rows, top row first; false when the screen cannot be read.
bool ReadScreen(TScreen& Copy) {
  const int Width = GetSystemMetrics(SM_CXSCREEN);
  const int Height = GetSystemMetrics(SM_CYSCREEN);
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // top row first
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 24;
  Info.bmiHeader.biCompression = BI_RGB;

  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  void* Bits = nullptr;
  HBITMAP Bitmap = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  bool Copied = false;
  if (Memory != nullptr && Bitmap != nullptr) {
    HGDIOBJ Old = SelectObject(Memory, Bitmap);
    Copied = BitBlt(Memory, 0, 0, Width, Height, Screen, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(Memory, Old);
  }
  if (Copied) {
    // DIB rows are blue, green, red and padded to four bytes.
    const size_t Stride = (static_cast<size_t>(Width) * 3 + 3) & ~static_cast<size_t>(3);
    const uint8_t* Row = static_cast<const uint8_t*>(Bits);
    Copy.Width = Width;
    Copy.Height = Height;
    Copy.Rgb.resize(static_cast<size_t>(Width) * Height * 3);
    for (int Y = 0; Y < Height; ++Y, Row += Stride)
      for (int X = 0; X < Width; ++X) {
        uint8_t* Pixel = &Copy.Rgb[(static_cast<size_t>(Y) * Width + X) * 3];
        Pixel[0] = Row[X * 3 + 2];
        Pixel[1] = Row[X * 3 + 1];
        Pixel[2] = Row[X * 3];
      }
  }
  if (Bitmap != nullptr) DeleteObject(Bitmap);
  if (Memory != nullptr) DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
  return Copied;
}

}  // namespace

bool WaitForSteadyScreen(void (*RoundTrip)()) {
  TScreen Before, After;
  RoundTrip();
  if (!ReadScreen(Before)) return false;
  const DWORD Start = GetTickCount();
  while (GetTickCount() - Start < SettleLimitMs) {
    Sleep(PollMs);
    RoundTrip();
    if (!ReadScreen(After)) return false;
    if (After.Width == Before.Width && After.Height == Before.Height && After.Rgb == Before.Rgb) return true;
    Before.Rgb.swap(After.Rgb);
    Before.Width = After.Width;
    Before.Height = After.Height;
  }
  return false;
}

bool SaveScreenshot(const std::string& Path, std::string& Error) {
  WaitForOtherDesktops();
  TScreen Copy;
  if (!ReadScreen(Copy)) {
    Error = "cannot read the screen";
    return false;
  }
  if (!WritePng(Path, Copy.Width, Copy.Height, Copy.Rgb)) {
    Error = "cannot write " + Path;
    return false;
  }
  return true;
}
