// Writing an extension area's bytes and the integrity block's.
#include "format_tools/extension_area_writer.h"
#include "format/byte_order.h"
#include "format/crc32.h"

namespace {

// The length field counts the payload alone, not the 8 bytes of type, zero and length before it.
void PutBlock(std::vector<uint8_t>& Bytes, uint16_t Type, const std::vector<uint8_t>& Payload) {
  Append16(Bytes, Type);
  Append16(Bytes, 0);
  Append32(Bytes, static_cast<uint32_t>(Payload.size()));
  Bytes.insert(Bytes.end(), Payload.begin(), Payload.end());
}

}  // namespace

// BytesBefore and TrailerBytes must be final, since the padding is worked out from them.
std::vector<uint8_t> EncodeExtensionArea(const std::vector<TExtensionBlock>& Blocks, uint32_t BytesBefore,
                                         size_t TrailerBytes) {
  std::vector<uint8_t> Bytes;
  for (const TExtensionBlock& Block : Blocks) PutBlock(Bytes, Block.Type, Block.Payload);
  // The padding block comes last, sized so that the whole file ends on the alignment.
  size_t Unpadded = BytesBefore + Bytes.size() + ExtensionBlockHeaderSize + ExtensionFooterSize + TrailerBytes;
  // The outer remainder turns a full step into none. Were the alignment 8, 1003 bytes would get 5
  // zeros and 1000 none; the padding block's header is written either way.
  size_t Padding = (SetupFileAlignment - Unpadded % SetupFileAlignment) % SetupFileAlignment;
  PutBlock(Bytes, PaddingBlock, std::vector<uint8_t>(Padding, 0));

  // Taken after the padding block and before the footer, so it counts all blocks but not the
  // footer.
  const uint32_t Length = static_cast<uint32_t>(Bytes.size());
  std::vector<uint8_t> Footer;
  Append32(Footer, Length);
  Append16(Footer, ExtensionVersion);
  Append16(Footer, 0);
  // Runs on from the blocks into the footer's first bytes. Only 8 are there yet, the CRC field not
  // among them, so ExtensionCoveredFooter must not exceed 8.
  uint32_t Crc = Crc32(Crc32(0, Bytes.data(), Bytes.size()), Footer.data(), ExtensionCoveredFooter);
  Append32(Footer, Crc);
  Footer.insert(Footer.end(), ExtensionSignature, ExtensionSignature + sizeof ExtensionSignature);
  Bytes.insert(Bytes.end(), Footer.begin(), Footer.end());
  return Bytes;
}

// The digests come last, so a block without them is the same bytes cut short.
std::vector<uint8_t> EncodeIntegrity(const TIntegrity& Integrity) {
  std::vector<uint8_t> Bytes(Integrity.Identity, Integrity.Identity + DistributionIdSize);
  Append32(Bytes, static_cast<uint32_t>(Integrity.ImageSize));
  Append32(Bytes, Integrity.ImageCrc);
  Append32(Bytes, Integrity.TrailerCrc);
  Bytes.push_back(static_cast<uint8_t>(Integrity.VolumeCount));
  // Fills the count byte up to four bytes.
  Bytes.insert(Bytes.end(), 3, 0);
  for (int I = 0; I < Integrity.VolumeCount && I < MaxVolumes; ++I) {
    Append32(Bytes, Integrity.VolumeSize[I]);
    Append32(Bytes, Integrity.VolumeCrc[I]);
  }
  if (!Integrity.HasDigests) return Bytes;
  Bytes.insert(Bytes.end(), Integrity.ImageDigest, Integrity.ImageDigest + DigestSize);
  // The image's digest comes first, then one per volume in the order of the sizes above.
  for (int I = 0; I < Integrity.VolumeCount && I < MaxVolumes; ++I)
    Bytes.insert(Bytes.end(), Integrity.VolumeDigest[I], Integrity.VolumeDigest[I] + DigestSize);
  return Bytes;
}
