// The decoder's loop over memory, its source and sink compiled in and its state in a record of the call's
// own.
#include "lzh/lzh_memory.h"
#include "lzh/lzh_decode_loop.h"

namespace {

struct TMemoryIn {
  const uint8_t* Next;
  const uint8_t* End;
  unsigned Take() { return Next != End ? *Next++ : 0; }
  bool GoesOn() const { return true; }
  void Settle() {}
};

// The output has room for everything a decode can hand out.
struct TMemoryOut {
  uint8_t* Next;
  uint8_t** Reached;  // where the caller learns how far the output went
  void Give(uint8_t Byte) { *Next++ = Byte; }
  void Settle() { *Reached = Next; }
};

}  // namespace

std::vector<uint8_t> LzhDecodeMemory(const uint8_t* Data, size_t Size, int32_t ExpectedSize) {
  std::vector<uint8_t> Output(ExpectedSize > 0 ? static_cast<size_t>(ExpectedSize) + MaxMatchOverrun : 0);
  TLzhDecoder Decoder = {};
  uint8_t* Reached = Output.data();
  LzhDecodeThrough(Decoder, ExpectedSize, TMemoryIn{Data, Data + Size}, TMemoryOut{Output.data(), &Reached});
  Output.resize(static_cast<size_t>(Reached - Output.data()));
  return Output;
}
