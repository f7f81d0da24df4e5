// What the setup program says when a volume or the unpacked image is not what the distribution was made
// with: the texts of the damaged-distribution box and the error that carries them. Portable: no files,
// no Windows.
#pragma once
#include <cstdint>
#include <string_view>
#include "archive/extension_area.h"
#include "setup/errors.h"

// A volume, the image or the compressed data is not what the distribution was made with. Raised where
// no disk can be asked for again (volume 1, the unpack stage); ends the run with the error box.
struct EDamagedDistribution : EProgramError {
  EDamagedDistribution(std::string_view Message, const void* Address)
      : EProgramError("EDamagedDistribution", Message, Address) {}
};

// "The distribution is damaged: " What ".": the text of every such refusal.
TText DamagedDistributionText(std::string_view What);

// Empty when the volume called Name of Size bytes is as long as the integrity block says (Expected),
// else "The distribution is damaged: Glimmeri.001 is 50000 bytes, it should be 107520.".
TText VolumeSizeProblem(std::string_view Name, uint32_t Size, uint32_t Expected);
// The same for the volume's CRC-32: "... Glimmeri.002 has CRC 0x0A1B2C3D, it should be 0x4E5F6071.".
TText VolumeCrcProblem(std::string_view Name, uint32_t Crc, uint32_t Expected);

// Empty when the Size bytes the decoder produced, whose CRC-32 is Crc, are the image the integrity block
// describes; else what differs, the length first.
TText ImageIntegrityProblem(int64_t Size, uint32_t Crc, const TIntegrity& Integrity);

// The compressed data ended before the image's TotalSize bytes were decoded: the decoder had to use bits
// beyond the end of the volumes.
TText StreamEndedText(int32_t TotalSize);
