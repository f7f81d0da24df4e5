// The LZH encoder: a hash-chain match finder over the 4096-byte ring, three ways of choosing items, and the
// adaptive tree run in step with the decoder's so that every symbol is written with its current code.
#include "lzh/lzh_encoder.h"
#include <algorithm>
#include <cstring>
#include <memory>
#include "lzh/lzh_decoder.h"
#include "lzh/lzh_format.h"
#include "lzh/lzh_memory.h"
#include "lzh/lzh_tree.h"

namespace {

const char* const TooLargeText = "LZH : Input too large for one stream";
const char* const VerifyText = "LZH : Encoded stream does not decode to its input";

constexpr size_t MaxInput = 0x7FFFFFFF;
constexpr unsigned HashBits = 14;
constexpr unsigned HashSize = 1u << HashBits;
constexpr int32_t NoPlace = -1;
constexpr unsigned MaxDistance = RingSize;  // position 4095 copies the byte about to be overwritten
// A match this long is taken as it stands; the places it covers get no search of their own.
constexpr unsigned NiceLength = 40;
// The optimal parse plans this many places at a time with the code lengths of the block's start.
constexpr unsigned PlanBlock = 2048;

const void* RaiseAddress() { return reinterpret_cast<const void*>(&LzhEncode); }

// The input behind FirstWritePos spaces: the decoder's ring starts with them at positions 0..4035, so place
// j of this buffer is ring position j mod 4096 and matches may reach into the spaces.
struct TWindow {
  std::vector<uint8_t> Bytes;
  size_t End;
};

struct TMatch {
  unsigned Length;
  unsigned Distance;  // 1..4096; the stream's position is Distance - 1
};

struct TMatchFinder {
  const uint8_t* Bytes;
  size_t End;
  unsigned MaxChain;
  std::vector<int32_t> Head;
  std::vector<int32_t> Prev;  // per ring slot, the previous place with the same hash
  size_t Inserted;            // every place below it is in the chains
};

inline unsigned HashAt(const uint8_t* P) {
  uint32_t V = (uint32_t(P[0]) << 16) | (uint32_t(P[1]) << 8) | P[2];
  return (V * 2654435761u) >> (32 - HashBits);
}

void InitFinder(TMatchFinder& Finder, const TWindow& Window, unsigned MaxChain) {
  Finder.Bytes = Window.Bytes.data();
  Finder.End = Window.End;
  Finder.MaxChain = MaxChain ? MaxChain : 1;
  Finder.Head.assign(HashSize, NoPlace);
  Finder.Prev.assign(RingSize, NoPlace);
  Finder.Inserted = 0;
}

// Puts every place below Limit into the chains.
void InsertUpTo(TMatchFinder& Finder, size_t Limit) {
  for (size_t I = Finder.Inserted; I < Limit; ++I) {
    if (I + MinMatch > Finder.End) break;
    unsigned H = HashAt(Finder.Bytes + I);
    Finder.Prev[I & RingMask] = Finder.Head[H];
    Finder.Head[H] = static_cast<int32_t>(I);
  }
  if (Limit > Finder.Inserted) Finder.Inserted = Limit;
}

// The matches at Place, nearest first, each longer than the one before; the nearest place for a length
// also has the cheapest position code. Returns their number; Out holds room for MaxMatch entries.
unsigned FindMatches(TMatchFinder& Finder, size_t Place, TMatch* Out) {
  InsertUpTo(Finder, Place);
  size_t Left = Finder.End - Place;
  unsigned Limit = Left < MaxMatch ? static_cast<unsigned>(Left) : MaxMatch;
  unsigned Count = 0;
  if (Limit >= MinMatch) {
    const uint8_t* Here = Finder.Bytes + Place;
    unsigned Best = MinMatch - 1;
    int32_t Candidate = Finder.Head[HashAt(Here)];
    for (unsigned Chain = Finder.MaxChain; Candidate != NoPlace && Chain > 0; --Chain) {
      size_t Distance = Place - static_cast<size_t>(Candidate);
      if (Distance > MaxDistance) break;
      const uint8_t* There = Finder.Bytes + Candidate;
      if (There[Best] == Here[Best]) {
        unsigned Length = 0;
        while (Length < Limit && There[Length] == Here[Length]) ++Length;
        if (Length > Best) {
          Best = Length;
          Out[Count++] = {Length, static_cast<unsigned>(Distance)};
          if (Length == Limit) break;
        }
      }
      int32_t Next = Finder.Prev[Candidate & RingMask];
      if (Next >= Candidate) break;  // the slot was taken over by a newer place
      Candidate = Next;
    }
  }
  InsertUpTo(Finder, Place + 1);
  return Count;
}

// Bits go out most significant first, as the decoder takes them.
struct TBitWriter {
  std::vector<uint8_t>* Out;
  uint64_t Pending;
  unsigned PendingBits;
};

inline void PutBits(TBitWriter& Writer, uint32_t Value, unsigned Count) {
  Writer.Pending = (Writer.Pending << Count) | (Value & ((uint64_t(1) << Count) - 1));
  Writer.PendingBits += Count;
  while (Writer.PendingBits >= 8) {
    Writer.PendingBits -= 8;
    Writer.Out->push_back(static_cast<uint8_t>(Writer.Pending >> Writer.PendingBits));
  }
}

void FlushBits(TBitWriter& Writer) {
  if (Writer.PendingBits) PutBits(Writer, 0, 8 - Writer.PendingBits);
}

struct TCoder {
  uint16_t FreqTable[NodeCount + 1];
  int16_t ChildTable[NodeCount];
  int16_t ParentTable[ParentTableSize];
  TLzhTree Tree;
  TBitWriter Writer;
  uint8_t Path[NodeCount];  // the bits of one code, leaf first; a code is as long as the tree is deep
};

void InitCoder(TCoder& Coder, std::vector<uint8_t>& Out) {
  Coder.Tree = {Coder.FreqTable, Coder.ChildTable, Coder.ParentTable};
  InitTree(Coder.Tree);
  Coder.Writer = {&Out, 0, 0};
}

// Writes the symbol's current code, root first, then updates the tree as the decoder will.
void PutSymbol(TCoder& Coder, unsigned Symbol) {
  const int16_t* Child = Coder.ChildTable;
  const int16_t* Parent = Coder.ParentTable;
  unsigned Depth = 0;
  unsigned N = static_cast<unsigned>(Parent[LeafBase + Symbol]);
  while (N != RootNode) {
    unsigned Up = static_cast<unsigned>(Parent[N]);
    Coder.Path[Depth++] = static_cast<uint8_t>(N - static_cast<unsigned>(Child[Up]));
    N = Up;
  }
  while (Depth > 0) {
    unsigned Chunk = Depth < 24 ? Depth : 24;
    uint32_t Bits = 0;
    for (unsigned I = 0; I < Chunk; ++I) Bits = (Bits << 1) | Coder.Path[--Depth];
    PutBits(Coder.Writer, Bits, Chunk);
  }
  UpdateTree(Coder.Tree, Symbol);
}

unsigned PosCodeOf(unsigned U) {
  // The first 8-bit index whose entry is U carries U's code in its upper bits.
  unsigned Index = 0;
  while (PosCodeTables.Code[Index] != U) ++Index;
  return Index;
}

struct TPosCode {
  uint8_t Code[64];  // the prefix code of u, right-aligned
  uint8_t Len[64];
};

TPosCode MakePosCode() {
  TPosCode Table{};
  for (unsigned U = 0; U < 64; ++U) {
    unsigned Index = PosCodeOf(U);
    Table.Len[U] = PosCodeTables.Len[Index];
    Table.Code[U] = static_cast<uint8_t>(Index >> (8 - Table.Len[U]));
  }
  return Table;
}

const TPosCode PosCode = MakePosCode();

void PutLiteral(TCoder& Coder, uint8_t Byte) { PutSymbol(Coder, Byte); }

void PutMatch(TCoder& Coder, const TMatch& Match) {
  PutSymbol(Coder, MatchSymbol(Match.Length));
  unsigned Position = Match.Distance - 1;
  unsigned U = Position >> PosLowBits;
  PutBits(Coder.Writer, PosCode.Code[U], PosCode.Len[U]);
  PutBits(Coder.Writer, Position & ((1u << PosLowBits) - 1), PosLowBits);
}

inline unsigned PosBits(unsigned Distance) { return PosCode.Len[(Distance - 1) >> PosLowBits] + PosLowBits; }

void EncodeGreedy(const TWindow& Window, TMatchFinder& Finder, TCoder& Coder, bool Lazy) {
  const uint8_t* Bytes = Window.Bytes.data();
  TMatch Found[MaxMatch];
  TMatch Next[MaxMatch];
  size_t Place = FirstWritePos;
  unsigned Count = FindMatches(Finder, Place, Found);
  while (Place < Window.End) {
    if (Count == 0) {
      PutLiteral(Coder, Bytes[Place]);
      ++Place;
      if (Place < Window.End) Count = FindMatches(Finder, Place, Found);
      continue;
    }
    TMatch Match = Found[Count - 1];
    if (Lazy && Match.Length < NiceLength && Place + 1 < Window.End) {
      unsigned NextCount = FindMatches(Finder, Place + 1, Next);
      if (NextCount && Next[NextCount - 1].Length > Match.Length) {
        PutLiteral(Coder, Bytes[Place]);
        ++Place;
        std::copy(Next, Next + NextCount, Found);
        Count = NextCount;
        continue;
      }
    }
    PutMatch(Coder, Match);
    Place += Match.Length;
    if (Place < Window.End) Count = FindMatches(Finder, Place, Found);
  }
}

// The code length of every symbol in the tree as it stands. A child always sits below its parent, so one
// pass from the root down gives every node's depth.
void CodeLengths(const TCoder& Coder, uint32_t* Lengths) {
  uint16_t Depth[NodeCount];
  Depth[RootNode] = 0;
  for (unsigned N = RootNode; N-- > 0;) Depth[N] = static_cast<uint16_t>(Depth[Coder.ParentTable[N]] + 1);
  for (unsigned S = 0; S < SymbolCount; ++S) Lengths[S] = Depth[Coder.ParentTable[LeafBase + S]];
}

// Plans a block at a time: the cheapest way, in bits at the block's code lengths, to reach every place up
// to the block's end, then writes the items of that way.
void EncodeOptimal(const TWindow& Window, TMatchFinder& Finder, TCoder& Coder) {
  const uint8_t* Bytes = Window.Bytes.data();
  constexpr unsigned Span = PlanBlock + MaxMatch;
  constexpr uint32_t Unreached = 0xFFFFFFFF;
  std::vector<uint32_t> Cost(Span + 1);
  std::vector<TMatch> Step(Span + 1);  // how each place is best reached: Length 1 is a literal
  std::vector<TMatch> Items;
  Items.reserve(Span);
  uint32_t Lengths[SymbolCount];
  TMatch Found[MaxMatch];
  size_t Place = FirstWritePos;
  while (Place < Window.End) {
    CodeLengths(Coder, Lengths);
    size_t Left = Window.End - Place;
    unsigned Plan = Left < PlanBlock ? static_cast<unsigned>(Left) : PlanBlock;
    unsigned Reach = Left < Span ? static_cast<unsigned>(Left) : Span;
    std::fill(Cost.begin(), Cost.begin() + Reach + 1, Unreached);
    Cost[0] = 0;
    TMatch Carried = {0, 0};  // a long match found earlier, followed along instead of searching again
    for (unsigned I = 0; I < Plan; ++I) {
      uint32_t Here = Cost[I];
      size_t At = Place + I;
      uint32_t Literal = Here + Lengths[Bytes[At]];
      if (Literal < Cost[I + 1]) {
        Cost[I + 1] = Literal;
        Step[I + 1] = {1, 0};
      }
      unsigned Count;
      if (Carried.Length >= MinMatch) {
        Found[0] = Carried;
        Count = 1;
        InsertUpTo(Finder, At + 1);
      } else {
        Count = FindMatches(Finder, At, Found);
      }
      if (Count && Found[Count - 1].Length >= NiceLength && Carried.Length < MinMatch) Carried = Found[Count - 1];
      unsigned Length = MinMatch;
      for (unsigned M = 0; M < Count; ++M) {
        uint32_t Position = Here + PosBits(Found[M].Distance);
        for (; Length <= Found[M].Length; ++Length) {
          uint32_t Total = Position + Lengths[MatchSymbol(Length)];
          if (Total < Cost[I + Length]) {
            Cost[I + Length] = Total;
            Step[I + Length] = {Length, Found[M].Distance};
          }
        }
      }
      if (Carried.Length) --Carried.Length;
    }
    // Literals reach every place, so there is always a cheapest way to the block's end.
    Items.clear();
    for (unsigned I = Plan; I > 0; I -= Step[I].Length) Items.push_back(Step[I]);
    for (auto Item = Items.rbegin(); Item != Items.rend(); ++Item) {
      if (Item->Length == 1)
        PutLiteral(Coder, Bytes[Place]);
      else
        PutMatch(Coder, *Item);
      Place += Item->Length;
    }
    InsertUpTo(Finder, Place);
  }
}

}  // namespace

