// The full-screen background window: gradient, title with shadow, logo, notice.
#pragma once
#include <windows.h>

LRESULT CALLBACK BackgroundWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam);
void PaintBackground();
