// The LZH decoder through the caller's callbacks, on its one record, and the shared RunFlag. The loop is
// lzh_decode_loop.h's, the tree and its update lzh_tree.h's; what is this file's own is the tables' memory
// and the callbacks as the loop's source and sink.
#include "lzh/lzh_decoder.h"
#include <cstdlib>
#include "lzh/lzh_decode_loop.h"
#include "lzh/lzh_table_memory.h"

// Set to 1 by the meter set-up; cleared by a confirmed Cancel, by the destruction of a progress dialog, by a
// disk prompt cancelled while the volume is missing and by a failure to create the image file. Tested by the
// volume copy loop, by the decoder before each symbol and by the unpack stage's byte source and sink.
int32_t RunFlag = 0;

ElzhException::ElzhException(std::string_view Message, const void* Address)
    : EProgramError("ElzhException", Message, Address) {}

namespace {

void* HeapObtain(size_t Size) { return std::malloc(Size); }
bool HeapRelease(void* Block) {
  std::free(Block);
  return true;
}

}  // namespace

const TLzhTableMemory DefaultLzhTableMemory = {HeapObtain, HeapRelease};
TLzhTableMemory LzhTableMemory = DefaultLzhTableMemory;

namespace {

const char* const NoTablesText = "LZH : Cannot get memory for dictionary tables";
const char* const FreeTablesText = "LZH : Error freeing memory for dictionary tables";

// Where the tables fail, whichever loop asked for them.
const void* RaiseAddress() { return reinterpret_cast<const void*>(&LzhObtainTables); }

// Gives back whatever is held, newest first, and forgets it; false when any release failed.
bool ReleaseHeld(TLzhDecoder& Decoder) {
  bool Released = true;
  void* Blocks[] = {Decoder.RingBuffer, Decoder.ParentTable, Decoder.ChildTable, Decoder.FreqTable};
  for (void* Block : Blocks) {
    if (Block && !LzhTableMemory.Release(Block)) Released = false;
  }
  Decoder.FreqTable = nullptr;
  Decoder.ChildTable = nullptr;
  Decoder.ParentTable = nullptr;
  Decoder.RingBuffer = nullptr;
  return Released;
}

// The byte and the count that each callback is handed live at fixed places, so that their addresses are
// constants in the calls rather than values that the loops around them have to keep.
uint8_t CallByte;
uint16_t CallDone;

// The caller's callbacks as the loop's source and sink: one call per byte, Count 1. The byte from the
// source is looked at only when Done is 1.
struct TCalledSource {
  TByteSource Source;
  unsigned Take() {
    CallDone = 0;
    Source(&CallByte, 1, CallDone);
    return CallDone == 1 ? CallByte : 0;
  }
  bool GoesOn() const { return RunFlag != 0; }
  void Settle() {}
};

struct TCalledSink {
  TByteSink Sink;
  void Give(uint8_t Byte) {
    CallByte = Byte;
    Sink(&CallByte, 1, CallDone);
  }
  void Settle() {}
};

}  // namespace

TLzhDecoder LzhDecoder = {nullptr, lzh_loop::EmptyBits, nullptr, nullptr, nullptr};

void LzhObtainTables(TLzhDecoder& Decoder) {
  Decoder.FreqTable = static_cast<uint16_t*>(LzhTableMemory.Obtain((NodeCount + 1) * sizeof(uint16_t)));
  Decoder.ChildTable = nullptr;
  Decoder.ParentTable = nullptr;
  Decoder.RingBuffer = nullptr;
  if (Decoder.FreqTable) Decoder.ChildTable = static_cast<int16_t*>(LzhTableMemory.Obtain(NodeCount * sizeof(int16_t)));
  if (Decoder.ChildTable)
    Decoder.ParentTable = static_cast<int16_t*>(LzhTableMemory.Obtain(ParentTableSize * sizeof(int16_t)));
  if (Decoder.ParentTable) Decoder.RingBuffer = static_cast<uint8_t*>(LzhTableMemory.Obtain(RingSize));
  if (!Decoder.RingBuffer) {
    ReleaseHeld(Decoder);
    Raise(ElzhException(NoTablesText, RaiseAddress()));
  }
}

void LzhFreeTables(TLzhDecoder& Decoder) {
  if (!ReleaseHeld(Decoder)) Raise(ElzhException(FreeTablesText, RaiseAddress()));
}

void LzhReleaseTables(TLzhDecoder& Decoder) { ReleaseHeld(Decoder); }

const unsigned LzhReadAheadBytes = lzh_loop::BufferBits / 8;

uint64_t LzhBitsUsedPastEnd(const TLzhDecoder& Decoder, uint64_t EmptyCalls) {
  uint64_t Fetched = EmptyCalls * 8;
  unsigned Unused = lzh_loop::PendingBits(Decoder.Bits);
  return Fetched > Unused ? Fetched - Unused : 0;
}

uint64_t LzhBitsUsedPastEnd(uint64_t EmptyCalls) { return LzhBitsUsedPastEnd(LzhDecoder, EmptyCalls); }

void LzhDecode(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) {
  LzhDecodeThrough(LzhDecoder, ExpectedSize, TCalledSource{Source}, TCalledSink{Sink});
}
