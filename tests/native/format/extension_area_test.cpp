// The extension area and the integrity block: their bytes as a fixture, round trips, every way an area
// can be damaged, the CRC against zlib's, and the logical end of a signed setup file.
#include <gtest/gtest.h>
#include <zlib.h>
#include <cstring>
#include <string>
#include <vector>
#include "builders.h"
#include "expect_bytes.h"
#include "format/byte_order.h"
#include "format/crc32.h"
#include "format/extension_area.h"
#include "format/setup_file_end.h"
#include "format/trailer_layout.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/setup_layout.h"
#include "format_tools/trailer_writer.h"
#include "pe_header.h"

namespace {

using TBytes = std::vector<uint8_t>;

TBytes Concat(TBytes Front, const TBytes& Back) {
  Front.insert(Front.end(), Back.begin(), Back.end());
  return Front;
}

// A linear congruential generator whose bytes come from bits 16 to 23 of its state. The same seed
// gives the same bytes on every run, so a failing length can be reproduced.
TBytes Noise(size_t Count, uint32_t Seed) {
  TBytes Bytes(Count);
  for (uint8_t& Byte : Bytes) {
    Seed = Seed * 1103515245u + 12345u;
    Byte = static_cast<uint8_t>(Seed >> 16);
  }
  return Bytes;
}

// The known check value pins the polynomial and the bit order. The sizes after it compare this
// code with zlib from a single byte up to many blocks.
TEST(Crc32, AgreesWithZlib) {
  const TBytes Check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc32(0, Check.data(), Check.size()), 0xCBF43926u);   // the standard check value
  EXPECT_EQ(Crc32(0, nullptr, 0), 0u);
  for (size_t Size : {1u, 7u, 2048u, 100003u}) {
    TBytes Bytes = Noise(Size, static_cast<uint32_t>(Size));
    uLong Expected = crc32(0, Bytes.data(), static_cast<uInt>(Bytes.size()));
    EXPECT_EQ(Crc32(0, Bytes.data(), Bytes.size()), Expected) << Size << " bytes";
    // Carried on block by block, as the gathering stage computes it.
    uint32_t Carried = 0;
    // The result of one call is the start value of the next. For 100003 bytes that makes 48 blocks
    // of 2048 and a last one of 1699, which is why the length is capped by what remains.
    for (size_t At = 0; At < Size; At += 2048)
      Carried = Crc32(Carried, Bytes.data() + At, std::min<size_t>(2048, Size - At));
    EXPECT_EQ(Carried, Expected) << Size << " bytes in blocks";
  }
}

// Eight bytes a step: every length around a step, from every alignment, carried on over pieces that
// split the steps anywhere.
TEST(Crc32, AgreesWithZlibAtEveryAlignmentAndLength) {
  const TBytes Bytes = Noise(64, 99);
  // Start runs through the eight offsets of an eight-byte step, and Size runs from nothing to 40 -
  // Start, so the code's lead-in, its whole steps and its leftover bytes each occur with different
  // lengths.
  for (size_t Start = 0; Start < 8; ++Start) {
    for (size_t Size = 0; Start + Size <= 40; ++Size) {
      const uLong Expected = crc32(0, Bytes.data() + Start, static_cast<uInt>(Size));
      EXPECT_EQ(Crc32(0, Bytes.data() + Start, Size), Expected) << Size << " bytes from " << Start;
      // Cut starts at 0, so the first piece may be empty, and it reaches Size when that is a
      // multiple of 3, which leaves the second piece empty. An empty piece must hand the carried
      // value on unchanged.
      for (size_t Cut = 0; Cut <= Size; Cut += 3) {
        const uint32_t First = Crc32(0, Bytes.data() + Start, Cut);
        EXPECT_EQ(Crc32(First, Bytes.data() + Start + Cut, Size - Cut), Expected) << "cut at " << Cut;
      }
    }
  }
}

