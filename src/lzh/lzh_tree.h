// The adaptive Huffman tree that the decoder and the encoder keep in step: the starting tree, the walk down
// from the root, the update after every symbol (with the exchange that keeps the counts in order) and the
// rebuild at the root's limit.
#pragma once
#include <cstdint>
#include <type_traits>
#include "lzh/lzh_format.h"

// The three tables of the tree; whoever owns the tree obtains them.
// FreqTable: NodeCount + 1 counts, non-decreasing by index, the last one the sentinel.
// ChildTable: per node its first child (the second is next to it), or LeafBase + symbol for a leaf.
// ParentTable: per node its parent (the root's holds 0), then per symbol the node of its leaf.
struct TLzhTree {
  uint16_t* FreqTable;
  int16_t* ChildTable;
  int16_t* ParentTable;
};

void InitTree(const TLzhTree& Tree);
void RebuildTree(const TLzhTree& Tree);

// Walks from the root to a leaf along the bits of Code, most significant first, shifting them out, and
// returns the leaf's symbol. Code holds at least as many bits as the leaf is deep.
template <typename TCode>
inline unsigned WalkToLeaf(const int16_t* Child, TCode& Code) {
  static_assert(sizeof(TCode) <= sizeof(uintptr_t), "the code is shifted in a register");
  typedef std::make_signed_t<TCode> TSigned;
  // Each level waits for the load before it. The bit picks the first or the second child's column for
  // the next level while that load is under way, so that it is no step in the chain of loads.
  const int16_t* const Second = Child + 1;
  uintptr_t N = static_cast<uintptr_t>(Child[RootNode]);
  const int16_t* Column = static_cast<TSigned>(Code) < 0 ? Second : Child;
  do {
    Code <<= 1;
    N = static_cast<uintptr_t>(Column[N]);
    Column = static_cast<TSigned>(Code) < 0 ? Second : Child;
  } while (N < LeafBase);
  return static_cast<unsigned>(N - LeafBase);
}

// Exchanges node N, whose count K equals the next one's, with L, the last node of the run of counts K:
// L takes the new count K + 1 while N keeps K, which is what exchanging the two counts would leave, and
// the two exchange their children. Returns L. It starts afresh from N and reads L's count again rather
// than taking K + 1, so that the count loop around it keeps none of its values for it.
inline intptr_t ExchangeWithRunEnd(const TLzhTree& Tree, intptr_t N, unsigned K) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Parent = Tree.ParentTable;
  // Such runs are short, and stepping through them is cheaper than halving; the sentinel ends them.
  intptr_t L = N;
  do ++L; while (Freq[L + 1] == K);
  ++Freq[L];
  int16_t* Child = Tree.ChildTable;
  intptr_t A = Child[N];
  Parent[A] = static_cast<int16_t>(L);
  if (A < static_cast<intptr_t>(LeafBase)) Parent[A + 1] = static_cast<int16_t>(L);
  intptr_t B = Child[L];
  Child[L] = static_cast<int16_t>(A);
  Parent[B] = static_cast<int16_t>(N);
  if (B < static_cast<intptr_t>(LeafBase)) Parent[B + 1] = static_cast<int16_t>(N);
  Child[N] = static_cast<int16_t>(B);
  return L;
}

// The count loop climbs on a byte offset, the same for the counts and the parents: the compilers then
// address both tables with it as it is, where an index takes one more register for its double, which
// the 32-bit build has none left for.
inline uintptr_t ByteOffset(intptr_t Node) { return static_cast<uintptr_t>(Node) * sizeof(uint16_t); }
template <typename T>
inline T& EntryAt(T* Table, uintptr_t Offset) {
  return *reinterpret_cast<T*>(reinterpret_cast<char*>(Table) + Offset);
}

// Counts the symbol's leaf and every node above it. The order is tested before each count: it breaks
// where the next count equals the node's own.
inline void UpdateTree(const TLzhTree& Tree, unsigned Symbol) {
  if (Tree.FreqTable[RootNode] == RebuildCount) {
    // A copy goes to the rebuild, so that the caller's record, whose address never leaves it, can stay
    // in registers across the calls.
    const TLzhTree Tables = Tree;
    RebuildTree(Tables);
  }
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Parent = Tree.ParentTable;
  uintptr_t At = ByteOffset(Parent[LeafBase + Symbol]);
  do {
    unsigned K = EntryAt(Freq, At);
    if (EntryAt(Freq, At + sizeof(uint16_t)) != K) {
      EntryAt(Freq, At) = static_cast<uint16_t>(K + 1);
    } else {
      At = ByteOffset(ExchangeWithRunEnd(Tree, static_cast<intptr_t>(At / sizeof(uint16_t)), K));
    }
    At = ByteOffset(EntryAt(Parent, At));  // up to the parent, until the root's 0
  } while (At != 0);
}
