// The extension area's bytes: the footer, the blocks and the integrity block, read and written. The only
// code that knows their byte order.
#include "archive/extension_area.h"
#include <cstring>
#include "archive/crc32.h"
#include "archive/trailer_check.h"
#include "setup/number_text.h"

namespace {

// Compared byte for byte as the last field of the footer. It is a list of characters, not a string
// literal, so sizeof gives 8 with no terminating zero.
const uint8_t Signature[8] = {'X', 'A', 'R', 'E', 'A', '\r', '\n', 0x1A};

// Offsets count from the start of the footer. ReadExtensionFooter uses them, while
// EncodeExtensionArea appends the fields in the same order without them, so a change of layout has
// to be made in both.
constexpr size_t LengthField = 0;     // footer 0-3
constexpr size_t VersionField = 4;    // footer 4-5
constexpr size_t ReservedField = 6;   // footer 6-7
constexpr size_t CrcField = 8;        // footer 8-11
constexpr size_t SignatureField = 12; // footer 12-19
// The CRC field cannot cover itself, so coverage stops just before it; the signature behind it is
// compared on its own.
constexpr size_t CoveredFooter = 8;   // footer bytes 0-7 are under the CRC

// Lowest byte first: 00 02 00 00 reads as 512. Each byte is widened to unsigned before the shift,
// because a top byte of 0x80 or more would not fit a signed int shifted by 24.
uint32_t Get32(const uint8_t* Bytes) {
  return uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24;
}

uint16_t Get16(const uint8_t* Bytes) { return static_cast<uint16_t>(Bytes[0] | Bytes[1] << 8); }

void Put32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  for (int I = 0; I < 4; ++I) Bytes.push_back(static_cast<uint8_t>(Value >> (8 * I)));
}

void Put16(std::vector<uint8_t>& Bytes, uint16_t Value) {
  Bytes.push_back(static_cast<uint8_t>(Value));
  Bytes.push_back(static_cast<uint8_t>(Value >> 8));
}

// The header is the type, two zero bytes and the payload length, which is why ParseExtensionBlocks
// reads the length at offset 4.
void PutBlock(std::vector<uint8_t>& Bytes, uint16_t Type, const std::vector<uint8_t>& Payload) {
  Put16(Bytes, Type);
  Put16(Bytes, 0);
  Put32(Bytes, static_cast<uint32_t>(Payload.size()));
  Bytes.insert(Bytes.end(), Payload.begin(), Payload.end());
}

TText AreaDamaged(std::string_view What) { return DamagedSetupText(Joined({"its extension area ", What})); }

}  // namespace

// False means the signature is absent, and Footer is then left untouched. True says nothing about
// the values; ExtensionFooterProblem judges those.
bool ReadExtensionFooter(const uint8_t* Bytes, TExtensionFooter& Footer) {
  if (std::memcmp(Bytes + SignatureField, Signature, sizeof Signature) != 0) return false;
  Footer.Length = Get32(Bytes + LengthField);
  Footer.Version = Get16(Bytes + VersionField);
  Footer.Reserved = Get16(Bytes + ReservedField);
  Footer.Crc = Get32(Bytes + CrcField);
  return true;
}

// Must pass before ParseExtensionBlocks runs, which reads Footer.Length bytes without checking
// that they exist.
TText ExtensionFooterProblem(const TExtensionFooter& Footer, uint32_t BytesBefore) {
  if (Footer.Version == 0) return AreaDamaged("has no format version");
  if (Footer.Version > ExtensionVersion)
    return AreaDamaged(Joined({"has format version ", DecimalText(Footer.Version), ", newer than this setup program reads (",
                               DecimalText(ExtensionVersion), ")"}));
  if (Footer.Length > ExtensionMaxLength || Footer.Length > BytesBefore)
    return AreaDamaged(Joined({"claims ", DecimalText(Footer.Length), " bytes, more than the file holds"}));
  return TText();
}

TText ParseExtensionBlocks(const uint8_t* Blocks, const TExtensionFooter& Footer, TExtensionArea& Area) {
  Area.Blocks.clear();
  // The footer arrives here as numbers, so its first eight bytes are rebuilt to be checksummed.
  // Reserved goes in as read, not as zero, or a footer with a nonzero value there would fail the
  // check.
  uint8_t Covered[CoveredFooter] = {};
  for (int I = 0; I < 4; ++I) Covered[LengthField + I] = static_cast<uint8_t>(Footer.Length >> (8 * I));
  Covered[VersionField] = static_cast<uint8_t>(Footer.Version);
  Covered[VersionField + 1] = static_cast<uint8_t>(Footer.Version >> 8);
  Covered[ReservedField] = static_cast<uint8_t>(Footer.Reserved);
  Covered[ReservedField + 1] = static_cast<uint8_t>(Footer.Reserved >> 8);
  // Blocks first, then the footer bytes, the same order as in EncodeExtensionArea; swapping them
  // in one place would make every area fail.
  uint32_t Crc = Crc32(Crc32(0, Blocks, Footer.Length), Covered, sizeof Covered);
  if (Crc != Footer.Crc) return AreaDamaged("fails its CRC check");
  size_t At = 0;
  while (At < Footer.Length) {
    // At never exceeds Footer.Length here, so the unsigned subtraction cannot wrap.
    if (Footer.Length - At < ExtensionBlockHeaderSize) return AreaDamaged("ends inside a block header");
    uint16_t Type = Get16(Blocks + At);
    uint32_t Length = Get32(Blocks + At + 4);
    At += ExtensionBlockHeaderSize;
    // Compared with what is left instead of adding Length to At, as a huge Length could overflow
    // the sum.
    if (Length > Footer.Length - At) return AreaDamaged("has a block longer than the area");
    // Padding is dropped; blocks of other types are kept even if unknown. A later failure leaves
    // those already read in Area, so use it only after an empty result.
    if (Type != PaddingBlock) Area.Blocks.push_back({Type, std::vector<uint8_t>(Blocks + At, Blocks + At + Length)});
    At += Length;
  }
  return TText();
}