// The fields hold unlike bytes, so a swapped field or a wrong byte order shows in the encoded
// block. The braces zero everything not set here, which leaves HasDigests false and the volume
// slots after the second empty.
TIntegrity SampleIntegrity() {
  TIntegrity Integrity{};
  for (int I = 0; I < 16; ++I) Integrity.Identity[I] = static_cast<uint8_t>(0xA0 + I);
  Integrity.ImageSize = 0x01020304;
  Integrity.ImageCrc = 0x11223344;
  Integrity.TrailerCrc = 0x55667788;
  Integrity.VolumeCount = 2;
  Integrity.VolumeSize[0] = 0x00000100;
  Integrity.VolumeCrc[0] = 0xDEADBEEF;
  Integrity.VolumeSize[1] = 0x00010000;
  Integrity.VolumeCrc[1] = 0xCAFEF00D;
  return Integrity;
}

// The integrity block of SampleIntegrity, byte for byte.
const TBytes SampleIntegrityBytes = {
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0x04, 0x03, 0x02, 0x01,   // image size
    0x44, 0x33, 0x22, 0x11,   // image CRC
    0x88, 0x77, 0x66, 0x55,   // trailer CRC
    2, 0, 0, 0,               // two volumes
    0x00, 0x01, 0x00, 0x00, 0xEF, 0xBE, 0xAD, 0xDE,
    0x00, 0x00, 0x01, 0x00, 0x0D, 0xF0, 0xFE, 0xCA};

// Returns the decoder's reason for a refusal, or an empty text if the block was taken. Tests pass
// the same Integrity more than once, so they also show what a later call does to values left from
// an earlier one.
TText Decode(const TBytes& Payload, TIntegrity& Integrity) {
  return DecodeIntegrity(Payload.data(), Payload.size(), Integrity);
}

// The same with the digests: the image's all 0x10 + i, volume 1's 0x40 + i, volume 2's 0x70 + i.
TIntegrity SampleDigestIntegrity() {
  // Builds on the sample without digests, so the first 48 encoded bytes stay the same. The three
  // runs, 0x10 to 0x2F, 0x40 to 0x5F and 0x70 to 0x8F, do not overlap, so a digest read from the
  // wrong place cannot match.
  TIntegrity Integrity = SampleIntegrity();
  Integrity.HasDigests = true;
  for (int I = 0; I < 32; ++I) {
    Integrity.ImageDigest[I] = static_cast<uint8_t>(0x10 + I);
    Integrity.VolumeDigest[0][I] = static_cast<uint8_t>(0x40 + I);
    Integrity.VolumeDigest[1][I] = static_cast<uint8_t>(0x70 + I);
  }
  return Integrity;
}

// The 32 bytes of one sample digest, counted up from First. It must follow the same rule as
// SampleDigestIntegrity, or the encoded block and the expected bytes part ways.
TBytes Run(uint8_t First) {
  TBytes Bytes(32);
  for (int I = 0; I < 32; ++I) Bytes[I] = static_cast<uint8_t>(First + I);
  return Bytes;
}

// 48 bytes of CRCs, then 32 of the image's digest at 48 and 32 for each volume at 80 and 112.
const TBytes SampleDigestBytes = Concat(Concat(Concat(SampleIntegrityBytes, Run(0x10)), Run(0x40)), Run(0x70));

TEST(IntegrityBlock, BytesFollowTheLayout) {
  // Without HasDigests the encoder stops after the volumes' sizes and CRCs, at 16 + 4 * 4 + 2 * 8
  // = 48 bytes.
  EXPECT_TRUE(SameBytes(EncodeIntegrity(SampleIntegrity()), SampleIntegrityBytes));
  EXPECT_TRUE(SameBytes(EncodeIntegrity(SampleDigestIntegrity()), SampleDigestBytes));
  // For two volumes the full block is 48 + 32 + 2 * 32 = 144 bytes.
  EXPECT_EQ(SampleDigestBytes.size(), IntegrityDigestSize(2));
  TIntegrity Read;
  ASSERT_EQ(Decode(SampleIntegrityBytes, Read), "");
  EXPECT_EQ(std::memcmp(Read.Identity, SampleIntegrity().Identity, 16), 0);
  EXPECT_EQ(Read.ImageSize, 0x01020304);
  EXPECT_EQ(Read.VolumeCount, 2);
  EXPECT_EQ(Read.VolumeSize[1], 0x00010000u);
  EXPECT_EQ(Read.VolumeCrc[1], 0xCAFEF00Du);
  EXPECT_FALSE(Read.HasDigests) << "a block of CRCs alone is an older one";
  // Read still holds the values of the block without digests, so this decode has to turn
  // HasDigests on by itself.
  ASSERT_EQ(Decode(SampleDigestBytes, Read), "");
  const TIntegrity Expected = SampleDigestIntegrity();
  EXPECT_TRUE(Read.HasDigests);
  EXPECT_EQ(Read.VolumeCrc[1], 0xCAFEF00Du);
  EXPECT_EQ(std::memcmp(Read.ImageDigest, Expected.ImageDigest, 32), 0);
  // Compares the whole array and not just two volumes' worth, so slots of volumes the block does
  // not list must read as zero, as they are in the sample.
  EXPECT_EQ(std::memcmp(Read.VolumeDigest, Expected.VolumeDigest, sizeof Read.VolumeDigest), 0);
}

