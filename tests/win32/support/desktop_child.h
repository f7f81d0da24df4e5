// Screen sizes for Win32 tests: a test that needs 640x480 or 800x600 runs itself again in a child process
// on a named virtual desktop of the test session ("Size640", "Size800", "Size1024"; "Default" is the
// session's own size, 1024x768 unless wine-session got --size).
#pragma once

#include <windows.h>

// The virtual desktop this process was started on by RunCurrentTestOnDesktop, or nullptr in the parent.
const char* TestDesktop();

// Runs the current GoogleTest test again, alone, in a child process on Desktop and returns its exit code
// (0 when every expectation held there; the child's own output says which did not).
DWORD RunCurrentTestOnDesktop(const char* Desktop, DWORD TimeoutMs = 60000);

// Screen width and height the session's named desktops have.
struct TDesktopSize {
  const char* Name;
  int Width;
  int Height;
};
const TDesktopSize* FindDesktopSize(const char* Name);

// Dispatches the calling thread's messages until Done is set by one of them, waiting for each next one;
// false when TimeoutMs passed first.
bool PumpMessagesUntil(const bool& Done, DWORD TimeoutMs);

// First line of a test body that must run on Desktop: the parent runs the test there and ends the test
// with the child's result; the child goes on with the body.
#define RUN_ON_DESKTOP(Desktop)                                              \
  if (TestDesktop() == nullptr) {                                            \
    ASSERT_EQ(0u, RunCurrentTestOnDesktop(Desktop)) << "on desktop " << (Desktop); \
    return;                                                                  \
  }
