// The progress meter's arithmetic, kept apart from the drawing so that host tests reach it.
// The fractions are rounded exactly, in integers: a floating-point Done / Total is not exact for most
// totals, and whether its product lands on, above or below a half then depends on the FPU's precision
// (x87 in SETUP.EXE, SSE2 on the host), so the same bytes would read 57% in one build and 58% in another.
#include "screens/meter_geometry.h"
#include "base/number_text.h"

TMeterGeometry MeterGeometry(const TScreenRect& Frame, const TScreenRect& Dialog, const TMeterMetrics& Metrics) {
  TMeterGeometry G;
  // The frame's window rectangle is turned into client coordinates by hand: thin border and caption off.
  G.Left = Frame.Left - Dialog.Left - Metrics.CxBorder;
  G.Top = Frame.Top - Dialog.Top - Metrics.CyCaption - Metrics.CyBorder;
  G.Right = Frame.Right - Dialog.Left - Metrics.CxBorder - 4;
  G.Bottom = Frame.Bottom - Dialog.Top - Metrics.CyCaption - Metrics.CyBorder - 4;
  // Placed for a two- or three-character text in Arial 16 and kept for the whole stage.
  G.TextX = (G.Right - G.Left) / 2 + G.Left - 10;
  G.TextY = (G.Bottom - G.Top) / 2 + G.Top - 8;
  G.Width = G.Right - G.Left + 1;
  return G;
}

// Done x Scale / Total to the nearest integer, an exact half to the even neighbour. The product fits in
// 64 bits for any 32-bit Done and Scale. With no Total there is no fraction: 0, where a division by zero
// would end the process.
static int32_t ScaledFraction(int32_t Done, int32_t Total, int32_t Scale) {
  if (Total <= 0) return 0;
  const int64_t Product = static_cast<int64_t>(Done) * Scale;
  int64_t Quotient = Product / Total;
  int64_t Remainder = Product % Total;
  if (Remainder < 0) {   // from truncation toward zero to the floor, so that 0 <= Remainder < Total
    --Quotient;
    Remainder += Total;
  }
  if (2 * Remainder > Total || (2 * Remainder == Total && Quotient % 2 != 0)) ++Quotient;
  return static_cast<int32_t>(Quotient);
}

int32_t MeterSplitX(int32_t Done, int32_t Total, int32_t Left, int32_t Width) {
  return Left + ScaledFraction(Done, Total, Width);
}

int32_t MeterPercent(int32_t Done, int32_t Total) { return ScaledFraction(Done, Total, 100); }

bool MeterShouldDraw(TMeterMode Mode, int32_t Percent, int32_t LastPercent, int32_t SplitX, int32_t LastSplitX) {
  switch (Mode) {
    case DrawAlways:
      return true;
    case DrawOnChange:
      return Percent != LastPercent;
    case DrawOnChangeUpTo100:
      return Percent != LastPercent && Percent <= 100;
    case DrawOnNewPicture:
      return Percent != LastPercent || SplitX != LastSplitX;
  }
  return false;
}

TText MeterText(int32_t Percent) { return Joined({DecimalText(Percent), "%"}); }
