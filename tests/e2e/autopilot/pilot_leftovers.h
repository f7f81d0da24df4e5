// Programs a scenario leaves on screen: one that the program under test started (and that outlives it)
// is ended when the scenario ends, so that later scenarios' screenshots show only their own windows.
#pragma once

// Notes which processes have visible windows before the scenario starts; those are never touched.
void NoteProgramsOnScreen();

// Ends every other process with a visible top-level window on the autopilot's desktops, saying so.
void EndProgramsLeftOnScreen();
