// The LZH decoder's loop, written once over its byte source and sink. LzhDecode runs it through the caller's
// function pointers; a caller whose source and sink are known at compile time runs it over its own, so that
// a byte taken or given costs what the short path costs, not a call. Either way the decoder takes one byte
// and gives one byte per step, in the same order, and asks the source before each symbol whether to go on.
// A source is a value with `unsigned Take()`: the next byte, or 0 when none came, and `bool GoesOn()`:
// RunFlag's test for LzhDecode and the stage, true for a tool's decode that nothing cancels (so that
// decodes on several threads share no flag). A sink is a value with `void Give(uint8_t Byte)`. Both are
// passed by value into the loop's frame, where the compiler can keep their fields in registers; each one's `void Settle()` is called when the loop returns (not when an error
// passes through it), to put back where its owner keeps them whatever fields it kept only there.
#pragma once
#include <cstddef>
#include <cstdint>
#include "lzh/lzh_decoder.h"
#include "lzh/lzh_format.h"
#include "lzh/lzh_tree.h"

namespace lzh_loop {

// The pending stream bits, left-aligned in a register-wide buffer and followed by a single 1 bit that
// marks where they end; the bits below the mark are 0. Taking bits is a shift and nothing else: the mark
// tells how many are left. A refill tops the buffer up while a whole byte fits above the mark, one byte
// taken per place, so the reader runs at most BufferBits / 8 bytes ahead of the bits it has used (a 16-bit
// reader would run two ahead). Bytes past the end of the input are the zero bits that no byte stands for,
// so reading early changes no result. The buffer lives in the loop's frame, in a register.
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

}  // namespace lzh_loop

// One decode's state: the tree's three tables and the ring, obtained for the decode and given back after
// it (null between decodes), and the stream's pending bits as the loop left them. No two of the tree's
// tables are neighbours: the host's compiler takes neighbours in pairs into a vector register, and its
// loop then costs up to two instructions a byte more.
struct TLzhDecoder {
  uint16_t* FreqTable;
  lzh_loop::TBits Bits;
  int16_t* ChildTable;
  uint8_t* RingBuffer;
  int16_t* ParentTable;
};

// The record of LzhDecode, and of the unpack stage's decode, which LzhBitsUsedPastEnd reads.
extern TLzhDecoder LzhDecoder;

// Obtains the tables into Decoder (ElzhException when they cannot be had, whatever was had given back),
// gives them back (ElzhException when that fails), or gives back whatever is held on an error's way out,
// whatever the releases answer. Each leaves the pointers of what it gave back null.
void LzhObtainTables(TLzhDecoder& Decoder);
void LzhFreeTables(TLzhDecoder& Decoder);
void LzhReleaseTables(TLzhDecoder& Decoder);

// LzhBitsUsedPastEnd for a decode on Decoder.
uint64_t LzhBitsUsedPastEnd(const TLzhDecoder& Decoder, uint64_t EmptyCalls);

