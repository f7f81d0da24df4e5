// The LZH decoder and the shared RunFlag. The tree and its update are the shared ones of lzh_tree.h; what
// is this file's own is the bit reader, the position code, the ring and the call's frame around them.
#include "lzh/lzh_decoder.h"
#include <cstdlib>
#include <utility>
#include "lzh/lzh_format.h"
#include "lzh/lzh_table_memory.h"
#include "lzh/lzh_tree.h"

// Set to 1 by the meter set-up; cleared by a confirmed Cancel, by the destruction of a progress dialog, by a
// disk prompt cancelled while the volume is missing and by a failure to create the image file. Tested by the
// volume copy loop, by the decoder before each symbol and by the unpack stage's byte source and sink.
int32_t RunFlag = 0;

ElzhException::ElzhException(std::string Message, const void* Address)
    : EProgramError("ElzhException", std::move(Message), Address) {}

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

// The tables of the one decode in progress, obtained in this order and released in the reverse one.
uint16_t* FreqTable = nullptr;
int16_t* ChildTable = nullptr;
int16_t* ParentTable = nullptr;
uint8_t* RingBuffer = nullptr;

// The bits fetched but not used when the last decode returned.
unsigned UnusedBits = 0;

const void* RaiseAddress() { return reinterpret_cast<const void*>(&LzhDecode); }

// Gives back whatever is held, newest first; false when any release failed.
bool ReleaseTables() {
  bool Released = true;
  void* Blocks[] = {RingBuffer, ParentTable, ChildTable, FreqTable};
  for (void* Block : Blocks) {
    if (Block && !LzhTableMemory.Release(Block)) Released = false;
  }
  RingBuffer = nullptr;
  ParentTable = nullptr;
  ChildTable = nullptr;
  FreqTable = nullptr;
  return Released;
}

void AllocTables() {
  FreqTable = static_cast<uint16_t*>(LzhTableMemory.Obtain((NodeCount + 1) * sizeof(uint16_t)));
  if (FreqTable) ChildTable = static_cast<int16_t*>(LzhTableMemory.Obtain(NodeCount * sizeof(int16_t)));
  if (ChildTable) ParentTable = static_cast<int16_t*>(LzhTableMemory.Obtain(ParentTableSize * sizeof(int16_t)));
  if (ParentTable) RingBuffer = static_cast<uint8_t*>(LzhTableMemory.Obtain(RingSize));
  if (!RingBuffer) {
    ReleaseTables();
    throw ElzhException(NoTablesText, RaiseAddress());
  }
}

void FreeTables() {
  if (!ReleaseTables()) throw ElzhException(FreeTablesText, RaiseAddress());
}

// The pending stream bits, left-aligned in a register-wide buffer. A refill tops the buffer up to at least
// BufferBits - 7 bits, one Source call per byte, so the reader runs at most BufferBits / 8 bytes ahead of
// the bits it has used (a 16-bit reader would run two ahead). Bytes past the end of the input are the zero
// bits that Done 0 stands for, so reading early changes no result. The reader lives in the decode's frame,
// where the compiler can keep it in registers across the callbacks.
// The buffer is as wide as a pointer: 64 bits on the host, 32 in SETUP.EXE. The tests also build the
// 32-bit reader on the host (LZH_BIT_BUFFER).
#ifdef LZH_BIT_BUFFER
typedef LZH_BIT_BUFFER TBits;
#else
typedef uintptr_t TBits;
#endif
constexpr unsigned BufferBits = sizeof(TBits) * 8;
constexpr unsigned RefilledBits = BufferBits - 7;
constexpr unsigned LongestPosCode = 8;
constexpr unsigned PosCodeBits = LongestPosCode + PosLowBits;  // the most one position takes
// One refill before each symbol is enough for its code; with a 64-bit buffer also for its position.
static_assert(MaxCodeLength <= RefilledBits, "a symbol's code must fit in a refilled buffer");
constexpr bool RefillForPosition = MaxCodeLength + PosCodeBits > RefilledBits;

struct TBitReader {
  TBits BitBuffer;
  unsigned BitCount;
  TByteSource Source;
};

inline void Refill(TBitReader& Reader) {
  while (Reader.BitCount <= BufferBits - 8) {
    uint8_t Byte;  // looked at only when Done is 1
    uint16_t Done = 0;
    Reader.Source(&Byte, 1, Done);
    TBits Value = Done == 1 ? Byte : 0;
    Reader.BitBuffer |= Value << (BufferBits - 8 - Reader.BitCount);
    Reader.BitCount += 8;
  }
}

