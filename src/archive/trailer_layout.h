// The trailer's byte layout, shared by the setup program (reading) and the distribution builder (writing).
// Portable code: no files, no Windows.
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
#include <cstdint>
#include <string>
#include <vector>

constexpr int TrailerEntrySize = 28;
constexpr int TrailerNameField = 19;
constexpr int TrailerTailSize = 5;     // count byte and TotalSize