TEST(IntegrityBlock, LaterFieldsAreIgnoredAndBadCountsRefused) {
  TIntegrity Read;
  // The 144 bytes are followed by three more. The decoder takes what it knows and accepts the
  // longer block, which leaves room for fields added at the end.
  EXPECT_EQ(Decode(Concat(SampleDigestBytes, {1, 2, 3}), Read), "");
  EXPECT_TRUE(Read.HasDigests);
  // 47 bytes: one short of the sizes and CRCs that a count of two volumes calls for.
  TBytes Short(SampleIntegrityBytes.begin(), SampleIntegrityBytes.end() - 1);
  EXPECT_EQ(Decode(Short, Read),
            "The setup file is damaged: its extension area has an integrity block that is too short.");
  // Between the CRCs and the end of the last digest: digests cut off, never an older block.
  for (size_t Length : {SampleIntegrityBytes.size() + 1, SampleIntegrityBytes.size() + 32, SampleDigestBytes.size() - 1}) {
    EXPECT_EQ(Decode(TBytes(SampleDigestBytes.begin(), SampleDigestBytes.begin() + Length), Read),
              "The setup file is damaged: its extension area has an integrity block whose digests are cut short.")
        << Length;
    // Read had HasDigests set by the accepted block above, so a refusal must also clear it.
    // Otherwise a caller could take old digests for those of this block.
    EXPECT_FALSE(Read.HasDigests);
  }
  for (uint8_t Count : {0, 4, 255}) {
    TBytes Bytes = SampleIntegrityBytes;
    // The count stands at offset 28, after 16 bytes of identity and three 4-byte fields. With a
    // count of 4 the sizes and CRCs alone would need 32 + 4 * 8 = 64 bytes and the block has 48,
    // yet the reason names the count: it is checked before the length that depends on it.
    Bytes[28] = Count;
    EXPECT_EQ(Decode(Bytes, Read), "The setup file is damaged: its extension area lists " +
                                                std::to_string(Count) + " volumes, not 1 to 3.");
  }
  // The three bytes after the count byte. Each is set by itself, so a check that skipped one of
  // them would fail here.
  for (size_t Reserved : {29, 30, 31}) {
    TBytes Bytes = SampleDigestBytes;
    Bytes[Reserved] = 1;
    EXPECT_EQ(Decode(Bytes, Read),
              "The setup file is damaged: its extension area has an integrity block whose reserved bytes are not zero.")
        << Reserved;
  }
}

// An area with one block of type 7 and payload "ab", after 3 bytes of program and before a 33-byte
// trailer: 8 + 2 bytes of block, 8 + 0 bytes of padding, 20 of footer; 3 + 38 + 33 = 74 is not a multiple
// of 8, so the padding takes 6 bytes.
TEST(ExtensionArea, BytesFollowTheLayout) {
  TBytes Area = EncodeExtensionArea({{7, {'a', 'b'}}}, 3, 33);
  TBytes Expected = {7, 0, 0, 0, 2, 0, 0, 0, 'a', 'b',
                     0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     24, 0, 0, 0,   // length of the blocks
                     1, 0, 0, 0,    // version, zero
                     0, 0, 0, 0,    // CRC, filled below with zlib's
                     'X', 'A', 'R', 'E', 'A', '\r', '\n', 0x1A};
  // The CRC covers the 24 bytes of blocks and the footer's first 8 bytes, its length and version.
  // The CRC field itself and the signature after it stay outside.
  const uint32_t Crc = static_cast<uint32_t>(crc32(crc32(0, Expected.data(), 24), Expected.data() + 24, 8));
  // The CRC field is at 24 + 8 = 32 and is written low byte first.
  for (int I = 0; I < 4; ++I) Expected[32 + I] = static_cast<uint8_t>(Crc >> (8 * I));
  EXPECT_TRUE(SameBytes(Area, Expected));
  EXPECT_EQ((3 + Area.size() + 33) % 8, 0u);
}

