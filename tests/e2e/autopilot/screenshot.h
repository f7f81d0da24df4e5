// Screenshots for the autopilot: the whole screen of the desktop the autopilot's thread is on (the
// session's screen, or the named virtual desktop the program was started on), saved as PNG.
#pragma once

#include <string>

bool SaveScreenshot(const std::string& Path, std::string& Error);
