// CRC-32, one table lookup per byte.
#include "archive/crc32.h"

namespace {

struct TCrcTable {
  uint32_t Entry[256];
};

constexpr TCrcTable MakeCrcTable() {
  TCrcTable Table{};
  for (uint32_t I = 0; I < 256; ++I) {
    uint32_t Value = I;
    for (int Bit = 0; Bit < 8; ++Bit) Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
    Table.Entry[I] = Value;
  }
  return Table;
}

constexpr TCrcTable CrcTable = MakeCrcTable();

}  // namespace

uint32_t Crc32(uint32_t Crc, const uint8_t* Bytes, size_t Count) {
  // Inverting here and again on return cancels between calls, so a returned CRC can be passed
  // straight back in; a first Crc of 0 starts the register at all ones.
  uint32_t Value = ~Crc;
  // The low byte picks the entry.
  for (size_t I = 0; I < Count; ++I) Value = CrcTable.Entry[(Value ^ Bytes[I]) & 0xFF] ^ (Value >> 8);
  return ~Value;
}
