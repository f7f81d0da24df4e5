// Drives a modal dialog of the program from inside the test process: a thread timer fires inside every
// modal loop (the dialog's and those of its message boxes) and runs the next step of a script.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

// One step: returns true when done, false to be tried again at the next tick (a window not there yet).
typedef std::function<bool()> TStep;

// Runs Body (which opens modal windows) with the steps; the script must have run to its end.
void RunScript(std::vector<TStep> Steps, std::function<void()> Body);

// Runs the dialog from the program's template with the steps; a script that has not ended the dialog
// within a few seconds fails the test and the dialog ends with -2.
INT_PTR RunDialog(const char* Template, DLGPROC Proc, std::vector<TStep> Steps);

// A visible window of this thread with the caption, or null.
HWND FindShown(const char* Caption);

TStep SetField(const char* Caption, int Id, std::string Text);
TStep Press(const char* Caption, int Id);
// A key posted to control Id (0: the dialog's focused control) as the keyboard would send it.
TStep Key(const char* Caption, int Id, UINT VirtualKey);
TStep CloseBox(const char* Caption);
// Checks the message box's text and answers it with Button (IDYES, IDNO, IDOK).
TStep Answer(const char* Caption, std::string Text, int Button);
// Runs Check once the dialog with the caption is there.
TStep Expect(const char* Caption, std::function<void(HWND Dialog)> Check);
