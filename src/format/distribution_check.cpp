// The damaged-distribution texts: a volume or the image held against the integrity block, and the
// compressed data that ends too soon.
#include "format/distribution_check.h"
#include <cstring>
#include "base/number_text.h"
#include "format/product_block.h"

// Written out, as SETUP.EXE links no printf.
TText HexText(uint32_t Value) {
  TText Text = "0x";
  // Goes from the top four bits down and skips no zeros, so 0x1F comes out as 0x0000001F.
  for (int Shift = 28; Shift >= 0; Shift -= 4) Text += "0123456789ABCDEF"[(Value >> Shift) & 0xF];
  return Text;
}

TText DamagedDistributionText(TProductTextOf Texts, std::string_view What) {
  // FilledText scans only the template, so a "%1" inside What, from a volume's name for instance,
  // is copied as it stands.
  return FilledText(Texts(FieldDamagedText), {What});
}

// Each says what differs in the product block's words, or the compiled-in ones, inside DamagedText's.
static TText Damaged(TProductTextOf Texts, TProductFieldNumber Particulars,
                     std::initializer_list<std::string_view> Inserts) {
  // The particulars are filled first and the finished sentence then becomes the single insert of
  // the outer text; either step raises if its result passes 511 characters.
  return DamagedDistributionText(Texts, FilledText(Texts(Particulars), Inserts));
}

TText VolumeSizeProblem(TProductTextOf Texts, std::string_view Name, uint32_t Size, uint32_t Expected) {
  if (Size == Expected) return TText();
  // The inserts are views into the temporaries DecimalText returns, which live until this full
  // expression ends, so the message must be built within it. DecimalText takes 64 bits, so a size
  // above 2 GB does not turn negative.
  return Damaged(Texts, FieldVolumeSizeText, {Name, DecimalText(Size), DecimalText(Expected)});
}

TText VolumeCrcProblem(TProductTextOf Texts, std::string_view Name, uint32_t Crc, uint32_t Expected) {
  if (Crc == Expected) return TText();
  return Damaged(Texts, FieldVolumeCrcText, {Name, HexText(Crc), HexText(Expected)});
}

TText VolumeDigestProblem(TProductTextOf Texts, std::string_view Name, const uint8_t (&Digest)[DigestSize],
                          const uint8_t (&Expected)[DigestSize]) {
  if (std::memcmp(Digest, Expected, DigestSize) == 0) return TText();
  return Damaged(Texts, FieldVolumeDigestText, {Name});
}

TText ImageIntegrityProblem(TProductTextOf Texts, int64_t Size, uint32_t Crc, const uint8_t (&Digest)[DigestSize],
                            const TIntegrity& Integrity) {
  // The first difference found is the only one reported: a short image would nearly always fail
  // the CRC too, and its length tells more.
  if (Size != Integrity.ImageSize)
    return Damaged(Texts, FieldImageSizeText, {DecimalText(Size), DecimalText(Integrity.ImageSize)});
  if (Crc != Integrity.ImageCrc) return Damaged(Texts, FieldImageCrcText, {HexText(Crc), HexText(Integrity.ImageCrc)});
  // HasDigests is tested first, so without digests a matching size and CRC are enough and Digest
  // may hold anything.
  if (Integrity.HasDigests && std::memcmp(Digest, Integrity.ImageDigest, DigestSize) != 0)
    return Damaged(Texts, FieldImageDigestText, {});
  return TText();
}

TText StreamEndedText(TProductTextOf Texts, int32_t TotalSize) {
  // Tests nothing itself and so never returns an empty text, unlike the Problem functions; the
  // caller has already found that the data ran out.
  return Damaged(Texts, FieldStreamEndText, {DecimalText(TotalSize)});
}
