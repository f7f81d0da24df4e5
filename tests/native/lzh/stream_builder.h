// Writes LZH streams item by item for the tests: literals and matches with their codes taken from a tree
// run alongside, and positions coded from the prefix table as the stream's description gives it.
#pragma once
#include <cstdint>
#include <vector>
#include "lzh/lzh_tree.h"

struct TStreamBuilder {
  uint16_t FreqTable[NodeCount + 1];
  int16_t ChildTable[NodeCount];
  int16_t ParentTable[ParentTableSize];
  TLzhTree Tree;
  std::vector<uint8_t> Bytes;
  unsigned BitsInLast;
  unsigned Symbols;
};

void BuilderStart(TStreamBuilder& Builder);
void BuilderBits(TStreamBuilder& Builder, uint32_t Value, unsigned Count);
// The length of Symbol's code in the builder's tree as it stands.
unsigned BuilderCodeLength(const TStreamBuilder& Builder, unsigned Symbol);
void BuilderLiteral(TStreamBuilder& Builder, uint8_t Byte);
// Position counts back from the next write position: 0 repeats the byte written last.
void BuilderMatch(TStreamBuilder& Builder, unsigned Length, unsigned Position);
