// The progress meter: a red and white bar with a whole percentage, painted over control 101 of a progress
// dialog through a device context held for the whole stage.
#pragma once
#include <windows.h>
#include <cstdint>
#include "screens/meter_geometry.h"   // TMeterMode and the arithmetic

struct TProgressMeter {
  HDC DC;
  int32_t Left, Top, Right, Bottom;
  int32_t Width;
  int32_t TextX, TextY;
  HPEN RedPen, WhitePen;
  HBRUSH RedBrush, WhiteBrush;
  HFONT Font;
  HGDIOBJ OldPen, OldBrush, OldFont;
  int32_t Percent;
  int32_t LastPercent;   // carried from the gathering stage into the unpack stage
  int32_t LastSplitX;    // the split last drawn in this stage; MeterNothingDrawn after set-up
};

extern TProgressMeter Meter;

// Told of every update once it is handled, and whether it drew: a test watches a whole stage's meter
// through it. Null in the program.
typedef void (*TMeterWatch)(int32_t Done, int32_t Total, bool Drew);
extern TMeterWatch MeterWatch;

// Takes the DC and the bar from control 101, creates the pens, brushes and font, centres the dialog and
// sets RunFlag to 1. Draws nothing.
void MeterSetUp(HWND Dialog);
void MeterUpdate(int32_t Done, int32_t Total, TMeterMode Mode);
// Red up to SplitX, white from there to Right, the percentage over both.
void MeterDraw(int32_t SplitX);
// Puts the old objects back, deletes the meter's own and releases the DC.
void MeterTearDown(HWND Dialog);
