// Screenshots for the autopilot: the whole screen of the desktop the autopilot's thread is on (the
// session's screen, or the named virtual desktop the program was started on), saved as PNG.
#pragma once

#include <string>

bool SaveScreenshot(const std::string& Path, std::string& Error);

// Waits (up to a few seconds) until two reads of the screen, each after a RoundTrip through the
// program's message loop, are the same: Wine copies what a program drew to the screen once the program
// goes idle, so a screen that stays the same across a round trip shows everything drawn before it.
// False when the screen did not settle or cannot be read.
bool WaitForSteadyScreen(void (*RoundTrip)());
