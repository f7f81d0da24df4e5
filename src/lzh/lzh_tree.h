// The adaptive Huffman tree that the decoder and the encoder keep in step: the starting tree, the update
// after every symbol (with the exchange that keeps the counts in order) and the rebuild at the root's limit.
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

// The counts are sorted, so the last node below K after First is found by galloping and halving instead of
// stepping one by one; the result is the same node the step-by-step search ends on.
inline unsigned LastNodeBelow(const uint16_t* Freq, unsigned First, unsigned K) {
  unsigned Low = First;  // Freq[Low] < K is known
  if (Freq[Low + 1] >= K) return Low;
  unsigned Step = 2;
  unsigned High = Low + Step;
  while (High < NodeCount && Freq[High] < K) {
    Low = High;
    Step <<= 1;
    High = Low + Step;
  }
  if (High > NodeCount) High = NodeCount;  // the sentinel is never below K
  while (High - Low > 1) {
    unsigned Mid = (Low + High) / 2;
    if (Freq[Mid] < K)
      Low = Mid;
    else
      High = Mid;
  }
  return Low;
}

inline void UpdateTree(const TLzhTree& Tree, unsigned Symbol) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Child = Tree.ChildTable;
  int16_t* Parent = Tree.ParentTable;
  if (Freq[RootNode] == RebuildCount) RebuildTree(Tree);
  unsigned N = static_cast<unsigned>(Parent[LeafBase + Symbol]);
  do {
    unsigned K = ++Freq[N];
    if (Freq[N + 1] < K) {
      unsigned L = LastNodeBelow(Freq, N + 1, K);
      Freq[N] = Freq[L];
      Freq[L] = static_cast<uint16_t>(K);
      int A = Child[N];
      Parent[A] = static_cast<int16_t>(L);
      if (A < static_cast<int>(LeafBase)) Parent[A + 1] = static_cast<int16_t>(L);
      int B = Child[L];
      Child[L] = static_cast<int16_t>(A);
      Parent[B] = static_cast<int16_t>(N);
      if (B < static_cast<int>(LeafBase)) Parent[B + 1] = static_cast<int16_t>(N);
      Child[N] = static_cast<int16_t>(B);
      N = L;
    }
    N = static_cast<unsigned>(Parent[N]);
  } while (N != 0);
}
