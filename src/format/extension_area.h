// The extension area: typed blocks that the distribution builder writes between the program image and the
// trailer, where the trailer's reader never looks. A setup file without it reads exactly as before.
// Portable code: no files, no Windows; the setup program, mkdist and the fuzz target share it. The tools
// write areas with extension_area_writer.h.
//
// Found from the trailer's start A backwards, by the fixed footer just before the trailer:
//   A - 20 - Length  Length  the blocks, back to back
//   A - 20           4       Length, unsigned 32-bit little-endian (at most ExtensionMaxLength)
//   A - 16           2       format version, unsigned 16-bit little-endian (ExtensionVersion)
//   A - 14           2       zero
//   A - 12           4       CRC-32 of the blocks followed by the 8 bytes at A - 20
//   A - 8            8       signature "XAREA\r\n\x1A" (a text-mode copy breaks the CR LF and the 0x1A)
// One block:
//   0   2   type, unsigned 16-bit little-endian
//   2   2   zero
//   4   4   payload length n, unsigned 32-bit little-endian
//   8   n   payload
// Type 0 pads the setup file to a multiple of 8 bytes, type 1 is the integrity block (below), type 2 the
// product configuration, type 3 a further language of it (product_languages.h), type 4 the ready
// uninstaller's list of files (uninstall_block.h, in the uninstaller's own area, which ends its file, and
// copied into the setup file's); a reader skips every type it does not know.
//
// The integrity block's payload (type 1):
//   0   16  the distribution's identity: the first 16 bytes of the SHA-256 of the compressed stream
//   16  4   the image's length (TotalSize), signed 32-bit little-endian
//   20  4   CRC-32 of the image
//   24  4   CRC-32 of the trailer's 28 * N + 5 bytes
//   28  1   the number of volumes k, 1 to 3
//   29  3   zero
//   32  8k  for each volume in order: its length, unsigned 32-bit, then its CRC-32
// Then, in blocks that carry digests (every one mkdist writes now; a block of exactly 32 + 8k bytes is
// an older one, judged by its CRCs):
//   32 + 8k       32   SHA-256 of the image
//   64 + 8k       32k  for each volume in order: its SHA-256
// Later versions may append fields after these; a reader takes the ones it knows.
#pragma once
#include <cstddef>
#include <cstdint>
#include "base/text.h"
#include "format/distribution_names.h"

constexpr size_t ExtensionFooterSize = 20;
constexpr size_t ExtensionBlockHeaderSize = 8;
constexpr uint16_t ExtensionVersion = 1;
constexpr uint32_t ExtensionMaxLength = 4u << 20;   // far above any product block; bounds what is read
constexpr size_t IntegrityFixedSize = 32;
// The integrity block's fixed part; each volume's size and CRC-32 follow it (IntegrityVolumeSize bytes each).
constexpr size_t IntegrityIdentityField = 0;      // 0-15 the distribution's identity
constexpr size_t IntegrityImageSizeField = 16;    // 16-19 the image's size
constexpr size_t IntegrityImageCrcField = 20;     // 20-23 the image's CRC-32
constexpr size_t IntegrityTrailerCrcField = 24;   // 24-27 the trailer's CRC-32
constexpr size_t IntegrityVolumeCountField = 28;  // 28 the volumes, 1 to 3; 29-31 zero
constexpr size_t IntegrityVolumeSize = 8;
constexpr size_t DistributionIdSize = 16;
constexpr size_t DigestSize = 32;                   // a SHA-256
constexpr uint32_t SetupFileAlignment = 8;          // what a signing tool pads the file to

// The footer's fields, by their place in its 20 bytes; the first 8 are under the CRC.
constexpr size_t ExtensionLengthField = 0;
constexpr size_t ExtensionVersionField = 4;
constexpr size_t ExtensionReservedField = 6;
constexpr size_t ExtensionCrcField = 8;
constexpr size_t ExtensionSignatureField = 12;
constexpr size_t ExtensionCoveredFooter = 8;
inline constexpr uint8_t ExtensionSignature[8] = {'X', 'A', 'R', 'E', 'A', '\r', '\n', 0x1A};

