// The decoder's floor: the parts of its work that no bit reader, ring or loop around them can avoid.
#include "decode_floor.h"
#include "lzh/lzh_format.h"
#include "lzh/lzh_tree.h"

namespace {

struct TTreeTables {
  uint16_t Freq[NodeCount + 1];
  int16_t Child[NodeCount];
  int16_t Parent[ParentTableSize];
  TLzhTree Tree() { return {Freq, Child, Parent}; }
};

// Most significant bit first; zero bits past the end, as the decoder reads them.
struct TPlainBits {
  const std::vector<uint8_t>& Stream;
  size_t Bit;
  unsigned Take() {
    size_t Byte = Bit >> 3;
    unsigned Value = Byte < Stream.size() ? (Stream[Byte] >> (7 - (Bit & 7))) & 1 : 0;
    ++Bit;
    return Value;
  }
};

}  // namespace

std::vector<TSymbolCode> RecordSymbolCodes(const std::vector<uint8_t>& Stream, size_t ExpectedSize) {
  TTreeTables Tables;
  TLzhTree Tree = Tables.Tree();
  InitTree(Tree);
  TPlainBits Bits = {Stream, 0};
  std::vector<TSymbolCode> Codes;
  for (size_t Produced = 0; Produced < ExpectedSize;) {
    uintptr_t Code = 0;
    unsigned Length = 0;
    int N = Tables.Child[RootNode];
    while (N < static_cast<int>(LeafBase)) {
      unsigned B = Bits.Take();
      Code |= static_cast<uintptr_t>(B) << (sizeof Code * 8 - 1 - Length++);
      N = Tables.Child[N + B];
    }
    unsigned Symbol = static_cast<unsigned>(N) - LeafBase;
    Codes.push_back({Code, static_cast<uint16_t>(Symbol)});
    UpdateTree(Tree, Symbol);
    if (Symbol < LiteralCount) {
      ++Produced;
      continue;
    }
    unsigned First = 0;
    for (int I = 0; I < 8; ++I) First = First << 1 | Bits.Take();
    Bits.Bit += PosCodeTables.Len[First] - 2;
    Produced += MatchLength(Symbol);
  }
  return Codes;
}

bool WalkAndUpdate(const std::vector<TSymbolCode>& Codes) {
  TTreeTables Tables;
  TLzhTree Tree = Tables.Tree();
  InitTree(Tree);
  bool Same = true;
  for (const TSymbolCode& Item : Codes) {
    // The decoder's own walk.
    uintptr_t Code = Item.Code;
    unsigned Symbol = WalkToLeaf(Tables.Child, Code);
    Same &= Symbol == Item.Symbol;
    UpdateTree(Tree, Symbol);
  }
  return Same;
}

void CallEveryByte(TByteSource Source, size_t InputBytes, TByteSink Sink, size_t OutputBytes) {
  TByteSource volatile HiddenSource = Source;
  TByteSink volatile HiddenSink = Sink;
  uint8_t Ring[RingSize] = {};
  uint16_t Done = 0;
  for (size_t I = 0; I < InputBytes; ++I) {
    uint8_t Byte;
    HiddenSource(&Byte, 1, Done);
    Ring[I & RingMask] = Byte;
  }
  for (size_t I = 0; I < OutputBytes; ++I) {
    uint8_t Byte = Ring[(I - 1000) & RingMask];  // far enough back that no copy waits for the one before
    Ring[I & RingMask] = Byte;
    HiddenSink(&Byte, 1, Done);
  }
}
