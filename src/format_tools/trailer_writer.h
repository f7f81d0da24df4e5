// The trailer's bytes as the distribution builder writes them. Tools and tests only: SETUP.EXE reads
// trailers and never links this.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "format/trailer_layout.h"

// The bytes of a trailer for Trailer: entries, count, TotalSize. Leftover name bytes are zero. The caller
// keeps names within 19 characters and at most 255 entries; NameLength is taken from Name.
std::vector<uint8_t> EncodeTrailer(const TTrailer& Trailer);

// Adds an entry after the Count there are, its NameLength that of Name; a 256th is refused.
void AppendTrailerEntry(TTrailer& Trailer, std::string_view Name, int32_t Offset, int32_t Size);
