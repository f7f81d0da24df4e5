// The rules a trailer must keep before the setup program writes any file by it. The setup program
// refuses a trailer that breaks them; the distribution builder uses the same rules to recognise one.
#pragma once
#include <cstddef>
#include <string_view>
#include "format/installable_name.h"
#include "format/trailer_layout.h"

// Not empty, no "\", "/" or ":", not "." or "..", no control character: a name that cannot lead the
// unpack stage out of its folder.
bool IsBareFileName(std::string_view Name);

// The first of the Count names at Names (entries in trailer order) that the installable-name rule refuses,
// or that is the same file as an earlier one, as the error box's text; empty when every name may be
// installed.
TText EntryNamesProblem(const std::string_view* Names, size_t Count, const TOwnFileNames& Own);

// What is wrong with Trailer as the text the error box shows, for example
// "The setup file is damaged: entry 3 has no name."; empty when the trailer is sound. Entries count from 1.
// Own names the files the setup program writes itself, which no entry may take.
TText TrailerProblem(const TTrailer& Trailer, const TOwnFileNames& Own);
// The same as the words alone, "entry 3 has no name", for a sentence of the caller's.
TText TrailerFault(const TTrailer& Trailer, const TOwnFileNames& Own);
