// The LZH encoder: a binary-tree match finder over the 4096-byte ring, three ways of choosing items, and
// the adaptive tree run in step with the decoder's so that every symbol is written with its current code.
#include "lzh/lzh_encoder.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include "lzh/lzh_decoder.h"
#include "lzh/lzh_format.h"
#include "lzh/lzh_memory.h"
#include "lzh/lzh_tree.h"

namespace {

const char* const TooLargeText = "LZH : Input too large for one stream";
const char* const VerifyText = "LZH : Encoded stream does not decode to its input";

constexpr size_t MaxInput = 0x7FFFFFFF;
constexpr unsigned HashBits = 13;
constexpr unsigned HashSize = 1u << HashBits;
constexpr int32_t NoPlace = -1;
constexpr unsigned MaxDistance = RingSize;  // position 4095 copies the byte about to be overwritten
// The optimal parse plans this many places at a time, priced with the tree as it stands at the block's
// start; longer blocks lose less at their ends than the prices lose by growing old.
constexpr unsigned PlanBlock = 16384;
// A place has at most one match of each length from MinMatch to MaxMatch.
constexpr unsigned MaxMatchesPerPlace = MaxMatch - MinMatch + 1;
// The optimal parse tries every length of a match up to this one, and beyond it the match's own length.
constexpr unsigned DenseLengths = 32;

const void* RaiseAddress() { return reinterpret_cast<const void*>(&LzhEncode); }

// The input behind FirstWritePos spaces: the decoder's ring starts with them at positions 0..4035, so place
// j of the input so laid out is ring position j mod 4096 and matches may reach into the spaces. A window
// holds a stretch of it: the places the optimal parse plans in it, the window of history before them and
// the longest match's look-ahead after them. Its places count from its first byte; a block's matches are
// found from trees of its own, so where the stretch starts changes nothing in the stream.
struct TWindow {
  std::vector<uint8_t> Bytes;
  size_t End;         // bytes of the input in Bytes
  size_t FirstBlock;  // where the first block planned in this window starts
  size_t PlanEnd;     // where the last one ends
};

struct TMatch {
  unsigned Length;
  unsigned Distance;  // 1..4096; the stream's position is Distance - 1
};

// A binary tree of the earlier places in the window, one tree per hash of three bytes, ordered by the
// bytes that follow each place, newest place at the root. Walking it for a new place both finds the
// matches and puts the place in as the new root.
struct TMatchFinder {
  const uint8_t* Bytes;
  size_t End;
  unsigned MaxDepth;
  std::vector<int32_t> Head;
  std::vector<int32_t> Sons;  // per tree slot the smaller and the larger subtree
  size_t Inserted;            // every place below it is in the trees
};

// Twice the window, so that a place and the one a full window behind it never share a slot.
constexpr unsigned TreeSlots = 2 * RingSize;
constexpr unsigned TreeMask = TreeSlots - 1;

inline unsigned HashAt(const uint8_t* P) {
  uint32_t V = (uint32_t(P[0]) << 16) | (uint32_t(P[1]) << 8) | P[2];
  return (V * 2654435761u) >> (32 - HashBits);
}

void InitFinder(TMatchFinder& Finder, const TWindow& Window, unsigned SearchDepth) {
  Finder.Bytes = Window.Bytes.data();
  Finder.End = Window.End;
  Finder.MaxDepth = SearchDepth ? SearchDepth : 1;
  Finder.Head.assign(HashSize, NoPlace);
  Finder.Sons.assign(2 * TreeSlots, NoPlace);
  Finder.Inserted = 0;
}

// Eight bytes as a number, the first byte lowest, on any byte order.
inline uint64_t EightBytes(const uint8_t* P) {
  return uint64_t(P[0]) | uint64_t(P[1]) << 8 | uint64_t(P[2]) << 16 | uint64_t(P[3]) << 24 | uint64_t(P[4]) << 32 |
         uint64_t(P[5]) << 40 | uint64_t(P[6]) << 48 | uint64_t(P[7]) << 56;
}

// The index of the lowest set bit of a non-zero value, by a de Bruijn sequence.
inline unsigned LowestBit(uint64_t Value) {
  static const uint8_t Index[64] = {0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,
                                    62, 55, 59, 36, 53, 51, 43, 22, 45, 39, 33, 30, 24, 18, 12, 5,
                                    63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21, 44, 32, 23, 11,
                                    46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
  return Index[((Value & (0 - Value)) * 0x03F79D71B4CB0A89ull) >> 58];
}

// How far A and B agree from From on, up to Limit: eight bytes at a time while they can.
inline unsigned CommonLength(const uint8_t* A, const uint8_t* B, unsigned From, unsigned Limit) {
  unsigned Length = From;
  while (Length + 8 <= Limit) {
    uint64_t Differ = EightBytes(A + Length) ^ EightBytes(B + Length);
    if (Differ) return Length + LowestBit(Differ) / 8;
    Length += 8;
  }
  while (Length < Limit && A[Length] == B[Length]) ++Length;
  return Length;
}

// Puts Place into its tree and, when Out is given, notes its matches, nearest first, each longer than the
// one before: the newest place with a given common length is met first, and the nearest place also has
// the cheapest position code. Returns the number of matches noted.
unsigned TreeStep(TMatchFinder& Finder, size_t Place, TMatch* Out) {
  size_t Left = Finder.End - Place;
  if (Left < MinMatch) return 0;
  unsigned Limit = Left < MaxMatch ? static_cast<unsigned>(Left) : MaxMatch;
  const uint8_t* Here = Finder.Bytes + Place;
  unsigned H = HashAt(Here);
  int32_t Candidate = Finder.Head[H];
  Finder.Head[H] = static_cast<int32_t>(Place);
  int32_t* Sons = Finder.Sons.data();
  int32_t* Smaller = &Sons[2 * (Place & TreeMask)];  // where the next place below Here's bytes goes
  int32_t* Larger = Smaller + 1;
  unsigned SmallerLength = 0, LargerLength = 0;
  unsigned Best = MinMatch - 1;
  unsigned Count = 0;
  for (unsigned Depth = Finder.MaxDepth;; --Depth) {
    if (Candidate == NoPlace || Place - static_cast<size_t>(Candidate) > MaxDistance || Depth == 0) {
      *Smaller = *Larger = NoPlace;
      break;
    }
    const uint8_t* There = Finder.Bytes + Candidate;
    int32_t* Pair = &Sons[2 * (static_cast<size_t>(Candidate) & TreeMask)];
    unsigned Length = CommonLength(There, Here, SmallerLength < LargerLength ? SmallerLength : LargerLength, Limit);
    if (Length > Best) {
      Best = Length;
      if (Out) Out[Count++] = {Length, static_cast<unsigned>(Place - static_cast<size_t>(Candidate))};
    }
    if (Length == Limit) {
      // The same bytes as far as they are compared: Here takes the candidate's place in the tree.
      *Smaller = Pair[0];
      *Larger = Pair[1];
      break;
    }
    if (There[Length] < Here[Length]) {
      *Smaller = Candidate;
      Smaller = &Pair[1];
      Candidate = *Smaller;
      SmallerLength = Length;
    } else {
      *Larger = Candidate;
      Larger = &Pair[0];
      Candidate = *Larger;
      LargerLength = Length;
    }
  }
  return Count;
}

// Puts every place below Limit into the trees.
void InsertUpTo(TMatchFinder& Finder, size_t Limit) {
  for (; Finder.Inserted < Limit; ++Finder.Inserted) TreeStep(Finder, Finder.Inserted, nullptr);
}

// The matches at Place (see TreeStep); Out holds room for MaxMatch entries.
unsigned FindMatches(TMatchFinder& Finder, size_t Place, TMatch* Out) {
  InsertUpTo(Finder, Place);
  unsigned Count = TreeStep(Finder, Place, Out);
  Finder.Inserted = Place + 1;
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
};

void InitCoder(TCoder& Coder, std::vector<uint8_t>& Out) {
  Coder.Tree = {Coder.FreqTable, Coder.ChildTable, Coder.ParentTable};
  InitTree(Coder.Tree);
  Coder.Writer = {&Out, 0, 0};
}

// Writes the symbol's current code, root first, then updates the tree as the decoder will. The code is
// gathered leaf first from the bit each node's place under its parent gives; it is never longer than
// MaxCodeLength bits.
void PutSymbol(TCoder& Coder, unsigned Symbol) {
  static_assert(MaxCodeLength <= 24, "a code goes out in one piece");
  const int16_t* Child = Coder.ChildTable;
  const int16_t* Parent = Coder.ParentTable;
  uint32_t Code = 0;
  unsigned Depth = 0;
  intptr_t N = Parent[LeafBase + Symbol];
  while (N != static_cast<intptr_t>(RootNode)) {
    intptr_t Up = Parent[N];
    Code |= static_cast<uint32_t>(N - Child[Up]) << Depth;
    ++Depth;
    N = Up;
  }
  PutBits(Coder.Writer, Code, Depth);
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

// The longest match at each place, or with Lazy a literal first when the next place has a longer one.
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
    if (Lazy && Match.Length < MaxMatch && Place + 1 < Window.End) {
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

// Prices are in sixteenths of a bit.
constexpr unsigned PriceScale = 16;

// What each symbol costs with the tree as it stands: the information its count carries, -log2 of its share
// of the root's count. The code length itself would be the cost of the very next symbol; the share also
// weighs where the adaptive code is heading, which plans a block better.
void SymbolPrices(const TLzhTree& Tree, uint32_t* Prices) {
  double Root = std::log2(static_cast<double>(Tree.FreqTable[RootNode]));
  for (unsigned S = 0; S < SymbolCount; ++S) {
    unsigned Leaf = static_cast<unsigned>(Tree.ParentTable[LeafBase + S]);
    double Bits = Root - std::log2(static_cast<double>(Tree.FreqTable[Leaf]));
    Prices[S] = static_cast<uint32_t>(Bits * PriceScale + 0.5);
  }
}

// The matches of every place of one block of the optimal parse, found once.
struct TGathered {
  std::vector<uint32_t> First;        // per place, its first entry in Matches; one more entry ends the last
  std::unique_ptr<TMatch[]> Matches;  // left uninitialised: only the entries in use are ever touched
};

// The cheapest way through a block at given prices.
struct TPlan {
  std::vector<uint32_t> Cost;
  std::vector<TMatch> Step;     // how each place is best reached: Length 1 is a literal
  std::vector<TMatch> Items;    // the cheapest way, in order
};

// Room for the matches of a block of Count places, obtained before any gathering so that gathering itself
// obtains no memory.
void ReserveGathered(TGathered& Gathered, unsigned Count) {
  Gathered.First.resize(Count + 1);
  Gathered.Matches.reset(new TMatch[static_cast<size_t>(Count) * MaxMatchesPerPlace]);
}

// The matches of places Place .. Place + Count - 1. A long match does not rule out a longer or nearer one
// that starts inside it, so every place is searched.
void GatherMatches(TMatchFinder& Finder, size_t Place, unsigned Count, TGathered& Gathered) {
  uint32_t* First = Gathered.First.data();
  TMatch* Matches = Gathered.Matches.get();
  uint32_t Used = 0;
  for (unsigned I = 0; I < Count; ++I) {
    First[I] = Used;
    Used += FindMatches(Finder, Place + I, Matches + Used);
  }
  First[Count] = Used;
}

// The cheapest way from the block's start to its end at the given prices. Literals reach every place, so
// there always is one; matches that would run past the end are left out.
void CheapestWay(const uint8_t* Bytes, unsigned Count, const uint32_t* Prices, const TGathered& Gathered,
                 TPlan& Plan) {
  constexpr uint32_t Unreached = 0xFFFFFFFF;
  Plan.Cost.assign(Count + 1, Unreached);
  Plan.Step.resize(Count + 1);
  Plan.Cost[0] = 0;
  uint32_t* Cost = Plan.Cost.data();
  TMatch* Step = Plan.Step.data();
  const uint32_t* First = Gathered.First.data();
  const TMatch* Matches = Gathered.Matches.get();
  for (unsigned I = 0; I < Count; ++I) {
    uint32_t Here = Cost[I];
    uint32_t Literal = Here + Prices[Bytes[I]];
    if (Literal < Cost[I + 1]) {
      Cost[I + 1] = Literal;
      Step[I + 1] = {1, 0};
    }
    // Each match tries the lengths that the shorter matches before it could not reach, up to DenseLengths
    // and then its own. A place inside a long match has that match as well, one shorter, so the lengths
    // left out seldom are the ones that would have paid.
    unsigned Length = MinMatch;
    unsigned Room = Count - I;
    uint32_t* Reached = Cost + I;
    TMatch* Via = Step + I;
    for (uint32_t M = First[I]; M < First[I + 1]; ++M) {
      const TMatch& Match = Matches[M];
      uint32_t Position = Here + PosBits(Match.Distance) * PriceScale;
      unsigned Longest = Match.Length < Room ? Match.Length : Room;
      unsigned DenseEnd = Longest < DenseLengths ? Longest : DenseLengths;
      for (; Length <= DenseEnd; ++Length) {
        uint32_t Total = Position + Prices[MatchSymbol(Length)];
        if (Total < Reached[Length]) {
          Reached[Length] = Total;
          Via[Length] = {Length, Match.Distance};
        }
      }
      if (Length <= Longest) {
        Length = Longest;
        uint32_t Total = Position + Prices[MatchSymbol(Length)];
        if (Total < Reached[Length]) {
          Reached[Length] = Total;
          Via[Length] = {Length, Match.Distance};
        }
        ++Length;
      }
    }
  }
  Plan.Items.clear();
  for (unsigned I = Count; I > 0; I -= Step[I].Length) Plan.Items.push_back(Step[I]);
  std::reverse(Plan.Items.begin(), Plan.Items.end());
}

// Prices the block with the tree at its start and writes its cheapest way.
void WriteBlock(const uint8_t* Bytes, unsigned Count, const TGathered& Gathered, TPlan& Plan, TCoder& Coder) {
  uint32_t Prices[SymbolCount];
  SymbolPrices(Coder.Tree, Prices);
  CheapestWay(Bytes, Count, Prices, Gathered, Plan);
  for (const TMatch& Item : Plan.Items) {
    if (Item.Length == 1)
      PutLiteral(Coder, *Bytes);
    else
      PutMatch(Coder, Item);
    Bytes += Item.Length;
  }
}

// Finding the matches takes more than half of the work, so it runs on other threads, a block per thread at
// a time, while this one writes the blocks in order. Each block's matches come from trees of its own that
// first take in the window before the block, so they are the same whichever thread finds them and however
// many there are: the stream does not depend on the machine.
struct TGatherPipe {
  const TWindow* Window;
  unsigned SearchDepth;
  size_t Blocks;
  std::vector<TGathered> Slots;   // block B is gathered into Slots[B % Slots.size()]
  std::vector<size_t> SlotBlock;  // the block whose matches a slot holds, once they are complete
  std::mutex Lock;
  std::condition_variable Changed;
  size_t NextBlock = 0;  // the first block no gatherer has taken
  size_t Written = 0;    // blocks written, whose slots may be reused
  bool Stop = false;     // the writer gave up; the gatherers end at once
};

constexpr size_t NoBlock = ~size_t(0);

size_t BlockStart(const TWindow& Window, size_t Block) { return Window.FirstBlock + Block * PlanBlock; }

unsigned BlockLength(const TWindow& Window, size_t Block) {
  size_t Left = Window.PlanEnd - BlockStart(Window, Block);
  return Left < PlanBlock ? static_cast<unsigned>(Left) : PlanBlock;
}

// The matches of one block from trees that hold the window before it and nothing older.
void GatherBlock(const TWindow& Window, unsigned SearchDepth, size_t Block, TMatchFinder& Finder,
                 TGathered& Gathered) {
  size_t Start = BlockStart(Window, Block);
  InitFinder(Finder, Window, SearchDepth);
  Finder.Inserted = Start > RingSize ? Start - RingSize : 0;
  GatherMatches(Finder, Start, BlockLength(Window, Block), Gathered);
}

void Gatherer(TGatherPipe& Pipe, TMatchFinder& Finder) {
  for (;;) {
    size_t Block;
    {
      std::unique_lock<std::mutex> Hold(Pipe.Lock);
      Pipe.Changed.wait(Hold, [&] {
        return Pipe.Stop || Pipe.NextBlock == Pipe.Blocks || Pipe.NextBlock < Pipe.Written + Pipe.Slots.size();
      });
      if (Pipe.Stop || Pipe.NextBlock == Pipe.Blocks) return;
      Block = Pipe.NextBlock++;
    }
    size_t Slot = Block % Pipe.Slots.size();
    GatherBlock(*Pipe.Window, Pipe.SearchDepth, Block, Finder, Pipe.Slots[Slot]);
    std::lock_guard<std::mutex> Hold(Pipe.Lock);
    Pipe.SlotBlock[Slot] = Block;
    Pipe.Changed.notify_all();
  }
}

// Stops and joins the gatherers whichever way the writer leaves.
struct TGatherers {
  TGatherPipe& Pipe;
  std::vector<std::thread> Threads;
  ~TGatherers() {
    {
      std::lock_guard<std::mutex> Hold(Pipe.Lock);
      Pipe.Stop = true;
    }
    Pipe.Changed.notify_all();
    for (std::thread& Thread : Threads) Thread.join();
  }
};

// Plans a block at a time, priced with the tree at the block's start, and writes the block's items.
void EncodeOptimal(const TWindow& Window, unsigned SearchDepth, unsigned FinderThreads, TCoder& Coder) {
  const uint8_t* Bytes = Window.Bytes.data();
  size_t Blocks = (Window.PlanEnd - Window.FirstBlock + PlanBlock - 1) / PlanBlock;
  TPlan Plan;
  if (Blocks <= 1 || FinderThreads == 0) {
    TMatchFinder Finder;
    TGathered Gathered;
    ReserveGathered(Gathered, PlanBlock);
    for (size_t B = 0; B < Blocks; ++B) {
      GatherBlock(Window, SearchDepth, B, Finder, Gathered);
      WriteBlock(Bytes + BlockStart(Window, B), BlockLength(Window, B), Gathered, Plan, Coder);
    }
    return;
  }
  unsigned Cores = std::thread::hardware_concurrency();
  unsigned Count = Cores > 1 ? Cores - 1 : 1;
  if (Count > FinderThreads) Count = FinderThreads;
  if (Count > Blocks) Count = static_cast<unsigned>(Blocks);
  TGatherPipe Pipe;
  Pipe.Window = &Window;
  Pipe.SearchDepth = SearchDepth;
  Pipe.Blocks = Blocks;
  Pipe.Slots.resize(Count + 1);
  Pipe.SlotBlock.assign(Count + 1, NoBlock);
  for (TGathered& Slot : Pipe.Slots) ReserveGathered(Slot, PlanBlock);
  // Every gatherer's trees are obtained here, so that no memory is obtained on the other threads.
  std::vector<TMatchFinder> Finders(Count);
  for (TMatchFinder& Finder : Finders) InitFinder(Finder, Window, SearchDepth);
  TGatherers Gatherers = {Pipe, {}};
  for (TMatchFinder& Finder : Finders)
    Gatherers.Threads.emplace_back(Gatherer, std::ref(Pipe), std::ref(Finder));
  for (size_t B = 0; B < Blocks; ++B) {
    size_t Slot = B % Pipe.Slots.size();
    {
      std::unique_lock<std::mutex> Hold(Pipe.Lock);
      Pipe.Changed.wait(Hold, [&] { return Pipe.SlotBlock[Slot] == B; });
    }
    WriteBlock(Bytes + BlockStart(Window, B), BlockLength(Window, B), Pipe.Slots[Slot], Plan, Coder);
    std::lock_guard<std::mutex> Hold(Pipe.Lock);
    Pipe.Written = B + 1;
    Pipe.Changed.notify_all();
  }
}

}  // namespace

namespace {

// The optimal parse plans this many blocks of one window before it moves on: a few MB of input and of
// stream at a time, whatever the input's size.
constexpr size_t WindowBlocks = 256;

// Reads into Bytes from its current end until it holds Want bytes or the input ends; false at the end.
bool FillWindow(std::vector<uint8_t>& Bytes, size_t Want, TLzhRead Read, void* In, size_t& Total) {
  while (Bytes.size() < Want) {
    size_t Had = Bytes.size();
    Bytes.resize(Want);
    size_t Got = Read(In, Bytes.data() + Had, Want - Had);
    Bytes.resize(Had + Got);
    Total += Got;
    if (Total > MaxInput) throw ElzhException(TooLargeText, RaiseAddress());
    if (Got == 0) return false;
  }
  return true;
}

// Hands out what the coder has written so far; the bits of an unfinished byte stay with it.
void HandOut(std::vector<uint8_t>& Out, TLzhWrite Write, void* Sink) {
  if (!Out.empty()) Write(Sink, Out.data(), Out.size());
  Out.clear();
}

// The optimal parse a window at a time: each window holds its planned places, RingSize bytes before them
// (the spaces at the start) and MaxMatch after them, so every block sees the same bytes as it would in one
// window over the whole input.
void EncodeOptimalStream(TLzhRead Read, void* In, TLzhWrite Write, void* Sink, const TLzhEncodeOptions& Options,
                         TCoder& Coder, std::vector<uint8_t>& Out) {
  TWindow Window;
  Window.Bytes.assign(FirstWritePos, RingFill);
  size_t Base = 0;   // the input place of Window.Bytes[0]
  size_t Total = 0;
  bool More = true;
  for (size_t Start = FirstWritePos;;) {
    const size_t Planned = WindowBlocks * PlanBlock;
    if (More) More = FillWindow(Window.Bytes, Start - Base + Planned + MaxMatch, Read, In, Total);
    Window.End = Window.Bytes.size();
    Window.FirstBlock = Start - Base;
    Window.PlanEnd = std::min(Window.FirstBlock + Planned, Window.End);
    if (Window.PlanEnd <= Window.FirstBlock) return;
    EncodeOptimal(Window, Options.SearchDepth, Options.FinderThreads, Coder);
    HandOut(Out, Write, Sink);
    Start = Base + Window.PlanEnd;
    if (!More && Window.PlanEnd == Window.End) return;
    // The next window keeps the RingSize bytes before its first block.
    const size_t Keep = Start - RingSize - Base;
    Window.Bytes.erase(Window.Bytes.begin(), Window.Bytes.begin() + static_cast<std::ptrdiff_t>(Keep));
    Base += Keep;
  }
}

struct TMemoryInput {
  const uint8_t* Data;
  size_t Left;
};

size_t ReadMemory(void* Context, uint8_t* Buffer, size_t Count) {
  TMemoryInput& Input = *static_cast<TMemoryInput*>(Context);
  size_t Take = std::min(Count, Input.Left);
  if (Take) std::memcpy(Buffer, Input.Data, Take);
  Input.Data += Take;
  Input.Left -= Take;
  return Take;
}

void AppendToVector(void* Context, const uint8_t* Bytes, size_t Count) {
  std::vector<uint8_t>& Stream = *static_cast<std::vector<uint8_t>*>(Context);
  Stream.insert(Stream.end(), Bytes, Bytes + Count);
}

}  // namespace

void LzhEncodeStream(TLzhRead Read, void* In, TLzhWrite Write, void* Sink, const TLzhEncodeOptions& Options) {
  std::vector<uint8_t> Out;
  std::unique_ptr<TCoder> Coder(new TCoder);
  InitCoder(*Coder, Out);
  if (Options.Parse == LzhParseOptimal) {
    Out.reserve(WindowBlocks * PlanBlock + 64);
    EncodeOptimalStream(Read, In, Write, Sink, Options, *Coder, Out);
  } else {
    // Greedy and lazy walk one finder over the whole input: it is read whole.
    TWindow Window;
    Window.Bytes.assign(FirstWritePos, RingFill);
    size_t Total = 0;
    while (FillWindow(Window.Bytes, Window.Bytes.size() + (size_t(1) << 20), Read, In, Total)) {
    }
    Window.End = Window.Bytes.size();
    Window.FirstBlock = FirstWritePos;
    Window.PlanEnd = Window.End;
    TMatchFinder Finder;
    InitFinder(Finder, Window, Options.SearchDepth);
    EncodeGreedy(Window, Finder, *Coder, Options.Parse == LzhParseLazy);
  }
  FlushBits(Coder->Writer);
  HandOut(Out, Write, Sink);
}

std::vector<uint8_t> LzhEncode(const uint8_t* Data, size_t Size, const TLzhEncodeOptions& Options) {
  if (Size > MaxInput) throw ElzhException(TooLargeText, RaiseAddress());
  std::vector<uint8_t> Stream;
  Stream.reserve(Size / 2 + 64);
  TMemoryInput Input = {Data, Size};
  LzhEncodeStream(ReadMemory, &Input, AppendToVector, &Stream, Options);
  if (Options.Verify) {
    std::vector<uint8_t> Decoded = LzhDecodeMemory(Stream.data(), Stream.size(), static_cast<int32_t>(Size));
    if (Decoded.size() < Size || !std::equal(Data, Data + Size, Decoded.begin()))
      throw ElzhException(VerifyText, RaiseAddress());
  }
  return Stream;
}
