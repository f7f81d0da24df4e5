// The adaptive tree's starting state and its rebuild; the update is inline in lzh_tree.h because both
// codecs run it once per symbol.
#include "lzh/lzh_tree.h"

void InitTree(const TLzhTree& Tree) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Child = Tree.ChildTable;
  int16_t* Parent = Tree.ParentTable;
  for (unsigned S = 0; S < SymbolCount; ++S) {
    Freq[S] = 1;
    Child[S] = static_cast<int16_t>(LeafBase + S);
    Parent[LeafBase + S] = static_cast<int16_t>(S);
  }
  unsigned I = 0;
  for (unsigned J = SymbolCount; J < NodeCount; ++J, I += 2) {
    Freq[J] = static_cast<uint16_t>(Freq[I] + Freq[I + 1]);
    Child[J] = static_cast<int16_t>(I);
    Parent[I] = Parent[I + 1] = static_cast<int16_t>(J);
  }
  Freq[NodeCount] = FreqSentinel;
  Parent[RootNode] = 0;
}

void RebuildTree(const TLzhTree& Tree) {
  uint16_t* Freq = Tree.FreqTable;
  int16_t* Child = Tree.ChildTable;
  int16_t* Parent = Tree.ParentTable;
  // The leaves, in their order, with their counts halved rounding up; their counts stay in order.
  uint16_t LeafFreq[SymbolCount];
  int16_t LeafChild[SymbolCount];
  unsigned Leaves = 0;
  for (unsigned I = 0; I < NodeCount; ++I) {
    if (Child[I] >= static_cast<int>(LeafBase)) {
      LeafFreq[Leaves] = static_cast<uint16_t>((Freq[I] + 1u) / 2);
      LeafChild[Leaves] = Child[I];
      ++Leaves;
    }
  }
  // Pairs are joined from the bottom, each new node placed after every node whose count is not above its
  // own. The joined counts never decrease and no node is placed below a pair already joined, so the table
  // is the merge of the leaves and the joined nodes in their order, a leaf first on equal counts: one pass
  // gives what inserting each joined node and moving the rest up would.
  unsigned Leaf = 0, Pair = 0;
  for (unsigned J = 0; J < NodeCount; ++J) {
    bool Joinable = 2 * Pair + 1 < J;
    unsigned F = Joinable ? Freq[2 * Pair] + Freq[2 * Pair + 1] : 0;
    if (Joinable && (Leaf == SymbolCount || F < LeafFreq[Leaf])) {
      Freq[J] = static_cast<uint16_t>(F);
      Child[J] = static_cast<int16_t>(2 * Pair);
      ++Pair;
    } else {
      Freq[J] = LeafFreq[Leaf];
      Child[J] = LeafChild[Leaf];
      ++Leaf;
    }
  }
  for (unsigned I = 0; I < NodeCount; ++I) {
    int C = Child[I];
    Parent[C] = static_cast<int16_t>(I);
    if (C < static_cast<int>(LeafBase)) Parent[C + 1] = static_cast<int16_t>(I);
  }
}