// The first block wins when a type occurs twice. The pointer leads into Area and dies when its
// Blocks change.
const TExtensionBlock* FindExtensionBlock(const TExtensionArea& Area, uint16_t Type) {
  for (const TExtensionBlock& Block : Area.Blocks)
    if (Block.Type == Type) return &Block;
  return nullptr;
}

std::vector<uint8_t> EncodeExtensionArea(const std::vector<TExtensionBlock>& Blocks, uint32_t BytesBefore,
                                         size_t TrailerBytes) {
  std::vector<uint8_t> Bytes;
  for (const TExtensionBlock& Block : Blocks) PutBlock(Bytes, Block.Type, Block.Payload);
  // The padding block comes last, sized so that the whole file ends on the alignment.
  size_t Unpadded = BytesBefore + Bytes.size() + ExtensionBlockHeaderSize + ExtensionFooterSize + TrailerBytes;
  // The outer remainder turns a full step into none. If the alignment were 512, 1300 bytes would
  // need 512 - 276 = 236 more, and 1024 would need 0. The padding block's header is written even
  // then.
  size_t Padding = (SetupFileAlignment - Unpadded % SetupFileAlignment) % SetupFileAlignment;
  PutBlock(Bytes, PaddingBlock, std::vector<uint8_t>(Padding, 0));

  // Counts block headers and payloads, padding included, but not the footer.
  const uint32_t Length = static_cast<uint32_t>(Bytes.size());
  std::vector<uint8_t> Footer;
  Put32(Footer, Length);
  Put16(Footer, ExtensionVersion);
  Put16(Footer, 0);
  uint32_t Crc = Crc32(Crc32(0, Bytes.data(), Bytes.size()), Footer.data(), CoveredFooter);
  Put32(Footer, Crc);
  Footer.insert(Footer.end(), Signature, Signature + sizeof Signature);
  Bytes.insert(Bytes.end(), Footer.begin(), Footer.end());
  return Bytes;
}

std::vector<uint8_t> EncodeIntegrity(const TIntegrity& Integrity) {
  std::vector<uint8_t> Bytes(Integrity.Identity, Integrity.Identity + DistributionIdSize);
  Put32(Bytes, static_cast<uint32_t>(Integrity.ImageSize));
  Put32(Bytes, Integrity.ImageCrc);
  Put32(Bytes, Integrity.TrailerCrc);
  Bytes.push_back(static_cast<uint8_t>(Integrity.VolumeCount));
  // Fills bytes 29 to 31, so that with a 16-byte identity the volume pairs start at 32.
  Bytes.insert(Bytes.end(), 3, 0);
  for (int I = 0; I < Integrity.VolumeCount && I < MaxVolumes; ++I) {
    Put32(Bytes, Integrity.VolumeSize[I]);
    Put32(Bytes, Integrity.VolumeCrc[I]);
  }
  return Bytes;
}

TText DecodeIntegrity(const std::vector<uint8_t>& Payload, TIntegrity& Integrity) {
  // Clears earlier values, so volumes beyond the count read as zero.
  Integrity = TIntegrity{};
  if (Payload.size() < IntegrityFixedSize) return AreaDamaged("has an integrity block that is too short");
  const uint8_t* Bytes = Payload.data();
  std::memcpy(Integrity.Identity, Bytes, DistributionIdSize);
  Integrity.ImageSize = static_cast<int32_t>(Get32(Bytes + 16));
  Integrity.ImageCrc = Get32(Bytes + 20);
  Integrity.TrailerCrc = Get32(Bytes + 24);
  Integrity.VolumeCount = Bytes[28];
  // Checked before the count is used as a bound for the fixed arrays below.
  if (Integrity.VolumeCount < 1 || Integrity.VolumeCount > MaxVolumes)
    return AreaDamaged(Joined({"lists ", DecimalText(Integrity.VolumeCount), " volumes, not 1 to 3"}));
  // Only a shortage is refused; extra bytes after the last volume are ignored.
  if (Payload.size() < IntegrityFixedSize + IntegrityVolumeSize * Integrity.VolumeCount)
    return AreaDamaged("has an integrity block that is too short");
  for (int I = 0; I < Integrity.VolumeCount; ++I) {
    const uint8_t* Volume = Bytes + IntegrityFixedSize + IntegrityVolumeSize * I;
    Integrity.VolumeSize[I] = Get32(Volume);
    Integrity.VolumeCrc[I] = Get32(Volume + 4);
  }
  return TText();
}
