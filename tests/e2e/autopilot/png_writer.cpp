// PNG encoder for screenshots: zlib stream with one fixed-Huffman deflate block whose only matches are
// runs (distance 1), CRC-32 per chunk, Adler-32 over the filtered rows.
#include "png_writer.h"

#include <cstdio>

namespace {

// Deflate cannot encode a match outside 3 to 258 bytes, so Deflate writes shorter repeats as
// literals and cuts longer ones into several matches.
const int MinMatch = 3;
const int MaxMatch = 258;
const uint8_t SubFilter = 1;

// Deflate length codes 257..285: the smallest length of each and its number of extra bits.
const uint16_t LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
// Parallel to LengthBase: the entry at the same index says how many raw bits follow the symbol to
// hold the distance from that base.
const uint8_t LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Bits collects output from its lowest bit upwards. PutBits drains whole bytes, so fewer than 8
// bits are pending between calls.
struct TBitWriter {
  std::vector<uint8_t>* Out;
  uint32_t Bits;
  int Count;
};

// Value must have no bits set above Count, as they would spill into whatever is written next.
// Plain numbers go in least significant bit first; Huffman codes must go through PutCode.
void PutBits(TBitWriter& Writer, uint32_t Value, int Count) {
  Writer.Bits |= Value << Writer.Count;
  Writer.Count += Count;
  while (Writer.Count >= 8) {
    Writer.Out->push_back(static_cast<uint8_t>(Writer.Bits));
    Writer.Bits >>= 8;
    Writer.Count -= 8;
  }
}

// Huffman codes go into the stream most significant bit first.
void PutCode(TBitWriter& Writer, uint32_t Code, int Length) {
  // PutBits sends the low bit first, so the code is mirrored beforehand: the 8-bit code 0x30
  // (00110000) is handed on as 0x0C (00001100).
  uint32_t Reversed = 0;
  for (int I = 0; I < Length; ++I) Reversed |= ((Code >> I) & 1u) << (Length - 1 - I);
  PutBits(Writer, Reversed, Length);
}

// The fixed literal/length code of deflate.
void PutSymbol(TBitWriter& Writer, int Symbol) {
  if (Symbol < 144)
    PutCode(Writer, 0x30 + Symbol, 8);
  else if (Symbol < 256)
    PutCode(Writer, 0x190 + (Symbol - 144), 9);
  else if (Symbol < 280)
    PutCode(Writer, Symbol - 256, 7);
  else
    PutCode(Writer, 0xC0 + (Symbol - 280), 8);
}

// Length must be 3 to 258. The search runs down from the top, so 258 gets its own symbol without
// extra bits. Length 20 stops at base 19 (index 12): symbol 269, then the value 1 in 2 extra bits.
void PutRun(TBitWriter& Writer, int Length) {
  int Code = 28;
  while (LengthBase[Code] > Length) --Code;
  PutSymbol(Writer, 257 + Code);
  PutBits(Writer, Length - LengthBase[Code], LengthExtra[Code]);
  PutCode(Writer, 0, 5);  // distance code 0: distance 1, no extra bits
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& Data) {
  std::vector<uint8_t> Out;
  TBitWriter Writer = {&Out, 0, 0};
  PutBits(Writer, 1, 1);  // last block
  PutBits(Writer, 1, 2);  // fixed Huffman codes
  size_t I = 0;
  while (I < Data.size()) {
    PutSymbol(Writer, Data[I]);
    // Run counts only the repeats after the byte just written as a literal; a match at distance 1
    // copies that byte, so it has to be in the stream first.
    size_t Run = 0;
    while (I + 1 + Run < Data.size() && Data[I + 1 + Run] == Data[I]) ++Run;
    ++I;
    while (Run >= static_cast<size_t>(MinMatch)) {
      int Length = Run > static_cast<size_t>(MaxMatch) ? MaxMatch : static_cast<int>(Run);
      // Leave no tail shorter than a match behind a long run.
      if (Run - Length > 0 && Run - Length < static_cast<size_t>(MinMatch)) Length -= MinMatch;
      // For 261 equal bytes, one goes out as a literal and Run is 260. A match of 258 would leave
      // 2, so 255 is written, and the remaining 5 form a second match.
      PutRun(Writer, Length);
      I += Length;
      Run -= Length;
    }
    for (; Run > 0; --Run) PutSymbol(Writer, Data[I++]);
  }
  PutSymbol(Writer, 256);
  // The last partial byte is padded with zero bits, because PutBits shifts zeros in from above.
  if (Writer.Count > 0) Out.push_back(static_cast<uint8_t>(Writer.Bits));
  return Out;
}

uint32_t Adler32(const std::vector<uint8_t>& Data) {
  uint32_t A = 1, B = 0;
  for (uint8_t Byte : Data) {
    // Reducing at every byte keeps both sums below 65536, so each fits its 16-bit half of the
    // result.
    A = (A + Byte) % 65521;
    B = (B + A) % 65521;
  }
  return (B << 16) | A;
}

uint32_t Crc32(const uint8_t* Data, size_t Size) {
  static uint32_t Table[256];
  // The table is filled on the first call. Entry 0 is zero even in a filled table, so entry 1 is
  // the one tested.
  if (Table[1] == 0)
    for (uint32_t N = 0; N < 256; ++N) {
      uint32_t C = N;
      for (int K = 0; K < 8; ++K) C = (C & 1) ? 0xEDB88320u ^ (C >> 1) : C >> 1;
      Table[N] = C;
    }
  uint32_t Crc = 0xFFFFFFFFu;
  for (size_t I = 0; I < Size; ++I) Crc = Table[(Crc ^ Data[I]) & 0xFF] ^ (Crc >> 8);
  return Crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<uint8_t>& Out, uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<uint8_t>(Value >> Shift));
}

