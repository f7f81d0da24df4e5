// The progress meter: a red and white bar with a whole percentage, painted over control 101 of a progress
// dialog through a device context held for the whole stage.
#pragma once
#include <windows.h>
#include <cstdint>

enum TMeterMode { DrawAlways, DrawOnChange, DrawOnChangeUpTo100 };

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
};

extern TProgressMeter Meter;

void MeterSetUp(HWND Dialog);
void MeterUpdate(int32_t Done, int32_t Total, TMeterMode Mode);
void MeterDraw(int32_t SplitX);
void MeterTearDown(HWND Dialog);
