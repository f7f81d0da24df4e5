// The plain transcription of the decoder: the yardstick the fast one is measured and tested against.
#pragma once
#include "lzh/lzh_decoder.h"

void BaselineLzhDecode(int32_t ExpectedSize, TByteSource Source, TByteSink Sink);
