// The rules a trailer must keep before the setup program writes any file by it. The setup program
// refuses a trailer that breaks them; the distribution builder uses the same rules to recognise one.
#pragma once
#include <string>
#include "archive/trailer_layout.h"

// Not empty, no "\", "/" or ":", not "." or "..", no control character: a name that cannot lead the
// unpack stage out of its folder.
bool IsBareFileName(const std::string& Name);

// "The setup file is damaged: " What ".": the text of every refusal of the setup file.
std::string DamagedSetupText(const std::string& What);

// What is wrong with Trailer as the text the error box shows, for example
// "The setup file is damaged: entry 3 has no name."; empty when the trailer is sound. Entries count from 1.
std::string TrailerProblem(const TTrailer& Trailer);
