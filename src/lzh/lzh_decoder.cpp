// The LZH decoder and the shared RunFlag. The tree and its update are the shared ones of lzh_tree.h; what
// is this file's own is the bit reader, the position code, the ring and the call's frame around them.
#include "lzh/lzh_decoder.h"
#include <cstdlib>
#include "lzh/lzh_format.h"
#include "lzh/lzh_table_memory.h"
#include "lzh/lzh_tree.h"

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
    Raise(ElzhException(NoTablesText, RaiseAddress()));
  }
}

void FreeTables() {
  if (!ReleaseTables()) Raise(ElzhException(FreeTablesText, RaiseAddress()));
}

// The byte and the count that each callback is handed live at fixed places, so that their addresses are
// constants in the calls rather than values that the loops around them have to keep.
uint8_t CallByte;
uint16_t CallDone;

// The pending stream bits, left-aligned in a register-wide buffer and followed by a single 1 bit that
// marks where they end; the bits below the mark are 0. Taking bits is a shift and nothing else: the mark
// tells how many are left. A refill tops the buffer up while a whole byte fits above the mark, one Source
// call per byte, so the reader runs at most BufferBits / 8 bytes ahead of the bits it has used (a 16-bit
// reader would run two ahead). Bytes past the end of the input are the zero bits that Done 0 stands for,
// so reading early changes no result. The buffer lives in the decode's frame, where the compiler can keep
// it in a register across the callbacks.
// The buffer is as wide as a pointer: 64 bits on the host, 32 in SETUP.EXE. The tests also build the
// 32-bit reader on the host (LZH_BIT_BUFFER).
#ifdef LZH_BIT_BUFFER
typedef LZH_BIT_BUFFER TBits;
#else
typedef uintptr_t TBits;
#endif
constexpr unsigned BufferBits = sizeof(TBits) * 8;
constexpr TBits EmptyBits = TBits(1) << (BufferBits - 1);  // the mark alone
constexpr unsigned RefilledBits = BufferBits - 8;
constexpr unsigned LongestPosCode = 8;
constexpr unsigned PosCodeBits = LongestPosCode + PosLowBits;  // the most one position takes
// One refill before each symbol is enough for its code; with a 64-bit buffer also for its position.
static_assert(MaxCodeLength <= RefilledBits, "a symbol's code must fit in a refilled buffer");
constexpr bool RefillForPosition = MaxCodeLength + PosCodeBits > RefilledBits;

inline unsigned MarkPlace(TBits Bits) {
  return sizeof(TBits) > sizeof(unsigned long) ? __builtin_ctzll(Bits) : __builtin_ctzl(static_cast<unsigned long>(Bits));
}

inline unsigned PendingBits(TBits Bits) { return BufferBits - 1 - MarkPlace(Bits); }

// True when fewer than Count bits are pending; Count at most BufferBits - 8.
inline bool FewerThan(TBits Bits, unsigned Count) { return (Bits & ((TBits(2) << (BufferBits - 1 - Count)) - 1)) == 0; }

// Each byte takes the mark's place and the mark moves 8 bits down.
inline TBits Refill(TBits Bits, TByteSource Source) {
  for (int Mark = static_cast<int>(MarkPlace(Bits)) - 8; Mark >= 0; Mark -= 8) {
    CallDone = 0;
    Source(&CallByte, 1, CallDone);
    TBits Value = CallDone == 1 ? CallByte : 0;  // the byte is looked at only when Done is 1
    Bits += (2 * Value - 255) << Mark;  // the byte over the old mark, a new mark below it
  }
  return Bits;
}

// The prefix code of the upper six bits, then the six lower bits: the code's length is known from its
// first 8 bits, so all of it is taken in one piece.
inline unsigned DecodeMatchPos(TBits& Bits) {
  unsigned I = static_cast<unsigned>(Bits >> (BufferBits - 8));
  unsigned Length = PosCodeTables.Len[I] + PosLowBits;
  unsigned Low = static_cast<unsigned>(Bits >> (BufferBits - Length)) & ((1u << PosLowBits) - 1);
  Bits <<= Length;
  return (static_cast<unsigned>(PosCodeTables.Code[I]) << PosLowBits) | Low;
}

