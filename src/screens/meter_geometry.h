// The progress meter's arithmetic: the bar's rectangle from the frame control, where the percentage text
// sits, where the bar splits, the whole percentage, and whether an update draws. No Windows here.
#pragma once
#include <cstdint>
#include "base/text.h"

// DrawOnNewPicture draws when the split or the percentage differs from the last drawing of this stage:
// the same pixels as DrawAlways, without the redraws that change nothing.
enum TMeterMode { DrawAlways, DrawOnChange, DrawOnChangeUpTo100, DrawOnNewPicture };

// LastSplitX before a stage's first drawing: no split is this one.
constexpr int32_t MeterNothingDrawn = INT32_MIN;

// A window rectangle in screen coordinates, as the system reports it.
struct TScreenRect {
  int32_t Left, Top, Right, Bottom;
};

// The window metrics the rectangle depends on: thin border width and height, caption height.
struct TMeterMetrics {
  int32_t CxBorder, CyBorder, CyCaption;
};

// The bar in the dialog's client coordinates and the fixed top-left corner of its text.
struct TMeterGeometry {
  int32_t Left, Top, Right, Bottom;
  int32_t Width;   // Right - Left + 1
  int32_t TextX, TextY;
};

// Frame is the window rectangle of control 101, Dialog that of the dialog, both taken before it moves.
TMeterGeometry MeterGeometry(const TScreenRect& Frame, const TScreenRect& Dialog, const TMeterMetrics& Metrics);

// Done / Total scaled to the bar and to 100, each rounded exactly to the nearest integer with halves to
// even, the same in every build. Nothing is capped: Done above Total splits beyond Right and reads above
// 100. A Total of 0 or below reads 0 and splits at Left.
int32_t MeterSplitX(int32_t Done, int32_t Total, int32_t Left, int32_t Width);
int32_t MeterPercent(int32_t Done, int32_t Total);

// LastPercent is the percentage drawn last, by any stage; LastSplitX the split drawn last by this stage.
bool MeterShouldDraw(TMeterMode Mode, int32_t Percent, int32_t LastPercent, int32_t SplitX, int32_t LastSplitX);

// "57%": the percentage in decimal, no padding, then a per-cent sign.
TText MeterText(int32_t Percent);