TEST(ExtensionArea, EndsTheFileOnTheAlignmentWhateverComesBefore) {
  for (uint32_t Before = 0; Before < 16; ++Before)
    for (size_t Trailer : {33u, 61u, 7145u}) {
      // The writer must know the sizes on both sides of the area to choose its padding. With
      // nothing before it and a trailer of 33, the blocks and footer take 8 + 48 + 8 + 20 = 84
      // bytes; 84 + 33 = 117, so 3 bytes of padding bring the end to 120.
      TBytes Area = EncodeExtensionArea({{IntegrityBlock, SampleIntegrityBytes}}, Before, Trailer);
      EXPECT_EQ((Before + Area.size() + Trailer) % SetupFileAlignment, 0u) << Before << " " << Trailer;
    }
}

// Parses an area that ends at the end of Bytes.
std::string ParseArea(const TBytes& Bytes, TExtensionArea& Area) {
  // Reads backwards from the end: first the footer, then the blocks it describes. Bytes must hold
  // at least a whole footer. An empty result means the area was accepted.
  TExtensionFooter Footer;
  if (!ReadExtensionFooter(Bytes.data() + Bytes.size() - ExtensionFooterSize, Footer)) return "no signature";
  // The number of bytes in front of the footer, which is also the most that the footer's length
  // may claim.
  uint32_t Before = static_cast<uint32_t>(Bytes.size() - ExtensionFooterSize);
  std::string Problem = ExtensionFooterProblem(Footer, Before).c_str();
  if (!Problem.empty()) return Problem;
  // Only reached once the footer has passed its check. The start of the blocks is found by
  // stepping back Footer.Length bytes, and an unchecked length larger than Before would point in
  // front of the buffer.
  return ParseExtensionBlocks(Bytes.data() + Before - Footer.Length, Footer, Area).c_str();
}

TEST(ExtensionArea, RoundTripSkipsPaddingAndKeepsUnknownTypesInOrder) {
  std::vector<TExtensionBlock> Blocks = {{9, {1, 2, 3}}, {IntegrityBlock, SampleIntegrityBytes}, {ProductBlock, {}}};
  TExtensionArea Area;
  // With 5 bytes before and 33 after, the writer adds a padding block behind the three given ones.
  // The reader must drop it, so three blocks come back and not four.
  const TBytes Bytes = EncodeExtensionArea(Blocks, 5, 33);
  ASSERT_EQ(ParseArea(Bytes, Area), "");
  const std::vector<TExtensionBlock> Read = ExtensionBlocksOf(Area);
  ASSERT_EQ(Read.size(), 3u);
  EXPECT_EQ(Read[0].Type, 9);
  EXPECT_TRUE(SameBytes(Read[0].Payload, TBytes({1, 2, 3})));
  EXPECT_EQ(Read[2].Type, ProductBlock);
  EXPECT_TRUE(Read[2].Payload.empty());
  // The lookup gives a pointer and a length for the payload. For a type the area does not hold the
  // pointer is null, so callers test that before they use the length.
  const TBlockSpan Integrity = FindExtensionBlock(Area, IntegrityBlock);
  ASSERT_NE(Integrity.Payload, nullptr);
  EXPECT_TRUE(SameBytes(TBytes(Integrity.Payload, Integrity.Payload + Integrity.Length), SampleIntegrityBytes));
  EXPECT_EQ(FindExtensionBlock(Area, 42).Payload, nullptr);
}

TEST(ExtensionArea, EveryFlippedBitIsCaught) {
  const TBytes Good = EncodeExtensionArea({{IntegrityBlock, SampleIntegrityBytes}}, 0, 33);
  // One bit is flipped in each byte of the blocks, and of the footer up to its signature. Which
  // check refuses it does not matter here: a changed low byte of the length, 67 to 83, claims more
  // than the file holds, while a changed payload byte is left to the CRC.
  for (size_t At = 0; At < Good.size() - 8; ++At) {   // the signature's own bytes just hide the area
    TBytes Bad = Good;
    Bad[At] ^= 0x10;
    TExtensionArea Area;
    EXPECT_NE(ParseArea(Bad, Area), "") << "byte " << At;
  }
}