inline void Emit(TByteSink Sink, uint8_t Byte) {
  CallByte = Byte;
  Sink(&CallByte, 1, CallDone);
}

// A match is copied one byte at a time, so it may read bytes it has just written. Most matches neither
// read nor write across the ring's end; those run on one pointer, the others with the ring's wrap.
inline void CopyMatch(uint8_t* Ring, size_t R, size_t P, unsigned Length, TByteSink Sink) {
  if (R + Length <= RingSize && P + Length <= RingSize) {
    uint8_t* To = Ring + R;
    uint8_t* const End = To + Length;
    const intptr_t From = static_cast<intptr_t>(P) - static_cast<intptr_t>(R);
    do {
      uint8_t Byte = To[From];
      *To = Byte;
      Emit(Sink, Byte);
    } while (++To != End);
    return;
  }
  do {
    uint8_t Byte = Ring[P];
    Ring[R] = Byte;
    Emit(Sink, Byte);
    R = (R + 1) & RingMask;
    P = (P + 1) & RingMask;
  } while (--Length != 0);
}

// Not inlined into LzhDecode: in SETUP.EXE the raise there calls functions that take their own arguments
// off the stack, which costs the decode's loops the frame pointer's register.
__attribute__((noinline)) void DecodeStream(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) {
  const TLzhTree Tree = {FreqTable, ChildTable, ParentTable};
  InitTree(TLzhTree(Tree));
  uint8_t* const Ring = RingBuffer;
  for (unsigned I = 0; I < FirstWritePos; ++I) Ring[I] = RingFill;
  for (unsigned I = FirstWritePos; I < RingSize; ++I) Ring[I] = 0;
  TBits Bits = EmptyBits;
  // The bytes still to hand out; a last match may take it down to -59.
  int32_t Left = ExpectedSize;
  size_t R = FirstWritePos;
  while (Left > 0 && RunFlag != 0) {
    if (FewerThan(Bits, RefilledBits)) Bits = Refill(Bits, Source);
    unsigned C = WalkToLeaf(Tree.ChildTable, Bits);  // the refill left more bits than the deepest leaf needs
    UpdateTree(Tree, C);
    // The ring takes each byte as it comes, before the sink, so that whatever the sink does with the
    // byte it is handed cannot reach the ring.
    if (C < LiteralCount) {
      Ring[R] = static_cast<uint8_t>(C);
      Emit(Sink, static_cast<uint8_t>(C));
      R = (R + 1) & RingMask;
      --Left;
      continue;
    }
    if (RefillForPosition && FewerThan(Bits, PosCodeBits)) Bits = Refill(Bits, Source);
    size_t P = (R - DecodeMatchPos(Bits) - 1) & RingMask;
    unsigned Length = MatchLength(C);
    // Emitted whole, whatever the size left or the run flag.
    CopyMatch(Ring, R, P, Length, Sink);
    R = (R + Length) & RingMask;
    Left -= static_cast<int32_t>(Length);
  }
  UnusedBits = PendingBits(Bits);
}

}  // namespace

const unsigned LzhReadAheadBytes = BufferBits / 8;

uint64_t LzhBitsUsedPastEnd(uint64_t EmptyCalls) {
  uint64_t Fetched = EmptyCalls * 8;
  return Fetched > UnusedBits ? Fetched - UnusedBits : 0;
}

namespace {

// Where errors are thrown, one raised by a callback passes through the decode: the tables go back on its
// way, and a failing release cannot replace that error.
struct TReleaseTablesOnError {
  bool Armed;
  ~TReleaseTablesOnError() {
    if (Armed) ReleaseTables();
  }
};

}  // namespace

void LzhDecode(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) {
  UnusedBits = 0;
  AllocTables();
  TReleaseTablesOnError Releaser = {true};
  DecodeStream(ExpectedSize, Source, Sink);
  Releaser.Armed = false;
  FreeTables();
}