void PutChunk(std::vector<uint8_t>& Out, const char* Type, const std::vector<uint8_t>& Body) {
  PutBigEndian(Out, static_cast<uint32_t>(Body.size()));
  // The length field counts the body alone, while the CRC covers type and body, so Start is taken
  // after the length has been written.
  size_t Start = Out.size();
  Out.insert(Out.end(), Type, Type + 4);
  Out.insert(Out.end(), Body.begin(), Body.end());
  PutBigEndian(Out, Crc32(&Out[Start], Out.size() - Start));
}

}  // namespace

std::vector<uint8_t> EncodePng(int Width, int Height, const std::vector<uint8_t>& Rgb) {
  const size_t Stride = static_cast<size_t>(Width) * 3;
  std::vector<uint8_t> Filtered;
  Filtered.reserve((Stride + 1) * Height);
  for (int Y = 0; Y < Height; ++Y) {
    const uint8_t* Row = &Rgb[Y * Stride];
    Filtered.push_back(SubFilter);
    // Each byte is stored as its difference from the same colour of the pixel to the left, modulo
    // 256: 10 after 250 becomes 16. The first pixel has no left neighbour and is kept as is. A row
    // of one colour turns into zeros after its first pixel, which Deflate packs as runs.
    for (size_t X = 0; X < Stride; ++X) Filtered.push_back(static_cast<uint8_t>(Row[X] - (X >= 3 ? Row[X - 3] : 0)));
  }

  std::vector<uint8_t> Header;
  PutBigEndian(Header, Width);
  PutBigEndian(Header, Height);
  Header.insert(Header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, standard filters, no interlace

  std::vector<uint8_t> Zlib = {0x78, 0x01};
  std::vector<uint8_t> Compressed = Deflate(Filtered);
  Zlib.insert(Zlib.end(), Compressed.begin(), Compressed.end());
  // The checksum is taken over the filtered rows before compression, since a zlib reader checks
  // what it has unpacked.
  PutBigEndian(Zlib, Adler32(Filtered));

  std::vector<uint8_t> Png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(Png, "IHDR", Header);
  PutChunk(Png, "IDAT", Zlib);
  PutChunk(Png, "IEND", {});
  return Png;
}

bool WritePng(const std::string& Path, int Width, int Height, const std::vector<uint8_t>& Rgb) {
  std::vector<uint8_t> Png = EncodePng(Width, Height, Rgb);
  FILE* File = std::fopen(Path.c_str(), "wb");
  if (File == nullptr) return false;
  bool Written = std::fwrite(Png.data(), 1, Png.size(), File) == Png.size();
  // fclose comes first in the condition so that the file is closed even after a short write, and a
  // failure while flushing counts as well.
  return std::fclose(File) == 0 && Written;
}
