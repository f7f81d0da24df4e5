// The form a destination folder's text must have before the destination dialog tries it. No Windows.
#pragma once
#include <cstddef>
#include <string_view>
#include "format/installable_name.h"

// MAX_PATH: the longest path the ANSI file calls take, its terminating zero included.
constexpr size_t WindowsMaxPath = 260;

// The longest name the install writes into the destination: an entry's (at most the trailer's 19
// characters), the main program's or the staging file's. The trailer is not read when the folder is
// chosen, so every entry counts as long as an entry can be.
size_t LongestDestinationName(std::string_view MainExeName, std::string_view StagingName);

// The first folder name of Text, after its drive's "X:\", that Windows cannot hold as a name of its own
// (WindowsNameFault: a device with any extension, a name ending in a dot or a space, a colon, a character
// Windows forbids), with Fault set to why; an empty view when there is none, or when Text does not begin
// with a drive's "X:\". Doubled and final backslashes separate nothing and are passed over.
std::string_view UnholdableFolderName(std::string_view Text, TNameFault& Fault);

// A drive and an absolute path: an upper-case letter A..Z, a colon and a backslash first ("C:" alone and
// "C:Glimmerix" name a drive's current folder, not a folder); every folder name in it one Windows can
// hold (UnholdableFolderName); and short enough that the longest path the install makes in it (the
// folder, a backslash unless it ends in one, and a name of LongestName characters) fits in WindowsMaxPath.
bool DestinationFormOk(std::string_view Text, size_t LongestName);
