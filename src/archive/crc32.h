// CRC-32 with the standard polynomial (reflected 0xEDB88320), the value zlib's crc32() and every zip tool
// compute, so a vendor can check a volume with any tool. A 1 KB table of our own: zlib's braided tables
// would cost SETUP.EXE several times that for speed it does not need (2 KB blocks off a disk).
#pragma once
#include <cstddef>
#include <cstdint>

// Crc of the bytes so far (0 before the first), carried on over Count more bytes: Crc32(Crc32(0, A), B)
// is the CRC of A followed by B, as with zlib's crc32(crc, buf, len).
uint32_t Crc32(uint32_t Crc, const uint8_t* Bytes, size_t Count);
