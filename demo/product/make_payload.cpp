// Makes the demo product's data files with fixed seeds, so every build ships the same bytes:
// a help file, a pattern library (and a header with its size and checksum for the uninstaller) and texture data.
// Usage: make_payload OUTDIR DIGEST_HEADER
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Sizes chosen so that the whole product compresses to about 735 KB: three 360 KB floppies, the first of
// which also holds SETUP.EXE, whether that is 60 KB or 300 KB.
const char LibraryName[] = "Glimmerix.Lib";
const size_t HelpTopics = 1400;
const size_t LibraryRecords = 1536;
const size_t LibraryNameBytes = 16;
const size_t TextureTiles = 161;
const size_t TileBytes = 4096;
const size_t SmoothTiles = 8;  // tiles of gentle gradients; the rest is grain

// Each maker starts its own generator from its own seed, so changing how one file is made leaves
// the others' bytes alone.
struct TRandom {
  uint32_t State;
};

uint32_t NextRandom(TRandom &Random) {
  // xorshift32: small, fast, and the same on every host.
  uint32_t X = Random.State;
  // The state must not be zero, since shifts and XORs would keep it zero forever; the seeds below
  // are all non-zero.
  X ^= X << 13;
  X ^= X >> 17;
  X ^= X << 5;
  Random.State = X;
  return X;
}

void PutU32(std::vector<uint8_t> &Out, uint32_t Value) {
  // Lowest byte first whatever the host's byte order: 1400, which is 0x578, becomes 78 05 00 00.
  for (int Shift = 0; Shift < 32; Shift += 8) Out.push_back(static_cast<uint8_t>(Value >> Shift));
}

void PutText(std::vector<uint8_t> &Out, const std::string &Text) { Out.insert(Out.end(), Text.begin(), Text.end()); }

// Writes an 8-byte mark, the topic count and one line per topic. The bytes depend on the order of
// the NextRandom calls, so one extra draw changes everything after it.
std::vector<uint8_t> MakeHelp() {
  static const char *const Words[] = {
      "glimmer", "pattern", "texture", "window", "sparkle", "library", "layer", "colour", "palette", "brush",
      "the", "a", "of", "to", "and", "in", "with", "your", "each", "every", "choose", "open", "save", "press",
      "select", "the menu", "the file", "the grain", "a new", "light", "shade", "edge", "tile", "repeat",
      "rotate", "mirror", "blend", "soften", "sharpen", "preview", "print", "export", "import", "frame",
      "before", "after", "twice", "once", "slowly", "quickly", "carefully", "then", "until", "when"};
  const size_t WordCount = sizeof Words / sizeof Words[0];
  TRandom Random{0x6C1E7A5u};
  std::vector<uint8_t> Out;
  PutText(Out, std::string("GLXHELP1", 8));
  PutU32(Out, HelpTopics);
  for (size_t Topic = 1; Topic <= HelpTopics; ++Topic) {
    std::string Line = "Topic " + std::to_string(Topic) + ":";
    // The remainder is 0 to 13, so a topic gets 6 to 19 entries from the list.
    size_t Length = 6 + NextRandom(Random) % 14;
    for (size_t W = 0; W < Length; ++W) {
      Line += ' ';
      Line += Words[NextRandom(Random) % WordCount];
    }
    Line += ".\r\n";
    PutText(Out, Line);
  }
  return Out;
}

