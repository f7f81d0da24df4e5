// The damaged-distribution texts: a volume or the image held against the integrity block, and the
// compressed data that ends too soon.
#include "archive/distribution_check.h"
#include <cstring>
#include "archive/product_block.h"
#include "setup/number_text.h"

// Written out, as SETUP.EXE links no printf.
TText HexText(uint32_t Value) {
  TText Text = "0x";
  // Eight nibbles are taken from the top down, so leading zeros stay: 0x1F comes out as
  // 0x0000001F, always ten characters.
  for (int Shift = 28; Shift >= 0; Shift -= 4) Text += "0123456789ABCDEF"[(Value >> Shift) & 0xF];
  return Text;
}

// The sentence around What comes from ProductText, so callers hand over a bare clause without a
// closing full stop.
TText DamagedDistributionText(std::string_view What) { return FilledText(ProductText(FieldDamagedText), {What}); }

// An empty text means the sizes agree; callers test for that instead of a separate flag.
TText VolumeSizeProblem(std::string_view Name, uint32_t Size, uint32_t Expected) {
  if (Size == Expected) return TText();
  return DamagedDistributionText(
      Joined({Name, " is ", DecimalText(Size), " bytes, it should be ", DecimalText(Expected)}));
}

TText VolumeCrcProblem(std::string_view Name, uint32_t Crc, uint32_t Expected) {
  if (Crc == Expected) return TText();
  return DamagedDistributionText(Joined({Name, " has CRC ", HexText(Crc), ", it should be ", HexText(Expected)}));
}

// Both parameters are references to arrays of exactly DigestSize bytes, so a shorter buffer does
// not compile and memcmp stays within bounds.
TText VolumeDigestProblem(std::string_view Name, const uint8_t (&Digest)[DigestSize],
                          const uint8_t (&Expected)[DigestSize]) {
  if (std::memcmp(Digest, Expected, DigestSize) == 0) return TText();
  return DamagedDistributionText(
      Joined({Name, " is not the volume this distribution was made with (its SHA-256 differs)"}));
}

// The checks run from the most telling to the least: a wrong length gives both byte counts, a
// wrong CRC both values, a wrong digest only the fact. Only the first difference is reported.
TText ImageIntegrityProblem(int64_t Size, uint32_t Crc, const uint8_t (&Digest)[DigestSize],
                            const TIntegrity& Integrity) {
  // Size is 64 bits wide, so an output past 4 GB cannot wrap round to a matching length.
  if (Size != Integrity.ImageSize)
    return DamagedDistributionText(Joined({"the volumes unpack to ", DecimalText(Size), " bytes, the image should be ",
                                           DecimalText(Integrity.ImageSize)}));
  if (Crc != Integrity.ImageCrc)
    return DamagedDistributionText(
        Joined({"the unpacked image has CRC ", HexText(Crc), ", it should be ", HexText(Integrity.ImageCrc)}));
  // Without HasDigests there is no expected digest to compare with, and size and CRC alone decide.
  if (Integrity.HasDigests && std::memcmp(Digest, Integrity.ImageDigest, DigestSize) != 0)
    return DamagedDistributionText("the unpacked image is not the one this distribution was made with (its SHA-256 differs)");
  return TText();
}

TText StreamEndedText(int32_t TotalSize) {
  return DamagedDistributionText(
      Joined({"the volumes end before the image's ", DecimalText(TotalSize), " bytes are unpacked"}));
}
