// The adaptive Huffman tree that the decoder and the encoder keep in step: the starting tree, the walk down
// from the root, the update after every symbol (with the exchange that keeps the counts in order) and the
// rebuild at the root's limit.
#pragma once
#include <cstdint>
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
  uintptr_t N = static_cast<uintptr_t>(Child[RootNode]);
  do {
    N = static_cast<uintptr_t>(Child[N + (Code >> (sizeof(TCode) * 8 - 1))]);
    Code <<= 1;
  } while (N < LeafBase);
  return static_cast<unsigned>(N - LeafBase);
}

// The exchange of node N with the last node whose count is below K, the new count of N: the counts of
// the run that N heads are all one less than K.
inline intptr_t ExchangeNodes(const TLzhTree& Tree, intptr_t N, unsigned K) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Child = Tree.ChildTable;
  int16_t* Parent = Tree.ParentTable;
  // Such runs are short, and stepping through them is cheaper than halving.
  intptr_t L = N + 1;
  while (Freq[L + 1] < K) ++L;
  Freq[N] = Freq[L];
  Freq[L] = static_cast<uint16_t>(K);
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

// Counts node N and every node above it; indices are kept pointer-wide so the walk needs no widening.
inline void CountUpFrom(const TLzhTree& Tree, intptr_t N) {
  uint16_t* Freq = Tree.FreqTable;
  const int16_t* Parent = Tree.ParentTable;
  do {
    uint16_t* Count = Freq + N;
    unsigned K = static_cast<uint16_t>(*Count + 1);
    *Count = static_cast<uint16_t>(K);
    if (Count[1] < K) N = ExchangeNodes(Tree, N, K);
    N = Parent[N];
  } while (N != 0);
}

inline void UpdateTree(const TLzhTree& Tree, unsigned Symbol) {
  if (Tree.FreqTable[RootNode] == RebuildCount) {
    // A copy goes to the rebuild, so that the caller's record, whose address never leaves it, can stay
    // in registers across the calls.
    const TLzhTree Tables = Tree;
    RebuildTree(Tables);
  }
  CountUpFrom(Tree, Tree.ParentTable[LeafBase + Symbol]);
}