// Takes Count bits at once, most significant first; the caller has made sure they are there.
inline unsigned ReadBits(TBitReader& Reader, unsigned Count) {
  unsigned Value = static_cast<unsigned>(Reader.BitBuffer >> (BufferBits - Count));
  Reader.BitBuffer <<= Count;
  Reader.BitCount -= Count;
  return Value;
}

inline unsigned ReadBit(TBitReader& Reader) { return ReadBits(Reader, 1); }
inline unsigned ReadByte(TBitReader& Reader) { return ReadBits(Reader, 8); }

// Walks from the root to a leaf, one bit per level. The walk shifts a copy of the buffer and counts the
// levels; the refill before it holds more bits than the deepest leaf needs.
inline unsigned DecodeSymbol(TBitReader& Reader, const TLzhTree& Tree) {
  const int16_t* Child = Tree.ChildTable;
  Refill(Reader);
  TBits Bits = Reader.BitBuffer;
  unsigned Depth = 0;
  uintptr_t N = static_cast<uintptr_t>(Child[RootNode]);
  do {
    // Each level waits for the load before it. The bit picks the first or the second child's column
    // while that load is under way, so that adding it is not one more step in the chain.
    const int16_t* Column = Child + (Bits >> (BufferBits - 1));
    asm("" : "+r"(Column));  // keeps the compiler from folding the bit back into the node's index
    N = static_cast<uintptr_t>(Column[N]);
    Bits <<= 1;
    ++Depth;
  } while (N < LeafBase);
  Reader.BitBuffer = Bits;
  Reader.BitCount -= Depth;
  unsigned Symbol = static_cast<unsigned>(N - LeafBase);
  UpdateTree(Tree, Symbol);
  return Symbol;
}

// The prefix code of the upper six bits, then the six lower bits: the code's length is known from its
// first 8 bits, so all of it is taken in one piece.
inline unsigned DecodeMatchPos(TBitReader& Reader) {
  if (RefillForPosition && Reader.BitCount < PosCodeBits) Refill(Reader);
  unsigned I = static_cast<unsigned>(Reader.BitBuffer >> (BufferBits - 8));
  unsigned Bits = ReadBits(Reader, PosCodeTables.Len[I] + PosLowBits);
  return (static_cast<unsigned>(PosCodeTables.Code[I]) << PosLowBits) | (Bits & ((1u << PosLowBits) - 1));
}

void DecodeStream(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) {
  TLzhTree Tree = {FreqTable, ChildTable, ParentTable};
  InitTree(Tree);
  uint8_t* Ring = RingBuffer;
  for (unsigned I = 0; I < FirstWritePos; ++I) Ring[I] = RingFill;
  for (unsigned I = FirstWritePos; I < RingSize; ++I) Ring[I] = 0;
  TBitReader Reader = {0, 0, Source};
  // Every byte handed out is also written to the ring, so the write position follows from the count.
  // The count is wider than the stream's 32 bits: a last match may run 59 bytes past the largest size.
  uint64_t Produced = 0;
  const uint64_t Expected = ExpectedSize > 0 ? static_cast<uint64_t>(ExpectedSize) : 0;
  uint16_t Done = 0;
  while (Produced < Expected && RunFlag != 0) {
    unsigned C = DecodeSymbol(Reader, Tree);
    // The ring takes each byte as it comes, before the sink, so that whatever the sink does with the
    // byte it is handed cannot reach the ring.
    if (C < LiteralCount) {
      uint8_t Byte = static_cast<uint8_t>(C);
      Ring[(FirstWritePos + Produced) & RingMask] = Byte;
      Sink(&Byte, 1, Done);
      ++Produced;
      continue;
    }
    // A match is copied one byte at a time, so it may read bytes it has just written, and emitted whole.
    size_t R = (FirstWritePos + Produced) & RingMask;
    size_t P = (R - DecodeMatchPos(Reader) - 1) & RingMask;
    unsigned Length = MatchLength(C);
    Produced += Length;
    do {
      uint8_t Byte = Ring[P];
      Ring[R] = Byte;
      Sink(&Byte, 1, Done);
      R = (R + 1) & RingMask;
      P = (P + 1) & RingMask;
    } while (--Length != 0);
  }
  UnusedBits = Reader.BitCount;
}

}  // namespace

const unsigned LzhReadAheadBytes = BufferBits / 8;

uint64_t LzhBitsUsedPastEnd(uint64_t EmptyCalls) {
  uint64_t Fetched = EmptyCalls * 8;
  return Fetched > UnusedBits ? Fetched - UnusedBits : 0;
}

void LzhDecode(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) {
  UnusedBits = 0;
  AllocTables();
  try {
    DecodeStream(ExpectedSize, Source, Sink);
  } catch (...) {
    // The caller's error goes on unchanged; a failing release cannot replace it.
    ReleaseTables();
    throw;
  }
  FreeTables();
}
