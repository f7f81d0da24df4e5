// What an install needs on the destination's drive at its peak, and the words of the refusal when the
// drive has less. Portable: the gathering stage asks before its first byte; the numbers are tested alone.
#pragma once
#include <cstdint>
#include "setup/text.h"

// The most the destination's drive holds of the install at one time. While the image is decoded, the
// staging file (StagingBytes) lies beside the image growing to TotalSize; after that the staging file is
// deleted and the split makes every packed file (FileSizes) while the image is still whole. Help files
// are counted too: they fall back to the destination. Every file takes whole clusters of ClusterBytes
// (0 counts bytes). FileSizes holds FileCount sizes.
uint64_t InstallPeakBytes(uint64_t StagingBytes, int32_t TotalSize, const int32_t* FileSizes, size_t FileCount,
                          uint64_t ClusterBytes);

// "Disk full: the installation needs 1,234,567 bytes on the destination's drive, 65,536 are free".
TText NotEnoughSpaceText(uint64_t Needed, uint64_t Free);
