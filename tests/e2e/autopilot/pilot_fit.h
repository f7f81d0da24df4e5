// The "fits" step: asks the program's fit build (tests/e2e/fit/fit_probe.cpp) to measure every text of its
// windows in the running program, with each control's own font, and reads its report.
#pragma once

#include <windows.h>

#include <string>

// True when every text of ProcessId's visible windows is seen whole; otherwise false with Failure naming
// each text that does not fit (or saying that the program is not a build that measures).
bool CheckTextsFit(DWORD ProcessId, std::string& Failure);
