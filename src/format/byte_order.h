// Integers in the setup file's own byte order, little-endian, whatever the machine's: the trailer, the
// extension area, the product block and the PE headers all keep them so. Header only, no Windows.
#pragma once
#include <cstdint>
#include <vector>

inline uint16_t Get16(const uint8_t* Bytes) { return static_cast<uint16_t>(Bytes[0] | Bytes[1] << 8); }

inline uint32_t Get32(const uint8_t* Bytes) {
  return uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24;
}

inline void Put16(uint8_t* Bytes, uint16_t Value) {
  Bytes[0] = static_cast<uint8_t>(Value);
  Bytes[1] = static_cast<uint8_t>(Value >> 8);
}

inline void Put32(uint8_t* Bytes, uint32_t Value) {
  for (int I = 0; I < 4; ++I) Bytes[I] = static_cast<uint8_t>(Value >> (8 * I));
}

// The writers' form: Value appended to Bytes.
inline void Append16(std::vector<uint8_t>& Bytes, uint16_t Value) {
  Bytes.resize(Bytes.size() + 2);
  Put16(Bytes.data() + Bytes.size() - 2, Value);
}

inline void Append32(std::vector<uint8_t>& Bytes, uint32_t Value) {
  Bytes.resize(Bytes.size() + 4);
  Put32(Bytes.data() + Bytes.size() - 4, Value);
}
