// The extension area's bytes: the footer, the blocks and the integrity block, read. The only code besides
// the writer (extension_area_writer.cpp) that knows their byte order.
#include "format/extension_area.h"
#include "format/byte_order.h"
#include <cstring>
#include "base/number_text.h"
#include "format/crc32.h"
#include "format/damaged_setup.h"

namespace {

// Reads an extension area in stages, each relying on the one before. ReadExtensionFooter
// recognises the signature, ExtensionFooterProblem bounds the length, and ParseExtensionBlocks
// checks the CRC and walks every header; NextExtensionBlock and FindExtensionBlock then step
// through the blocks without checking bounds again. DecodeIntegrity turns a payload into a
// TIntegrity, which TrailerIntegrityProblem holds against the trailer. Problems come back as text,
// empty when there is none. Blocks are never copied, so the bytes must outlive the area and its
// spans.
TText AreaDamaged(std::string_view What) { return DamagedSetupText(Joined({"its extension area ", What})); }

// The block header at At of the Length bytes at Blocks, which the parse found whole.
TBlockSpan BlockAt(const uint8_t* Blocks, uint32_t At) {
  // ParseExtensionBlocks calls this when only the header is known to fit, so it takes just the
  // Length and tests that before anything uses Payload.
  return {Get16(Blocks + At), Blocks + At + ExtensionBlockHeaderSize, Get32(Blocks + At + 4)};
}

}  // namespace

bool ReadExtensionFooter(const uint8_t* Bytes, TExtensionFooter& Footer) {
  if (std::memcmp(Bytes + ExtensionSignatureField, ExtensionSignature, sizeof ExtensionSignature) != 0) return false;
  Footer.Length = Get32(Bytes + ExtensionLengthField);
  Footer.Version = Get16(Bytes + ExtensionVersionField);
  Footer.Reserved = Get16(Bytes + ExtensionReservedField);
  Footer.Crc = Get32(Bytes + ExtensionCrcField);
  return true;
}

TText ExtensionFooterProblem(const TExtensionFooter& Footer, uint32_t BytesBefore) {
  if (Footer.Version == 0) return AreaDamaged("has no format version");
  if (Footer.Version > ExtensionVersion)
    return AreaDamaged(Joined({"has format version ", DecimalText(Footer.Version),
                               ", newer than this setup program reads (", DecimalText(ExtensionVersion), ")"}));
  if (Footer.Reserved != 0) return AreaDamaged("has a nonzero reserved field in its footer");
  // A length of 4,194,304 passes if that many bytes precede the footer; one more is refused in any
  // file. Without the second limit the blocks could start before the file does.
  if (Footer.Length > ExtensionMaxLength || Footer.Length > BytesBefore)
    return AreaDamaged(Joined({"claims ", DecimalText(Footer.Length), " bytes, more than the file holds"}));
  return TText();
}

TText ParseExtensionBlocks(const uint8_t* Blocks, const TExtensionFooter& Footer, TExtensionArea& Area) {
  // Emptied first, so that after any failing return the area yields no blocks.
  Area = TExtensionArea{nullptr, 0};
  uint8_t Covered[ExtensionCoveredFooter];
  // The CRC also covers the footer's first 8 bytes, rebuilt here from the fields as they were
  // read.
  Put32(Covered + ExtensionLengthField, Footer.Length);
  Put16(Covered + ExtensionVersionField, Footer.Version);
  Put16(Covered + ExtensionReservedField, Footer.Reserved);
  // The blocks' CRC is the starting value for the footer bytes' CRC, so the order of the two calls
  // matters.
  uint32_t Crc = Crc32(Crc32(0, Blocks, Footer.Length), Covered, sizeof Covered);
  if (Crc != Footer.Crc) return AreaDamaged("fails its CRC check");
  uint32_t At = 0;
  while (At < Footer.Length) {
    // At never exceeds Footer.Length, so the subtraction cannot wrap. The payload test below
    // subtracts too, because At + Length could overflow for a huge Length.
    if (Footer.Length - At < ExtensionBlockHeaderSize) return AreaDamaged("ends inside a block header");
    const uint32_t Length = BlockAt(Blocks, At).Length;
    if (Get16(Blocks + At + 2) != 0) return AreaDamaged("has a block header whose reserved field is not zero");
    At += ExtensionBlockHeaderSize;
    if (Length > Footer.Length - At) return AreaDamaged("has a block longer than the area");
    At += Length;
  }
  Area = TExtensionArea{Blocks, Footer.Length};
  return TText();
}

