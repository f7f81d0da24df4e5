// The tests' stream writer. Its position code is built from the per-length table of codes (the first code
// of each length follows on from the last of the one before), not from the decoder's lookup tables.
#include "stream_builder.h"

namespace {

// The number of position prefixes of each code length, 3 to 8.
const unsigned PrefixesOfLength[9] = {0, 0, 0, 1, 3, 8, 12, 24, 16};

void PositionPrefix(unsigned Upper, uint32_t& Code, unsigned& Length) {
  uint32_t Next = 0;
  unsigned U = 0;
  for (unsigned L = 3; L <= 8; ++L) {
    if (L > 3) Next <<= 1;
    for (unsigned N = 0; N < PrefixesOfLength[L]; ++N, ++U, ++Next) {
      if (U == Upper) {
        Code = Next;
        Length = L;
        return;
      }
    }
  }
}

void PutSymbol(TStreamBuilder& Builder, unsigned Symbol) {
  std::vector<unsigned> Path;
  int N = Builder.ParentTable[LeafBase + Symbol];
  while (N != static_cast<int>(RootNode)) {
    int Up = Builder.ParentTable[N];
    Path.push_back(static_cast<unsigned>(N - Builder.ChildTable[Up]));
    N = Up;
  }
  for (auto Bit = Path.rbegin(); Bit != Path.rend(); ++Bit) BuilderBits(Builder, *Bit, 1);
  UpdateTree(Builder.Tree, Symbol);
  ++Builder.Symbols;
}

}  // namespace

void BuilderStart(TStreamBuilder& Builder) {
  Builder.Tree = {Builder.FreqTable, Builder.ChildTable, Builder.ParentTable};
  InitTree(Builder.Tree);
  Builder.Bytes.clear();
  Builder.BitsInLast = 8;
  Builder.Symbols = 0;
}

void BuilderBits(TStreamBuilder& Builder, uint32_t Value, unsigned Count) {
  for (unsigned I = Count; I-- > 0;) {
    if (Builder.BitsInLast == 8) {
      Builder.Bytes.push_back(0);
      Builder.BitsInLast = 0;
    }
    if ((Value >> I) & 1) Builder.Bytes.back() |= static_cast<uint8_t>(0x80 >> Builder.BitsInLast);
    ++Builder.BitsInLast;
  }
}

unsigned BuilderCodeLength(const TStreamBuilder& Builder, unsigned Symbol) {
  unsigned Length = 0;
  for (int N = Builder.ParentTable[LeafBase + Symbol]; N != static_cast<int>(RootNode); N = Builder.ParentTable[N])
    ++Length;
  return Length;
}

void BuilderLiteral(TStreamBuilder& Builder, uint8_t Byte) { PutSymbol(Builder, Byte); }

void BuilderMatch(TStreamBuilder& Builder, unsigned Length, unsigned Position) {
  PutSymbol(Builder, 253 + Length);
  uint32_t Code;
  unsigned CodeLength;
  PositionPrefix(Position >> 6, Code, CodeLength);
  BuilderBits(Builder, Code, CodeLength);
  BuilderBits(Builder, Position & 63, 6);
}