// An area whose blocks are Raw, with a correct CRC: shows the block walk's own checks.
TBytes AreaOf(const TBytes& Raw, uint16_t Version = ExtensionVersion, uint32_t Length = UINT32_MAX,
              uint8_t Reserved = 0) {
  // UINT32_MAX stands for the true length of Raw. Other values go into the footer as they are, so
  // the footer can claim more than there is.
  if (Length == UINT32_MAX) Length = static_cast<uint32_t>(Raw.size());
  // The length and the version, low byte first, then two reserved bytes. Reserved goes into the
  // second of them, at footer offset 7.
  TBytes Footer = {uint8_t(Length), uint8_t(Length >> 8), uint8_t(Length >> 16), uint8_t(Length >> 24),
                   uint8_t(Version), uint8_t(Version >> 8), 0, Reserved};
  // Taken after the false values are in place, so the CRC agrees with them and the refusal has to
  // come from the check under test.
  uint32_t Crc = Crc32(Crc32(0, Raw.data(), Raw.size()), Footer.data(), 8);
  for (int I = 0; I < 4; ++I) Footer.push_back(static_cast<uint8_t>(Crc >> (8 * I)));
  Footer.insert(Footer.end(), {'X', 'A', 'R', 'E', 'A', '\r', '\n', 0x1A});
  return Concat(Raw, Footer);
}

struct TDamagedArea {
  // Becomes part of the test's name, so it must be unique within the table and hold only
  // characters googletest accepts there.
  const char* Label;
  TBytes Bytes;
  // The reason without the opening words that all of these refusals share; the test puts those in
  // front.
  const char* Problem;
};

class DamagedArea : public testing::TestWithParam<TDamagedArea> {};

TEST_P(DamagedArea, IsRefusedWithItsReason) {
  TExtensionArea Area;
  EXPECT_EQ(ParseArea(GetParam().Bytes, Area), std::string("The setup file is damaged: ") + GetParam().Problem);
}

