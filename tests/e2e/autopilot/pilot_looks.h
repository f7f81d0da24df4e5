// What a window of the program is, beyond its texts: a message box's owner, icon and buttons, and a
// top-level window's class and styles. Each returns false with Failure saying what it found instead.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Owner is the owner's caption (a pattern, see TextMatches) or "none"; Icon one of none, stop, question,
// exclamation, information; Buttons the ids of the box's buttons in order. The box must be painted and
// uncovered: its icon is told by its pixels.
bool CheckBoxStyle(HWND Box, const std::string& Owner, const std::string& Icon,
                   const std::vector<std::string>& Buttons, std::string& Failure);

// The program's top-level window captioned Caption (in any state) has the class, the style and the
// extended style given (numbers, 0x... for hex). The style is compared without WS_CLIPSIBLINGS, which the
// system gives every top-level window, and WS_DISABLED, which a modal dialog's owner has while it is up.
bool CheckWindowStyle(DWORD ProcessId, const std::string& Caption, const std::string& Class,
                      const std::string& Style, const std::string& ExStyle, std::string& Failure);
