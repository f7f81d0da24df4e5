// Fuzz target: arbitrary bytes encoded with the parse the first byte picks, then decoded by the decoder's
// loop over memory, by the decoder through its callbacks and by the plain transcription; each must give
// the input back.
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "baseline_decoder.h"
#include "lzh/lzh_encoder.h"
#include "lzh/lzh_memory.h"
#include "memory_callbacks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 1) return 0;
  TLzhEncodeOptions Options;
  Options.Parse = static_cast<TLzhParse>(Data[0] % 3);
  Options.SearchDepth = 1 + Data[0] / 3 % 64;
  Options.Verify = false;  // checked below, against both decoders
  const uint8_t* Input = Data + 1;
  size_t Length = Size - 1;
  std::vector<uint8_t> Stream = LzhEncode(Input, Length, Options);
  const int32_t Expected = static_cast<int32_t>(Length);
  const std::vector<uint8_t> Outputs[] = {LzhDecodeMemory(Stream.data(), Stream.size(), Expected),
                                          DecodeMemoryThrough(Stream.data(), Stream.size(), Expected, LzhDecode),
                                          DecodeMemoryThrough(Stream.data(), Stream.size(), Expected, BaselineLzhDecode)};
  for (const std::vector<uint8_t>& Output : Outputs) {
    if (Output.size() < Length || Output.size() > Length + 59) std::abort();
    for (size_t I = 0; I < Length; ++I)
      if (Output[I] != Input[I]) std::abort();
  }
  return 0;
}
