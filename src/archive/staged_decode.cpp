// The decoder's loop over the unpack stage's byte source and sink, in a file of its own so that it alone
// is optimised for speed where the rest of the stage is built for size.
#include "archive/staged_decode.h"

#include "archive/unpack_stage.h"
#include "lzh/lzh_decode_loop.h"
#include "runtime/setup_state.h"

DWORD StagingDrainTick = 0;

namespace {

// StagingSource and ImageSink as the decoder's loop compiles them in: their short paths on pointers that
// the loop keeps in registers, a load or a store each; at a block's edge, or once RunFlag is clear, the
// position goes back into Unpack and the callback itself runs. What they do and when is the callbacks'
// own: the same RunFlag tests and the same tick test after every byte served.
__attribute__((noinline)) unsigned TakeAtEdge() {
  uint8_t Byte = 0;
  uint16_t Done = 0;
  StagingSource(&Byte, 1, Done);
  return Done == 1 ? Byte : 0;
}

__attribute__((noinline)) void GiveAtEdge(uint8_t Byte) {
  uint16_t Done = 0;
  ImageSink(&Byte, 1, Done);
}

struct TStagingIn {
  const uint8_t* Next;   // byte ReadPos of SetupState.ReadBuffer
  const uint8_t* End;    // past byte ReadFill
  static TStagingIn AtReadPos() {
    const uint8_t* Block = SetupState.ReadBuffer;
    return {Block + Unpack.ReadPos - 1, Block + Unpack.ReadFill};
  }
  unsigned Take() {
    if (Next < End && RunFlag != 0) {
      const unsigned Byte = *Next++;
      StagingDrainOnTick();
      return Byte;
    }
    Settle();
    const unsigned Byte = TakeAtEdge();
    *this = AtReadPos();
    return Byte;
  }
  bool GoesOn() const { return RunFlag != 0; }
  void Settle() const { Unpack.ReadPos = static_cast<int32_t>(Next - SetupState.ReadBuffer + 1); }
};

struct TImageOut {
  uint8_t* Next;   // byte WritePos of SetupState.WriteBuffer
  uint8_t* End;    // past the block
  static TImageOut AtWritePos() {
    uint8_t* Block = SetupState.WriteBuffer;
    return {Block + Unpack.WritePos - 1, Block + ImageBlockSize};
  }
  void Give(uint8_t Byte) {
    if (Next < End && RunFlag != 0) {
      *Next++ = Byte;
      return;
    }
    Settle();
    GiveAtEdge(Byte);
    *this = AtWritePos();
  }
  void Settle() const { Unpack.WritePos = static_cast<uint32_t>(Next - SetupState.WriteBuffer + 1); }
};

}  // namespace

void DecodeStaged(int32_t ExpectedSize) {
  LzhDecodeThrough(LzhDecoder, ExpectedSize, TStagingIn::AtReadPos(), TImageOut::AtWritePos());
}
