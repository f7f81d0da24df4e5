// The progress meter's arithmetic, kept apart from the drawing so that host tests reach it.
// Rounding goes through lrint in the default rounding mode, which takes halves to the even neighbour.
#include "screens/meter_geometry.h"

#include <cmath>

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

// The fraction is taken first and scaled afterwards; scaling Done before dividing would round differently.
static double Fraction(int32_t Done, int32_t Total) {
  return static_cast<double>(Done) / static_cast<double>(Total);
}

int32_t MeterSplitX(int32_t Done, int32_t Total, int32_t Left, int32_t Width) {
  return Left + static_cast<int32_t>(std::lrint(Fraction(Done, Total) * Width));
}

int32_t MeterPercent(int32_t Done, int32_t Total) {
  return static_cast<int32_t>(std::lrint(Fraction(Done, Total) * 100));
}

bool MeterShouldDraw(TMeterMode Mode, int32_t Percent, int32_t LastPercent) {
  switch (Mode) {
    case DrawAlways:
      return true;
    case DrawOnChange:
      return Percent != LastPercent;
    case DrawOnChangeUpTo100:
      return Percent != LastPercent && Percent <= 100;
  }
  return false;
}

std::string MeterText(int32_t Percent) {
  return std::to_string(Percent) + "%";
}
