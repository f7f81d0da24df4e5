// A hidden window of a class of its own, for tests that post a message and watch what the code under
// test does when its message pump dispatches it (a Cancel landing inside a copy or a decode).
#pragma once
#include <windows.h>

// A 1 x 1 popup, never shown, of the class ClassName (registered on first use) with Proc as its window
// procedure. DestroyWindow when done.
HWND MakeMessageWindow(const char* ClassName, WNDPROC Proc);
