// CRC-32 with the standard polynomial (reflected 0xEDB88320), the value zlib's crc32() and every zip tool
// compute, so a vendor can check a volume with any tool. Slicing-by-8 over tables built at start-up:
// about five times the byte-table's speed, for no bytes of SETUP.EXE's file.
#pragma once
#include <cstddef>
#include <cstdint>

// Crc of the bytes so far (0 before the first), carried on over Count more bytes: Crc32(Crc32(0, A), B)
// is the CRC of A followed by B, as with zlib's crc32(crc, buf, len).
uint32_t Crc32(uint32_t Crc, const uint8_t* Bytes, size_t Count);