// A block header is 8 bytes: type in bytes 0 and 1, reserved in 2 and 3, payload length in 4 to 7.
// The torn header has 5 of them, and the overlong block announces 3 bytes where 2 are left. In the
// last case a sound empty block of type 9 is followed by a padding header with byte 2 set: padding
// is skipped, but its header is checked first.
const TDamagedArea DamagedAreas[] = {
    {"NoVersion", AreaOf({}, 0), "its extension area has no format version."},
    {"NewerVersion", AreaOf({}, 2),
     "its extension area has format version 2, newer than this setup program reads (1)."},
    {"LengthBeyondTheFile", AreaOf({1, 2, 3}, 1, 4), "its extension area claims 4 bytes, more than the file holds."},
    {"LengthBeyondTheLimit", AreaOf({}, 1, ExtensionMaxLength + 1),
     "its extension area claims 4194305 bytes, more than the file holds."},
    {"TornBlockHeader", AreaOf({1, 0, 0, 0, 0}), "its extension area ends inside a block header."},
    {"BlockLongerThanTheArea", AreaOf({1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b'}),
     "its extension area has a block longer than the area."},
    {"FooterReservedNotZero", AreaOf({}, 1, UINT32_MAX, 0x80),
     "its extension area has a nonzero reserved field in its footer."},
    {"BlockReservedNotZero", AreaOf({9, 0, 0, 1, 0, 0, 0, 0}),
     "its extension area has a block header whose reserved field is not zero."},
    {"PaddingReservedNotZero", AreaOf({9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}),
     "its extension area has a block header whose reserved field is not zero."},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedArea, testing::ValuesIn(DamagedAreas),
                         [](const testing::TestParamInfo<TDamagedArea>& Info) { return Info.param.Label; });

TEST(ExtensionArea, NoSignatureMeansNoArea) {
  TExtensionFooter Footer;
  TBytes Zeros(ExtensionFooterSize, 0);
  // A missing signature is reported as false and not as damage, because a setup file may have no
  // area at all.
  EXPECT_FALSE(ReadExtensionFooter(Zeros.data(), Footer));
}

TEST(SetupFileEnd, CertificateTableAtTheEndMovesTheLogicalEnd) {
  TBytes Header = PeHeader(0x1000, 0x300);
  TCertificateTable Table = FindCertificateTable(Header.data(), Header.size());
  EXPECT_EQ(Table.Offset, 0x1000u);
  EXPECT_EQ(Table.Size, 0x300u);
  // 0x1000 + 0x300 = 0x1300 is exactly the file's size, so the table is the last thing in the file
  // and the logical end is where it starts.
  EXPECT_EQ(SetupLogicalEnd(Table, 0x1300), 0x1000u);
  EXPECT_EQ(SetupLogicalEnd(Table, 0x1400), 0x1400u);   // something follows the table: not ours to cut
  EXPECT_EQ(SetupLogicalEnd({0, 0}, 0x1400), 0x1400u);
  // 0x20B marks a PE32+ header. Its data directories start 16 bytes later than in PE32, so the
  // offset is found only if the magic is taken into account.
  TBytes Plus = PeHeader(0x2000, 0x10, 0x20B);
  EXPECT_EQ(FindCertificateTable(Plus.data(), Plus.size()).Offset, 0x2000u);
}

TEST(SetupFileEnd, WhatIsNoPeHeaderHasNoTable) {
  TBytes Header = PeHeader(0x1000, 0x300);
  // Each case changes one byte of a good header. The PE signature is at 0x40, and the optional
  // header 24 bytes after it. Byte 0x3D turns e_lfanew from 0x40 into 0x7F40, past the header's
  // end. The certificate table is directory number 4, so a count of four, numbers 0 to 3, does not
  // include it.
  struct TCase {
    const char* Label;
    size_t At;
    uint8_t Value;
  } const Cases[] = {{"not MZ", 0, 'X'}, {"not PE", 0x41, 'X'}, {"e_lfanew far out", 0x3D, 0x7F},
                     {"unknown magic", 0x40 + 24, 0x07}, {"four directories", 0x40 + 24 + 92, 4}};
  for (const TCase& Case : Cases) {
    TBytes Bad = Header;
    Bad[Case.At] = Case.Value;
    TCertificateTable Table = FindCertificateTable(Bad.data(), Bad.size());
    EXPECT_EQ(Table.Offset, 0u) << Case.Label;
    EXPECT_EQ(Table.Size, 0u) << Case.Label;
  }
  // In a PE32 header the certificate entry lies 96 + 4 * 8 = 128 bytes into the optional header.
  // The buffer ends after 100, so the size must be checked before the entry is read.
  EXPECT_EQ(FindCertificateTable(Header.data(), 0x40 + 24 + 100).Offset, 0u) << "header cut short";
}

// A setup file as mkdist writes it: program, area with the integrity block, trailer; optionally signed.
struct TSample {
  TBytes File;
  TTrailer Trailer;
};

TSample SampleSetupFile(bool Signed) {
  TSample Sample;
  Sample.Trailer = TrailerOf(30, {{5, "a.txt", 20, 10}});
  TBytes Trailer = EncodeTrailer(Sample.Trailer);
  TIntegrity Integrity = SampleDigestIntegrity();
  Integrity.ImageSize = 30;
  // The trailer has to be encoded before the area, because the integrity block carries the CRC of
  // its bytes.
  Integrity.TrailerCrc = Crc32(0, Trailer.data(), Trailer.size());
  TBytes Program = PeHeader(0, 0);
  TBytes Area = EncodeExtensionArea({{IntegrityBlock, EncodeIntegrity(Integrity)}},
                                    static_cast<uint32_t>(Program.size()), Trailer.size());
  Sample.File = Concat(Concat(Program, Area), Trailer);
  if (Signed) {
    // The table's offset is the size of the unsigned file, known only now. The new header has the
    // same size as the old one and overwrites it in place. The area's CRC covers just the area, so
    // it still fits.
    uint32_t Offset = static_cast<uint32_t>(Sample.File.size());
    TBytes Header = PeHeader(Offset, 24);
    std::copy(Header.begin(), Header.end(), Sample.File.begin());
    Sample.File.insert(Sample.File.end(), 24, 0xEE);
  }
  return Sample;
}

TEST(SetupLayout, FindsTrailerAndAreaInPlainAndSignedFiles) {
  for (bool Signed : {false, true}) {
    TSample Sample = SampleSetupFile(Signed);
    TSetupLayout Layout;
    ASSERT_EQ(ReadSetupLayout(Sample.File.data(), Sample.File.size(), Layout), "") << Signed;
    // The area and trailer end at 728 in both files: 512 of program, 183 of area and 33 of
    // trailer. The signed file goes on to 752, and its last 24 bytes must not count.
    EXPECT_EQ(Layout.LogicalEnd, Sample.File.size() - (Signed ? 24 : 0));
    EXPECT_EQ(Layout.LogicalEnd % 8, 0u);
    EXPECT_EQ(Layout.Trailer.TotalSize, 30);
    ASSERT_EQ(Layout.Trailer.Count, 1u);
    EXPECT_EQ(Layout.Trailer.Entries[0].Name, "a.txt");
    EXPECT_TRUE(Layout.HasArea);
    EXPECT_TRUE(Layout.HasIntegrity);
    EXPECT_EQ(Layout.Integrity.VolumeCount, 2);
    EXPECT_TRUE(Layout.Integrity.HasDigests);
    EXPECT_EQ(Layout.AreaStart, 0x200u);
  }
}

// A program larger than the reader's bounded tail: only the last SetupTailSpan bytes are looked at, and
// what it reports are still the file's own positions.
TEST(SetupLayout, ReadsALargeFileThroughItsBoundedTail) {
  TSample Sample = SampleSetupFile(false);
  // More than a whole tail's length, so the tail begins inside the filler and the program's header
  // lies outside it.
  const size_t More = SetupTailSpan + 4096;
  TBytes Large(Sample.File.begin(), Sample.File.begin() + 0x200);
  Large.insert(Large.end(), More, 0xCC);
  Large.insert(Large.end(), Sample.File.begin() + 0x200, Sample.File.end());
  TSetupLayout Layout;
  ASSERT_EQ(ReadSetupLayout(Large.data(), Large.size(), Layout), "");
  EXPECT_GT(SetupTailStart(Layout.LogicalEnd), 0u);
  // The area moved back by exactly the filler's length. A position counted from the start of the
  // tail would be smaller.
  EXPECT_EQ(Layout.AreaStart, 0x200u + More);
  EXPECT_EQ(Layout.TrailerStart, Large.size() - 33);
  EXPECT_TRUE(Layout.HasIntegrity);
  EXPECT_EQ(Layout.Trailer.Entries[0].Name, "a.txt");
}

// The sample's area CRC made to fit again after a change under it, so that what is refused is the change.
void RefitAreaCrc(TBytes& File) {
  // Holds for the unsigned sample with its 33-byte trailer: 728 - 33 - 20 = 675. The length there
  // is 163, which leads back to the area's start at 512, and the new CRC goes to 683.
  const size_t Footer = File.size() - 33 - ExtensionFooterSize;
  const uint32_t Length = Get32(File.data() + Footer);
  const uint32_t Crc = Crc32(Crc32(0, File.data() + Footer - Length, Length), File.data() + Footer, 8);
  Put32(File.data() + Footer + 8, Crc);
}

// The one reader over a whole setup file damaged one way at a time: each refusal with its reason, before
// anything else is looked at. Offsets count from the area's first byte (0x200): the integrity block's header,
// its payload at 8; the footer at the trailer's start minus 20.
struct TDamagedFile {
  const char* Label;
  // Changes the file in place and keeps its size. A plain function pointer is enough, as the
  // lambdas below capture nothing.
  void (*Damage)(TBytes& File);
  const char* Problem;
};

// 53 bytes from the file's end back to the footer's first byte; the version is at + 4 and the
// second reserved byte at + 7.
const size_t FooterFromEnd = 33 + ExtensionFooterSize;

// The footer's reserved field and version are changed without refitting the CRC, and still get
// their own reasons: the footer is judged before the CRC is. Changes inside the blocks need
// RefitAreaCrc, or each would be reported as a failed CRC check.
const TDamagedFile DamagedFiles[] = {
    {"AreaCrcWrong", [](TBytes& File) { File[0x200 + 8 + 5] ^= 1; }, "its extension area fails its CRC check."},
    {"FooterReservedNotZero", [](TBytes& File) { File[File.size() - FooterFromEnd + 7] = 1; },
     "its extension area has a nonzero reserved field in its footer."},
    {"NewerFormat", [](TBytes& File) { File[File.size() - FooterFromEnd + 4] = 2; },
     "its extension area has format version 2, newer than this setup program reads (1)."},
    {"BlockHeaderReservedNotZero",
     [](TBytes& File) {
       File[0x200 + 3] = 0x40;
       RefitAreaCrc(File);
     },
     "its extension area has a block header whose reserved field is not zero."},
    {"IntegrityReservedNotZero",
     [](TBytes& File) {
       File[0x200 + 8 + 30] = 1;
       RefitAreaCrc(File);
     },
     "its extension area has an integrity block whose reserved bytes are not zero."},
    {"IntegrityVolumeCountWrong",
     [](TBytes& File) {
       // Three volumes need 32 + 3 * 8 = 56 bytes for sizes and CRCs and 56 + 4 * 32 = 184 with
       // digests. The block has 144, between the two, so the digests are called cut short.
       File[0x200 + 8 + 28] = 3;   // three volumes: the block is now too short for their digests
       RefitAreaCrc(File);
     },
     "its extension area has an integrity block whose digests are cut short."},
    {"TrailerChanged", [](TBytes& File) { File[File.size() - 1] ^= 0x40; },
     "its trailer is not the one its integrity block was made for."},
};

class DamagedFile : public testing::TestWithParam<TDamagedFile> {};

TEST_P(DamagedFile, IsRefusedWithItsReason) {
  TBytes File = SampleSetupFile(false).File;
  TSetupLayout Layout;
  // The file must read cleanly before the damage, so that the refusal below can only come from the
  // damage.
  ASSERT_EQ(ReadSetupLayout(File.data(), File.size(), Layout), "");
  GetParam().Damage(File);
  EXPECT_EQ(ReadSetupLayout(File.data(), File.size(), Layout), std::string("The setup file is damaged: ") + GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, testing::ValuesIn(DamagedFiles),
                         [](const testing::TestParamInfo<TDamagedFile>& Info) { return Info.param.Label; });

TEST(SetupLayout, TrailerLongerThanTheFileHasNoTrailer) {
  TBytes File = SampleSetupFile(false).File;
  // The entry count is in the fifth byte from the end. The reader must compare the size this count
  // implies with the file's size before it steps back to the trailer's start.
  File[File.size() - 5] = 255;
  TSetupLayout Layout;
  EXPECT_EQ(ReadSetupLayout(File.data(), File.size(), Layout),
            "the file is shorter than the trailer of 255 entries it announces");
  EXPECT_FALSE(Layout.HasTrailer);
  // The area ends where the trailer starts, so without a trailer there is no place to look for
  // one.
  EXPECT_FALSE(Layout.HasArea);
}

TEST(SetupLayout, TamperedTrailerIsRefusedByTheIntegrityBlock) {
  TSample Sample = SampleSetupFile(false);
  // The name begins at the trailer's second byte. The changed trailer is still well formed, so
  // only its CRC in the integrity block tells it from the real one.
  Sample.File[Sample.File.size() - 33 + 1] = 'b';   // a.txt becomes b.txt
  TSetupLayout Layout;
  EXPECT_EQ(ReadSetupLayout(Sample.File.data(), Sample.File.size(), Layout),
            "The setup file is damaged: its trailer is not the one its integrity block was made for.");
}

TEST(SetupLayout, FileWithoutAreaReadsAsTheTrailerAlone) {
  TBytes File = Concat(PeHeader(0, 0), EncodeTrailer(TrailerOf(30, {{5, "a.txt", 20, 10}})));
  TSetupLayout Layout;
  ASSERT_EQ(ReadSetupLayout(File.data(), File.size(), Layout), "");
  EXPECT_FALSE(Layout.HasArea);
  EXPECT_FALSE(Layout.HasIntegrity);
  // The file is 512 + 33 = 545 bytes, not a multiple of 8. The alignment is something the writer
  // of an area provides; the reader does not ask for it here.
  EXPECT_EQ(Layout.LogicalEnd, File.size());
}

}  // namespace