// A record takes 32 bytes, a 16-byte name and four 32-bit numbers, so the file is 8 + 4 + 1536 *
// 32 = 49164 bytes long.
std::vector<uint8_t> MakeLibrary() {
  TRandom Random{0x11B4A7u};
  std::vector<uint8_t> Out;
  // The explicit length keeps the final zero byte, at which construction from the bare literal
  // would stop.
  PutText(Out, std::string("GLXLIB\x1A\0", 8));
  PutU32(Out, LibraryRecords);
  for (size_t Record = 0; Record < LibraryRecords; ++Record) {
    char Name[LibraryNameBytes + 1] = {};
    std::snprintf(Name, sizeof Name, "Pattern %04u", static_cast<unsigned>(Record));
    // A name such as "Pattern 0007" has 12 characters; the zeroed buffer pads the field to its
    // fixed 16 bytes.
    Out.insert(Out.end(), Name, Name + LibraryNameBytes);
    PutU32(Out, 1 + NextRandom(Random) % 64);           // tile width
    PutU32(Out, 1 + NextRandom(Random) % 64);           // tile height
    PutU32(Out, NextRandom(Random) & 0x00FFFFFFu);      // base colour
    PutU32(Out, NextRandom(Random) % 360);              // angle in degrees
  }
  return Out;
}

std::vector<uint8_t> MakeTextures() {
  TRandom Random{0x5EED1u};
  std::vector<uint8_t> Out;
  PutText(Out, std::string("GLXTEX1\0", 8));
  PutU32(Out, TextureTiles);
  PutU32(Out, TileBytes);
  for (size_t Tile = 0; Tile < TextureTiles; ++Tile) {
    if (Tile < SmoothTiles) {
      // The gradient runs over rows of 64 bytes. Its highest value, in tile 7, is 126 + 56 + 15 =
      // 197, so the cast to a byte never wraps.
      for (size_t I = 0; I < TileBytes; ++I) Out.push_back(static_cast<uint8_t>((I % 64) * 2 + Tile * 8 + (I / 64) / 4));
    } else {
      // Random words hardly compress, so these 153 tiles largely set the compressed size.
      // TileBytes must stay a multiple of 4 for a tile to come out exact.
      for (size_t I = 0; I < TileBytes; I += 4) PutU32(Out, NextRandom(Random));
    }
  }
  return Out;
}

uint32_t Crc32(const std::vector<uint8_t> &Data) {
  uint32_t Crc = 0xFFFFFFFFu;
  for (uint8_t Byte : Data) {
    Crc ^= Byte;
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied only when a 1 is shifted out, without a branch.
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  return ~Crc;
}

bool WriteFile(const std::string &Path, const void *Data, size_t Size) {
  FILE *File = std::fopen(Path.c_str(), "wb");
  if (!File) {
    std::fprintf(stderr, "make_payload: %s: cannot create the file\n", Path.c_str());
    return false;
  }
  bool Ok = std::fwrite(Data, 1, Size, File) == Size;
  // fclose comes first in the condition so that the file is closed even after a short write; it
  // also reports errors from flushing the buffered bytes.
  Ok = (std::fclose(File) == 0) && Ok;
  if (!Ok) std::fprintf(stderr, "make_payload: %s: cannot write the file\n", Path.c_str());
  return Ok;
}

bool WriteFile(const std::string &Path, const std::vector<uint8_t> &Data) {
  return WriteFile(Path, Data.data(), Data.size());
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_payload OUTDIR DIGEST_HEADER\n");
    return 2;
  }
  const std::string Dir = argv[1];
  const std::vector<uint8_t> Library = MakeLibrary();
  char Digest[320];
  std::snprintf(Digest, sizeof Digest,
                "// The pattern library as the product ships it; made by make_payload.\n"
                "#pragma once\n"
                "static const unsigned long ShippedLibrarySize = %lu;\n"
                "static const unsigned long ShippedLibraryCrc = 0x%08lXul;\n"
                "static const char ShippedLibraryName[] = \"%s\";\n",
                static_cast<unsigned long>(Library.size()), static_cast<unsigned long>(Crc32(Library)), LibraryName);
  // The chain stops at the first failure, and the header comes last, so it is written only once
  // all three data files are complete.
  bool Ok = WriteFile(Dir + "/Glimmerix.Hlp", MakeHelp()) && WriteFile(Dir + "/" + LibraryName, Library) &&
            WriteFile(Dir + "/Glimmerix.Dat", MakeTextures()) &&
            WriteFile(argv[2], Digest, std::string(Digest).size());
  return Ok ? 0 : 1;
}