namespace lzh_loop {

inline unsigned MarkPlace(TBits Bits) {
  return sizeof(TBits) > sizeof(unsigned long) ? __builtin_ctzll(Bits) : __builtin_ctzl(static_cast<unsigned long>(Bits));
}

inline unsigned PendingBits(TBits Bits) { return BufferBits - 1 - MarkPlace(Bits); }

// True when fewer than Count bits are pending; Count at most BufferBits - 8.
inline bool FewerThan(TBits Bits, unsigned Count) { return (Bits & ((TBits(2) << (BufferBits - 1 - Count)) - 1)) == 0; }

// Each byte takes the mark's place and the mark moves 8 bits down.
template <typename TSource>
inline TBits Refill(TBits Bits, TSource& Source) {
  for (int Mark = static_cast<int>(MarkPlace(Bits)) - 8; Mark >= 0; Mark -= 8) {
    TBits Value = Source.Take();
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

// A match is copied one byte at a time, so it may read bytes it has just written. Most matches neither
// read nor write across the ring's end; those run on one pointer, the others with the ring's wrap.
template <typename TSink>
inline void CopyMatch(uint8_t* Ring, size_t R, size_t P, unsigned Length, TSink& Sink) {
  if (R + Length <= RingSize && P + Length <= RingSize) {
    uint8_t* To = Ring + R;
    uint8_t* const End = To + Length;
    const intptr_t From = static_cast<intptr_t>(P) - static_cast<intptr_t>(R);
    do {
      uint8_t Byte = To[From];
      *To = Byte;
      Sink.Give(Byte);
    } while (++To != End);
    return;
  }
  do {
    uint8_t Byte = Ring[P];
    Ring[R] = Byte;
    Sink.Give(Byte);
    R = (R + 1) & RingMask;
    P = (P + 1) & RingMask;
  } while (--Length != 0);
}

// Not inlined into its caller: in SETUP.EXE the raise there calls functions that take their own arguments
// off the stack, which costs the loops the frame pointer's register. A caller that always hands the same
// record (a static one) gets the loop with its address as a constant: its source and sink types are its
// own, so the compiler sees every call.
template <typename TSource, typename TSink>
__attribute__((noinline)) void DecodeStream(TLzhDecoder& Decoder, int32_t ExpectedSize, TSource Source, TSink Sink) {
  InitTree(TLzhTree{Decoder.FreqTable, Decoder.ChildTable, Decoder.ParentTable});
  uint8_t* const Ring = Decoder.RingBuffer;
  for (unsigned I = 0; I < FirstWritePos; ++I) Ring[I] = RingFill;
  for (unsigned I = FirstWritePos; I < RingSize; ++I) Ring[I] = 0;
  // Taken again after the set-up, which the compiler cannot see through: held from before it, the host's
  // compiler kept them in registers all through the loop, two instructions a byte more.
  const TLzhTree Tree = {Decoder.FreqTable, Decoder.ChildTable, Decoder.ParentTable};
  // The bits live in a register while the loop runs and go back into the record when it returns.
  TBits Bits = EmptyBits;
  // The bytes still to hand out; a last match may take it down to -59.
  int32_t Left = ExpectedSize;
  size_t R = FirstWritePos;
  while (Left > 0 && Source.GoesOn()) {
    if (FewerThan(Bits, RefilledBits)) Bits = Refill(Bits, Source);
    unsigned C = WalkToLeaf(Tree.ChildTable, Bits);  // the refill left more bits than the deepest leaf needs
    UpdateTree(Tree, C);
    // The ring takes each byte as it comes, before the sink, so that whatever the sink does with the
    // byte it is handed cannot reach the ring.
    if (C < LiteralCount) {
      Ring[R] = static_cast<uint8_t>(C);
      Sink.Give(static_cast<uint8_t>(C));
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
  Decoder.Bits = Bits;
  Source.Settle();
  Sink.Settle();
}

// Where errors are thrown, one raised by a source or sink passes through the decode: the tables go back
// on its way, and a failing release cannot replace that error.
struct TReleaseTablesOnError {
  TLzhDecoder* Decoder;
  ~TReleaseTablesOnError() {
    if (Decoder) LzhReleaseTables(*Decoder);
  }
};

}  // namespace lzh_loop

// What LzhDecode does, over Source and Sink and with Decoder's state: decodes one stream from its first
// bit until at least ExpectedSize bytes went to Sink (a last match is emitted whole) or the source says
// not to go on. Decodes on different records may run at the same time.
template <typename TSource, typename TSink>
inline void LzhDecodeThrough(TLzhDecoder& Decoder, int32_t ExpectedSize, TSource Source, TSink Sink) {
  Decoder.Bits = lzh_loop::EmptyBits;
  LzhObtainTables(Decoder);
  lzh_loop::TReleaseTablesOnError Releaser = {&Decoder};
  lzh_loop::DecodeStream(Decoder, ExpectedSize, Source, Sink);
  Releaser.Decoder = nullptr;
  LzhFreeTables(Decoder);
}
