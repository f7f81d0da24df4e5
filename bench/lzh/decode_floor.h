// The work that every decoder of a stream has to do, each part timed on its own: the adaptive tree's walk
// down and update for each symbol, and one callback per byte. Their sum bounds how fast a decoder can be.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "lzh/lzh_decoder.h"

// Each symbol of a stream with its code as it stood when the symbol came, left-aligned.
struct TSymbolCode {
  uintptr_t Code;  // no code is longer than 21 bits
  uint16_t Symbol;
};

std::vector<TSymbolCode> RecordSymbolCodes(const std::vector<uint8_t>& Stream, size_t ExpectedSize);

// The walk down along each recorded code and the update after it, from the starting tree; false when a
// walk ends at another symbol than the recorded one.
bool WalkAndUpdate(const std::vector<TSymbolCode>& Codes);

// Source called once for each of InputBytes, then Sink once for each of OutputBytes with the ring copy
// that goes with it, both through pointers the compiler cannot see through.
void CallEveryByte(TByteSource Source, size_t InputBytes, TByteSink Sink, size_t OutputBytes);
