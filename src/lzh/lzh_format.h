// The numbers of the LZH stream that the decoder and the encoder share: the ring, the match lengths, the
// adaptive tree's layout and the fixed prefix code of the upper six position bits.
#pragma once
#include <cstdint>

constexpr unsigned RingSize = 4096;        // positions 0..4095, arithmetic modulo 4096
constexpr unsigned RingMask = RingSize - 1;
constexpr unsigned MaxMatch = 60;
constexpr unsigned MatchThreshold = 2;      // a match is at least MatchThreshold + 1 bytes
constexpr unsigned MinMatch = MatchThreshold + 1;
constexpr unsigned LiteralCount = 256;
constexpr unsigned SymbolCount = LiteralCount + MaxMatch - MatchThreshold;  // 314
constexpr unsigned NodeCount = 2 * SymbolCount - 1;                        // 627, also the leaf marker base
constexpr unsigned LeafBase = NodeCount;
constexpr unsigned RootNode = NodeCount - 1;
constexpr unsigned ParentTableSize = NodeCount + SymbolCount;  // nodes, then the leaf of each symbol
constexpr uint16_t RebuildCount = 0x8000;  // the root's count that triggers a rebuild
constexpr uint16_t FreqSentinel = 0xFFFF;   // FreqTable[NodeCount] ends every search
constexpr unsigned FirstWritePos = RingSize - MaxMatch;  // 4036; positions below it start as spaces
constexpr uint8_t RingFill = 0x20;
constexpr unsigned PosLowBits = 6;  // the lower position bits follow the prefix code as they are

// The symbol of a match of Length bytes, and back.
constexpr unsigned MatchSymbol(unsigned Length) { return LiteralCount - MinMatch + Length; }
constexpr unsigned MatchLength(unsigned Symbol) { return Symbol + MinMatch - LiteralCount; }

// Indexed by the next 8 stream bits: the upper 6 position bits whose prefix code begins them, and the
// length of that code (3..8).
struct TPosCodeTables {
  uint8_t Code[256];
  uint8_t Len[256];
};

// The canonical code: per length, how many of the 64 values of u carry a code of that length.
constexpr TPosCodeTables MakePosCodeTables() {
  constexpr unsigned CodesOfLength[9] = {0, 0, 0, 1, 3, 8, 12, 24, 16};
  TPosCodeTables Tables{};
  unsigned Index = 0, U = 0;
  for (unsigned Len = 3; Len <= 8; ++Len) {
    for (unsigned N = 0; N < CodesOfLength[Len]; ++N, ++U) {
      for (unsigned E = 0; E < (1u << (8 - Len)); ++E, ++Index) {
        Tables.Code[Index] = static_cast<uint8_t>(U);
        Tables.Len[Index] = static_cast<uint8_t>(Len);
      }
    }
  }
  return Tables;
}

inline constexpr TPosCodeTables PosCodeTables = MakePosCodeTables();

// A last match is emitted whole: a decode may hand out up to this many bytes past its expected size.
constexpr unsigned MaxMatchOverrun = MaxMatch - 1;

// The longest code the tree can give. The tree keeps its counts in order with siblings side by side, so it
// is a Huffman tree for its counts, and a leaf d levels down needs a root count of at least the Fibonacci
// number F(d + 2). The root never exceeds RebuildCount, which bounds d.
constexpr unsigned LongestCode() {
  unsigned long Low = 1, High = 2;  // F(Depth + 2) and F(Depth + 3)
  unsigned Depth = 0;
  while (High <= RebuildCount) {
    unsigned long Next = Low + High;
    Low = High;
    High = Next;
    ++Depth;
  }
  return Depth;
}
constexpr unsigned MaxCodeLength = LongestCode();
static_assert(MaxCodeLength == 21, "a root count of 0x8000 allows codes of 21 bits at most");
