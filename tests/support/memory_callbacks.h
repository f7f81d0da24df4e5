// A stream held in memory decoded through the decoder's byte callbacks, by LzhDecode or by the plain
// transcription, so that the tests can hold the two against each other and against LzhDecodeMemory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "lzh/lzh_decoder.h"

// What LzhDecodeMemory gives, through Decode's callbacks: the callbacks take no context, so one such
// decode at a time. RunFlag is 1 during the decode and as before afterwards.
std::vector<uint8_t> DecodeMemoryThrough(const uint8_t* Data, size_t Size, int32_t ExpectedSize,
                                         TLzhDecodeProc Decode);
