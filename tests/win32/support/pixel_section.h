// A 32-bit top-down DIB section, Width x Height, whose pixels (0x00RRGGBB, first row first) the caller
// reads straight from memory: how the Win32 tests look at what was drawn.
#pragma once
#include <windows.h>
#include <cstdint>

inline HBITMAP CreatePixelSection(HDC Dc, int Width, int Height, uint32_t*& Pixels) {
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  HBITMAP Section = CreateDIBSection(Dc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  Pixels = static_cast<uint32_t*>(Bits);
  return Section;
}