std::vector<uint8_t> LzhEncode(const uint8_t* Data, size_t Size, const TLzhEncodeOptions& Options) {
  if (Size > MaxInput) throw ElzhException(TooLargeText, RaiseAddress());
  TWindow Window;
  Window.Bytes.assign(FirstWritePos, RingFill);
  Window.Bytes.insert(Window.Bytes.end(), Data, Data + Size);
  Window.End = Window.Bytes.size();
  std::vector<uint8_t> Out;
  Out.reserve(Size / 2 + 64);
  TMatchFinder Finder;
  InitFinder(Finder, Window, Options.MaxChain);
  std::unique_ptr<TCoder> Coder(new TCoder);
  InitCoder(*Coder, Out);
  if (Options.Parse == LzhParseOptimal)
    EncodeOptimal(Window, Finder, *Coder);
  else
    EncodeGreedy(Window, Finder, *Coder, Options.Parse == LzhParseLazy);
  FlushBits(Coder->Writer);
  if (Options.Verify) {
    std::vector<uint8_t> Decoded = LzhDecodeMemory(Out.data(), Out.size(), static_cast<int32_t>(Size));
    if (Decoded.size() < Size || !std::equal(Data, Data + Size, Decoded.begin()))
      throw ElzhException(VerifyText, RaiseAddress());
  }
  return Out;
}
