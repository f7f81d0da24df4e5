// Byte source and sink over memory for DecodeMemoryThrough: the callbacks take no context, so the one
// decode in progress keeps its input and output here.
#include "memory_callbacks.h"
#include <cstring>
#include <stdexcept>
#include "lzh/lzh_format.h"

namespace {

struct TMemoryStreams {
  const uint8_t* Input;
  const uint8_t* InputEnd;
  uint8_t* Output;
  uint8_t* OutputEnd;
  bool Overran;  // a decoder handed out more than any stream can give
};

TMemoryStreams Streams;

// Both callbacks take the decoder's one byte at a time straight; larger counts go the general way.
void MemorySource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  if (Count == 1 && Streams.Input != Streams.InputEnd) {
    *Buffer = *Streams.Input++;
    Done = 1;
    return;
  }
  size_t Left = static_cast<size_t>(Streams.InputEnd - Streams.Input);
  size_t Take = Count < Left ? Count : Left;
  std::memcpy(Buffer, Streams.Input, Take);
  Streams.Input += Take;
  Done = static_cast<uint16_t>(Take);
}

// The output has room for everything a decode can hand out.
void MemorySink(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  Done = Count;
  if (Count == 1 && Streams.Output != Streams.OutputEnd) {
    *Streams.Output++ = *Buffer;
    return;
  }
  if (Count > Streams.OutputEnd - Streams.Output) {
    Streams.Overran = true;
    return;
  }
  std::memcpy(Streams.Output, Buffer, Count);
  Streams.Output += Count;
}

}  // namespace

std::vector<uint8_t> DecodeMemoryThrough(const uint8_t* Data, size_t Size, int32_t ExpectedSize,
                                         TLzhDecodeProc Decode) {
  std::vector<uint8_t> Output(ExpectedSize > 0 ? static_cast<size_t>(ExpectedSize) + MaxMatchOverrun : 0);
  // The decoder needs RunFlag set; whatever a stage had in it is put back afterwards.
  struct TRunFlagKeeper {
    int32_t Saved;
    ~TRunFlagKeeper() { RunFlag = Saved; }
  } Keeper = {RunFlag};
  Streams = {Data, Data + Size, Output.data(), Output.data() + Output.size(), false};
  RunFlag = 1;
  Decode(ExpectedSize, MemorySource, MemorySink);
  Output.resize(static_cast<size_t>(Streams.Output - Output.data()));
  bool Overran = Streams.Overran;
  Streams = {};
  if (Overran) throw std::length_error("the decoder handed out more bytes than its expected size allows");
  return Output;
}
