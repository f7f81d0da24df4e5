// The one reader of a setup file's end: the trailer at the logical end, the extension area before it and
// the integrity block, taken from the file's last bytes held in memory. SETUP.EXE reads that bounded tail
// from its own file and calls it at start-up; mkdist (setup_layout.h) and the fuzz target call it over a
// whole file's bytes. Portable: no files, no Windows, nothing that grows.
#pragma once
#include <cstddef>
#include <cstdint>
#include "format/extension_area.h"
#include "format/setup_file_end.h"
#include "format/trailer_layout.h"

// The most of a file's end the reader looks at: the largest area, its footer and the largest trailer. A
// reader holds min(LogicalEnd, SetupTailSpan) bytes, ending at the logical end.
constexpr uint32_t SetupTailSpan =
    ExtensionMaxLength + static_cast<uint32_t>(ExtensionFooterSize + TrailerSize(TrailerMaxEntries));

// Where the bytes a reader holds begin, for a file whose content ends at LogicalEnd.
constexpr uint32_t SetupTailStart(uint32_t LogicalEnd) {
  return LogicalEnd > SetupTailSpan ? LogicalEnd - SetupTailSpan : 0;
}

// What the end of a setup file holds. Positions are the file's own, whatever part of it was read.
struct TSetupEnd {
  uint32_t LogicalEnd;     // the file's length, or where a final certificate table begins
  uint32_t TrailerStart;   // LogicalEnd - 28 * N - 5
  bool HasTrailer;         // the bytes at LogicalEnd parse as a trailer
  TTrailer Trailer;        // as read; its rules are TrailerProblem's matter
  bool HasArea;
  uint32_t AreaStart;      // the first byte of the area's blocks
  TExtensionArea Area;     // its blocks, where they are in the bytes read
  bool HasIntegrity;
  TIntegrity Integrity;
};

// Takes apart the file whose content ends at LogicalEnd from Tail, its bytes from TailStart
// (SetupTailStart(LogicalEnd)) up to LogicalEnd. Returns what is wrong, as the error box's text, or empty:
// a file too short for its trailer (HasTrailer stays false), a damaged area or integrity block, or a
// trailer that the integrity block does not vouch for (see TrailerIntegrityProblem).
TText ReadSetupTail(const uint8_t* Tail, uint32_t TailStart, uint32_t LogicalEnd, TSetupEnd& End);
