// The autopilot's view of the program's windows: finding a top-level window by caption and control id,
// reading texts across processes without hanging on a busy program, and listing everything on a failure.
#pragma once

#include <windows.h>

#include <string>

// Longest time a read of another process's window text may block.
const UINT CrossProcessTimeoutMs = 2000;

// A visible, enabled top-level window of ProcessId whose caption matches CaptionPattern (see TextMatches)
// and, when ControlId >= 0, that has a control with that id. Null when there is none (yet).
HWND FindProgramWindow(DWORD ProcessId, const std::string& CaptionPattern, int ControlId);

// A top-level window of ProcessId (visible or not, enabled or not) whose caption matches, or null.
HWND FindAnyProgramWindow(DWORD ProcessId, const std::string& CaptionPattern);

// True when ProcessId has a top-level window (visible or not) whose caption matches.
bool ProgramHasCaption(DWORD ProcessId, const std::string& CaptionPattern);

// A control's text, asked of the program (WM_GETTEXT, up to CrossProcessTimeoutMs).
std::string WindowText(HWND Window);
// A top-level window's caption, as the system keeps it: no message to the program.
std::string CaptionText(HWND Window);
std::string ClassName(HWND Window);

// Every top-level window of ProcessId with class, caption, state and its controls (id, class, text),
// one per line, each line starting with Indent.
std::string DescribeProgramWindows(DWORD ProcessId, const std::string& Indent);

// Quoted as a scenario would write it (line breaks as %LF%, quotes doubled), so a text seen on a failure
// can be pasted into the scenario.
std::string Quoted(const std::string& Text);
