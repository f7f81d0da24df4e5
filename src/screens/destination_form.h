// The form a destination folder's text must have before the destination dialog tries it. No Windows.
#pragma once
#include <cstddef>
#include <string_view>

// MAX_PATH: the longest path the ANSI file calls take, its terminating zero included.
constexpr size_t WindowsMaxPath = 260;

// At least two characters, an upper-case letter A..Z first and a colon second, and short enough that the
// longest path the install makes in it (the folder, a backslash unless it ends in one, and a name of the
// trailer's 19 characters at most) fits in WindowsMaxPath. Nothing else is examined.
bool DestinationFormOk(std::string_view Text);
