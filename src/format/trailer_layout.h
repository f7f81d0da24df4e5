// The trailer's byte layout, shared by the setup program (reading) and the distribution builder (writing,
// trailer_writer.h). Portable code: no files, no Windows.
//
// The trailer is the last 28 * N + 5 bytes of SETUP.EXE:
//   L - 28*N - 5   28*N   the N entries, in directory order
//   L - 5          1      N, unsigned
//   L - 4          4      TotalSize, signed 32-bit little-endian
// One entry, 28 bytes:
//   0      1   name length n (0..19)
//   1-19   19  the name in the first n bytes; the rest is ignored
//   20-23  4   Offset, signed 32-bit little-endian
//   24-27  4   Size, signed 32-bit little-endian
#pragma once
#include <cstddef>
#include <cstdint>
#include "base/text.h"

constexpr int TrailerEntrySize = 28;
constexpr int TrailerNameField = 19;
constexpr int TrailerNameRecord = 1 + TrailerNameField;   // length byte and the name field, read as one
constexpr int TrailerOffsetField = 20;                    // 20-23 Offset
constexpr int TrailerSizeField = 24;                      // 24-27 Size
constexpr int TrailerTailSize = 5;                        // count byte and TotalSize
constexpr int TrailerMaxEntries = 255;                    // the count is one unsigned byte

// A name as an entry holds it: at most the field's 19 characters, zero bytes among them kept.
using TEntryName = TFixedText<TrailerNameField>;

// One entry as the trailer holds it. NameLength is the length byte as read, which may exceed the field;
// Name holds at most the field's 19 characters.
struct TTrailerEntry {
  uint8_t NameLength;
  TEntryName Name;
  int32_t Offset;
  int32_t Size;
};

// The first Count of Entries are the trailer's, in its order.
struct TTrailer {
  int32_t TotalSize;
  uint16_t Count;
  TTrailerEntry Entries[TrailerMaxEntries];
};

// Little-endian 32-bit signed value at Bytes.
int32_t TrailerInt32(const uint8_t* Bytes);

// One 28-byte entry turned into its fields.
TTrailerEntry DecodeTrailerEntry(const uint8_t* Bytes);

// The trailer held at the end of the Length bytes at Bytes (a whole file, or at least its tail). Returns an
// empty text, or what is wrong when the bytes are too short for the trailer they announce.
TText ParseTrailer(const uint8_t* Bytes, size_t Length, TTrailer& Trailer);

// Size in bytes of a trailer of Count entries.
constexpr size_t TrailerSize(size_t Count) { return Count * TrailerEntrySize + TrailerTailSize; }
