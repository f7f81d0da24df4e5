// Decoding a stream held in memory through the real byte callbacks: for the tools, the encoder's own check,
// the tests and the benchmark. One decode at a time, like the decoder itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "lzh/lzh_decoder.h"

typedef void (*TLzhDecodeProc)(int32_t ExpectedSize, TByteSource Source, TByteSink Sink);

// Every byte the decoder hands to its sink, ExpectedSize or up to 59 more; the source delivers Data and
// then reports no byte (Done 0). RunFlag is 1 during the decode and as before afterwards.
std::vector<uint8_t> LzhDecodeMemory(const uint8_t* Data, size_t Size, int32_t ExpectedSize,
                                     TLzhDecodeProc Decode = LzhDecode);