bool NextExtensionBlock(const TExtensionArea& Area, uint32_t& At, TBlockSpan& Block) {
  while (At < Area.Length) {
    Block = BlockAt(Area.Blocks, At);
    // At moves on before the type is tested, so padding is passed over and the next call resumes
    // behind the block returned.
    At += ExtensionBlockHeaderSize + Block.Length;
    if (Block.Type != PaddingBlock) return true;
  }
  return false;
}

TBlockSpan FindExtensionBlock(const TExtensionArea& Area, uint16_t Type) {
  uint32_t At = 0;
  TBlockSpan Block;
  // Padding never gets here, so asking for PaddingBlock finds nothing. A block without payload
  // bytes still has a non-null Payload; test that, not Length, for presence.
  while (NextExtensionBlock(Area, At, Block))
    if (Block.Type == Type) return Block;
  return TBlockSpan{Type, nullptr, 0};
}

TText DecodeIntegrity(const uint8_t* Payload, size_t Length, TIntegrity& Integrity) {
  Integrity = TIntegrity{};
  if (Length < IntegrityFixedSize) return AreaDamaged("has an integrity block that is too short");
  std::memcpy(Integrity.Identity, Payload + IntegrityIdentityField, DistributionIdSize);
  Integrity.ImageSize = static_cast<int32_t>(Get32(Payload + IntegrityImageSizeField));
  Integrity.ImageCrc = Get32(Payload + IntegrityImageCrcField);
  Integrity.TrailerCrc = Get32(Payload + IntegrityTrailerCrcField);
  Integrity.VolumeCount = Payload[IntegrityVolumeCountField];
  // The count must be in range before it sizes the payload and runs the loops, since the arrays
  // hold MaxVolumes entries.
  if (Integrity.VolumeCount < 1 || Integrity.VolumeCount > MaxVolumes)
    return AreaDamaged(Joined({"lists ", DecimalText(Integrity.VolumeCount), " volumes, not 1 to 3"}));
  if (Payload[29] != 0 || Payload[30] != 0 || Payload[31] != 0)
    return AreaDamaged("has an integrity block whose reserved bytes are not zero");
  const size_t CrcSize = IntegrityCrcSize(Integrity.VolumeCount);
  if (Length < CrcSize) return AreaDamaged("has an integrity block that is too short");
  for (int I = 0; I < Integrity.VolumeCount; ++I) {
    const uint8_t* Volume = Payload + IntegrityFixedSize + IntegrityVolumeSize * I;
    Integrity.VolumeSize[I] = Get32(Volume);
    Integrity.VolumeCrc[I] = Get32(Volume + 4);
  }
  // With 2 volumes, 48 bytes end here without digests, 49 to 143 are damaged, and from 144 on the
  // digests are read and later bytes ignored.
  if (Length == CrcSize) return TText();   // an older block: CRCs only
  if (Length < IntegrityDigestSize(Integrity.VolumeCount))
    return AreaDamaged("has an integrity block whose digests are cut short");
  Integrity.HasDigests = true;
  std::memcpy(Integrity.ImageDigest, Payload + CrcSize, DigestSize);
  // The image's digest comes first, hence 1 + I: with 2 volumes it lies at 48 and theirs at 80 and
  // 112.
  for (int I = 0; I < Integrity.VolumeCount; ++I)
    std::memcpy(Integrity.VolumeDigest[I], Payload + CrcSize + DigestSize * (1 + I), DigestSize);
  return TText();
}

TText TrailerIntegrityProblem(const TIntegrity& Integrity, const uint8_t* Trailer, size_t TrailerLength,
                              int32_t TotalSize) {
  if (Integrity.ImageSize != TotalSize || Integrity.TrailerCrc != Crc32(0, Trailer, TrailerLength))
    return DamagedSetupText("its trailer is not the one its integrity block was made for");
  return TText();
}
