// A forger's change that keeps the CRC-32: the generator polynomial (33 bits, in the CRC's bit order)
// XORed into five bytes changes the bytes but not their CRC, at any place and for any length.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Bytes with the five at At (which must be inside) changed so that their CRC-32 stays the same.
inline std::vector<uint8_t> SameCrcForgery(std::vector<uint8_t> Bytes, size_t At) {
  const uint64_t Generator = (uint64_t(0xEDB88320) << 1) | 1;
  for (size_t I = 0; I < 5; ++I) Bytes[At + I] ^= static_cast<uint8_t>(Generator >> (8 * I));
  return Bytes;
}
