// The progress meter set up on a Width x Height bitmap in place of a dialog, for the Win32 tests and the
// unpack benchmark: the stages draw on it as they would on the dialog. MeterPainted tells whether
// anything was drawn since the last call, and clears the bitmap.
#pragma once
#include <windows.h>

void SetUpMeterCanvas(int Width = 64, int Height = 8);
bool MeterPainted();
void TearDownMeterCanvas();
