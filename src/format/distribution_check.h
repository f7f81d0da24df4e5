// What the setup program says when a volume or the unpacked image is not what the distribution was made
// with: the texts of the damaged-distribution box and the error that carries them. Portable: no files,
// no Windows.
#pragma once
#include <cstdint>
#include <string_view>
#include "base/errors.h"
#include "format/extension_area.h"
#include "format/product_block.h"

// A volume, the image or the compressed data is not what the distribution was made with. Raised where
// no disk can be asked for again (volume 1, the unpack stage); ends the run with the error box.
struct EDamagedDistribution : EProgramError {
  EDamagedDistribution(std::string_view Message, const void* Address)
      : EProgramError("EDamagedDistribution", Message, Address) {}
};

// "0x" and eight upper-case hex digits, as mkdist shows a CRC and Windows an error code.
TText HexText(uint32_t Value);

// Each text below is in Texts' words: FieldDamagedText around the particulars' own field.

// "The distribution is damaged: " What ".": the text of every such refusal.
TText DamagedDistributionText(TProductTextOf Texts, std::string_view What);

// Empty when the volume called Name of Size bytes is as long as the integrity block says (Expected),
// else "The distribution is damaged: Glimmeri.001 is 50000 bytes, it should be 107520.".
TText VolumeSizeProblem(TProductTextOf Texts, std::string_view Name, uint32_t Size, uint32_t Expected);
// The same for the volume's CRC-32: "... Glimmeri.002 has CRC 0x0A1B2C3D, it should be 0x4E5F6071.".
TText VolumeCrcProblem(TProductTextOf Texts, std::string_view Name, uint32_t Crc, uint32_t Expected);

// The same for the volume's SHA-256, checked once its CRC-32 holds: "... Glimmeri.002 is not the volume
// this distribution was made with (its SHA-256 differs).".
TText VolumeDigestProblem(TProductTextOf Texts, std::string_view Name, const uint8_t (&Digest)[DigestSize],
                          const uint8_t (&Expected)[DigestSize]);

// Empty when the Size bytes the decoder produced, whose CRC-32 is Crc and SHA-256 Digest, are the image the
// integrity block describes; else what differs, the length first. Digest is only looked at when the block
// carries digests.
TText ImageIntegrityProblem(TProductTextOf Texts, int64_t Size, uint32_t Crc, const uint8_t (&Digest)[DigestSize],
                            const TIntegrity& Integrity);

// The compressed data ended before the image's TotalSize bytes were decoded: the decoder had to use bits
// beyond the end of the volumes.
TText StreamEndedText(TProductTextOf Texts, int32_t TotalSize);
