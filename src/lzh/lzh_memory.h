// Decoding a stream held in memory: for the tools, the encoder's own check, the tests and the benchmark.
// Each decode has its own record, so decodes on several threads may run at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Every byte the decoder hands to its sink, ExpectedSize or up to 59 more; the source delivers Data and
// then reports no byte. Nothing cancels it: RunFlag is neither read nor written.
std::vector<uint8_t> LzhDecodeMemory(const uint8_t* Data, size_t Size, int32_t ExpectedSize);
