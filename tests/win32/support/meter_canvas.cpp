// The meter on a bitmap: the stage code draws as it would on a progress dialog.
#include "meter_canvas.h"

#include <cstdint>
#include <cstring>
#include "pixel_section.h"
#include "screens/progress_meter.h"

namespace {

// Written by SetUpMeterCanvas and TearDownMeterCanvas only; one canvas at a time.
int CanvasWidth;
int CanvasHeight;
// Points into CanvasBitmap's own memory, so it is valid only until that bitmap is deleted.
uint32_t* CanvasPixels;
HBITMAP CanvasBitmap;
HGDIOBJ CanvasOldBitmap;

}  // namespace

// Needs a matching TearDownMeterCanvas before the next call, because the handles kept here and in
// Meter are overwritten without being released.
void SetUpMeterCanvas(int Width, int Height) {
  CanvasWidth = Width;
  CanvasHeight = Height;
  Meter.DC = CreateCompatibleDC(nullptr);
  CanvasBitmap = CreatePixelSection(Meter.DC, CanvasWidth, CanvasHeight, CanvasPixels);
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
  // GDI may batch its drawing, so it is flushed before the pixels are touched directly.
  GdiFlush();
  std::memset(CanvasPixels, 0, CanvasWidth * CanvasHeight * sizeof(uint32_t));
}

bool MeterPainted() {
  GdiFlush();
  bool Painted = false;
  // Any non-zero pixel counts as drawing; pure black on the cleared bitmap would go unnoticed.
  for (int I = 0; I < CanvasWidth * CanvasHeight; ++I) Painted = Painted || CanvasPixels[I] != 0;
  std::memset(CanvasPixels, 0, CanvasWidth * CanvasHeight * sizeof(uint32_t));
  return Painted;
}

void TearDownMeterCanvas() {
  // The old objects go back in first, because GDI does not properly free a pen, brush or bitmap
  // that is still selected into a DC.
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