enum TBlockType : uint16_t { PaddingBlock = 0, IntegrityBlock = 1, ProductBlock = 2, LanguageBlock = 3, UninstallBlock = 4 };

struct TExtensionFooter {
  uint32_t Length;    // bytes of blocks before the footer
  uint16_t Version;
  uint16_t Reserved;  // zero as written; under the CRC like the rest
  uint32_t Crc;
};

// A block as read: its type and its payload, which stays in the bytes the area was read from.
struct TBlockSpan {
  uint16_t Type;
  const uint8_t* Payload;   // null for a block that is not there
  uint32_t Length;
};

// An area's blocks, checked, back to back as the file holds them; they stay where they were read.
struct TExtensionArea {
  const uint8_t* Blocks;
  uint32_t Length;
};

struct TIntegrity {
  uint8_t Identity[DistributionIdSize];
  int32_t ImageSize;
  uint32_t ImageCrc;
  uint32_t TrailerCrc;
  int VolumeCount;
  uint32_t VolumeSize[MaxVolumes];
  uint32_t VolumeCrc[MaxVolumes];
  bool HasDigests;                  // the block carries the SHA-256s below; its CRCs are then not enough
  uint8_t ImageDigest[DigestSize];
  uint8_t VolumeDigest[MaxVolumes][DigestSize];
};

// The bytes an integrity block of VolumeCount volumes takes: without the digests, and with them.
constexpr size_t IntegrityCrcSize(int VolumeCount) { return IntegrityFixedSize + IntegrityVolumeSize * VolumeCount; }
constexpr size_t IntegrityDigestSize(int VolumeCount) {
  return IntegrityCrcSize(VolumeCount) + DigestSize * (1 + VolumeCount);
}

// Whether the ExtensionFooterSize bytes at Bytes (those just before the trailer) end in the signature;
// fills Footer when they do. No signature means no area: the setup file reads as the trailer alone says.
bool ReadExtensionFooter(const uint8_t* Bytes, TExtensionFooter& Footer);

// What is wrong with a footer whose signature matched, as the error box's text, or empty: a version
// this reader does not know, a nonzero reserved field, a length above ExtensionMaxLength or beyond the
// BytesBefore bytes that precede the footer in the file.
TText ExtensionFooterProblem(const TExtensionFooter& Footer, uint32_t BytesBefore);

// Checks the CRC over the Footer.Length bytes at Blocks and that they are whole blocks whose headers
// hold zero where the layout says so; returns the problem as the error box's text, or empty. Area then refers to those bytes.
TText ParseExtensionBlocks(const uint8_t* Blocks, const TExtensionFooter& Footer, TExtensionArea& Area);

// The block at At, a position in Area's blocks (0 for the first), padding skipped, and At moved past it;
// false when no block is left.
bool NextExtensionBlock(const TExtensionArea& Area, uint32_t& At, TBlockSpan& Block);

// The first block of Type; its Payload is null when the area has none.
TBlockSpan FindExtensionBlock(const TExtensionArea& Area, uint16_t Type);

// Fills Integrity from a type 1 payload of Length bytes; returns the problem as the error box's text, or
// empty. A payload longer than the CRCs but too short for their digests is damaged, not an older block.
TText DecodeIntegrity(const uint8_t* Payload, size_t Length, TIntegrity& Integrity);

// Whether the trailer's TrailerLength bytes at Trailer and its TotalSize are the ones the integrity block
// was made with; the error box's text, or empty.
TText TrailerIntegrityProblem(const TIntegrity& Integrity, const uint8_t* Trailer, size_t TrailerLength,
                              int32_t TotalSize);
