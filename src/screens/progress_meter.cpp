// The progress meter's drawing: it paints straight onto the progress dialog through a DC held for the
// whole stage and never answers a repaint; the arithmetic is in meter_geometry.cpp.
#include "screens/progress_meter.h"

#include "lzh/lzh_decoder.h"
#include "resources/resource_ids.h"
#include "screens/dialog_helpers.h"

// The one meter. Set up and torn down by each progress stage; LastPercent outlives the stages (0 at start).
TProgressMeter Meter;
TMeterWatch MeterWatch = nullptr;

static const COLORREF MeterRed = RGB(255, 0, 0);
static const COLORREF MeterWhite = RGB(255, 255, 255);
static const COLORREF MeterTextColor = RGB(0, 0, 0);
static const int MeterFontHeight = 16;
static const char MeterFontFace[] = "Arial";

// A dialog without control 101 gets an empty bar at the dialog's corner rather than stray numbers.
static TScreenRect WindowRectOf(HWND Window) {
  RECT R = {};
  GetWindowRect(Window, &R);
  return TScreenRect{R.left, R.top, R.right, R.bottom};
}

void MeterSetUp(HWND Dialog) {
  Meter.DC = GetDC(Dialog);
  const TMeterMetrics Metrics{GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER),
                              GetSystemMetrics(SM_CYCAPTION)};
  // Both rectangles are taken before CenterOnScreen moves the dialog.
  const TMeterGeometry G =
      MeterGeometry(WindowRectOf(GetDlgItem(Dialog, IDC_METER_FRAME)), WindowRectOf(Dialog), Metrics);
  Meter.Left = G.Left;
  Meter.Top = G.Top;
  Meter.Right = G.Right;
  Meter.Bottom = G.Bottom;
  Meter.TextX = G.TextX;
  Meter.TextY = G.TextY;
  Meter.Width = G.Width;
  Meter.LastSplitX = MeterNothingDrawn;   // a new DC: nothing of this stage is on the screen yet

  Meter.RedPen = CreatePen(PS_SOLID, 1, MeterRed);
  Meter.WhitePen = CreatePen(PS_SOLID, 1, MeterWhite);
  Meter.OldPen = SelectObject(Meter.DC, Meter.RedPen);
  Meter.RedBrush = CreateSolidBrush(MeterRed);
  Meter.WhiteBrush = CreateSolidBrush(MeterWhite);
  Meter.OldBrush = SelectObject(Meter.DC, Meter.RedBrush);

  CenterOnScreen(Dialog);
  RunFlag = 1;

  SetBkMode(Meter.DC, TRANSPARENT);
  Meter.Font = CreateFontA(MeterFontHeight, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, MeterFontFace);
  Meter.OldFont = SelectObject(Meter.DC, Meter.Font);
  SetTextColor(Meter.DC, MeterTextColor);
}

void MeterUpdate(int32_t Done, int32_t Total, TMeterMode Mode) {
  const int32_t SplitX = MeterSplitX(Done, Total, Meter.Left, Meter.Width);
  Meter.Percent = MeterPercent(Done, Total);
  const bool Draws = MeterShouldDraw(Mode, Meter.Percent, Meter.LastPercent, SplitX, Meter.LastSplitX);
  if (Draws) MeterDraw(SplitX);
  if (MeterWatch) MeterWatch(Done, Total, Draws);
}

void MeterDraw(int32_t SplitX) {
  SelectObject(Meter.DC, Meter.RedBrush);
  SelectObject(Meter.DC, Meter.RedPen);
  Rectangle(Meter.DC, Meter.Left, Meter.Top, SplitX, Meter.Bottom);
  Meter.LastPercent = Meter.Percent;
  Meter.LastSplitX = SplitX;
  // The white part and the red part together wipe out the previous text.
  SelectObject(Meter.DC, Meter.WhiteBrush);
  SelectObject(Meter.DC, Meter.WhitePen);
  Rectangle(Meter.DC, SplitX, Meter.Top, Meter.Right, Meter.Bottom);
  const TText Text = MeterText(Meter.Percent);
  TextOutA(Meter.DC, Meter.TextX, Meter.TextY, Text.c_str(), static_cast<int>(Text.size()));
}

void MeterTearDown(HWND Dialog) {
  SelectObject(Meter.DC, Meter.OldFont);
  DeleteObject(Meter.Font);
  SelectObject(Meter.DC, Meter.OldPen);
  SelectObject(Meter.DC, Meter.OldBrush);
  DeleteObject(Meter.RedPen);
  DeleteObject(Meter.WhitePen);
  DeleteObject(Meter.RedBrush);
  DeleteObject(Meter.WhiteBrush);
  ReleaseDC(Dialog, Meter.DC);
  // Between two stages the meter holds no drawing objects.
  Meter.DC = nullptr;
  Meter.RedPen = Meter.WhitePen = nullptr;
  Meter.RedBrush = Meter.WhiteBrush = nullptr;
  Meter.Font = nullptr;
  Meter.OldPen = Meter.OldBrush = Meter.OldFont = nullptr;
}
