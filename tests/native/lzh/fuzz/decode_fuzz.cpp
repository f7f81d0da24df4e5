// Fuzz target: arbitrary bytes as a stream and an expected size, decoded by the decoder's loop over memory,
// by the decoder through its callbacks and by the plain transcription; all must produce the same bytes,
// between the size and 59 more.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "baseline_decoder.h"
#include "lzh/lzh_memory.h"
#include "memory_callbacks.h"

// The first four bytes are the size, signed and little-endian, taken modulo SizeRange: small enough for
// thousands of runs a second. (Streams long enough for the tree's rebuild, 32,455 symbols, are the unit
// tests' part.)
constexpr int32_t SizeRange = 1 << 12;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 4) return 0;
  int32_t Raw;
  std::memcpy(&Raw, Data, 4);
  int32_t Expected = Raw % SizeRange;
  std::vector<uint8_t> InMemory = LzhDecodeMemory(Data + 4, Size - 4, Expected);
  std::vector<uint8_t> Fast = DecodeMemoryThrough(Data + 4, Size - 4, Expected, LzhDecode);
  std::vector<uint8_t> Plain = DecodeMemoryThrough(Data + 4, Size - 4, Expected, BaselineLzhDecode);
  size_t Floor = Expected > 0 ? static_cast<size_t>(Expected) : 0;
  if (InMemory != Plain || Fast != Plain || Fast.size() < Floor || Fast.size() > Floor + 59) std::abort();
  return 0;
}
