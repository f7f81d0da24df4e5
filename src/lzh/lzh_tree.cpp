// The adaptive tree's starting state and its rebuild; the update is inline in lzh_tree.h because both
// codecs run it once per symbol.
#include "lzh/lzh_tree.h"
#include <cstring>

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
  // The leaves, in their order, with their counts halved rounding up.
  unsigned J = 0;
  for (unsigned I = 0; I < NodeCount; ++I) {
    if (Child[I] >= static_cast<int>(LeafBase)) {
      Freq[J] = static_cast<uint16_t>((Freq[I] + 1u) / 2);
      Child[J] = Child[I];
      ++J;
    }
  }
  // Join pairs; each new node goes after every node whose count is not above its own.
  unsigned I = 0;
  for (J = SymbolCount; J < NodeCount; ++J, I += 2) {
    unsigned F = Freq[I] + Freq[I + 1];
    unsigned K = J - 1;
    while (F < Freq[K]) --K;
    ++K;
    std::memmove(&Freq[K + 1], &Freq[K], (J - K) * sizeof Freq[0]);
    std::memmove(&Child[K + 1], &Child[K], (J - K) * sizeof Child[0]);
    Freq[K] = static_cast<uint16_t>(F);
    Child[K] = static_cast<int16_t>(I);
  }
  for (I = 0; I < NodeCount; ++I) {
    int C = Child[I];
    Parent[C] = static_cast<int16_t>(I);
    if (C < static_cast<int>(LeafBase)) Parent[C + 1] = static_cast<int16_t>(I);
  }
}
