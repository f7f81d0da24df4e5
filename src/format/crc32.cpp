// CRC-32 by slicing-by-8: eight bytes a step through eight 1 KB tables. The tables are built once at
// start-up into uninitialised data, so they cost the setup file no bytes.
#include "format/crc32.h"

namespace {

constexpr uint32_t CrcPolynomial = 0xEDB88320u;   // reflected

// Table[0] is the classic byte table; Table[K][I] is the CRC of byte I followed by K zero bytes.
// Written by BuildCrcTables only, before main; read-only afterwards (threads may share it).
uint32_t CrcTable[8][256];
bool CrcTablesReady;

bool BuildCrcTables() {
  for (uint32_t I = 0; I < 256; ++I) {
    uint32_t Value = I;
    for (int Bit = 0; Bit < 8; ++Bit) Value = (Value & 1) ? (Value >> 1) ^ CrcPolynomial : Value >> 1;
    CrcTable[0][I] = Value;
  }
  for (uint32_t I = 0; I < 256; ++I)
    for (int K = 1; K < 8; ++K) CrcTable[K][I] = (CrcTable[K - 1][I] >> 8) ^ CrcTable[0][CrcTable[K - 1][I] & 0xFF];
  CrcTablesReady = true;
  return true;
}

// A static initialiser: every program that calls Crc32 links this file, and the tables are ready before
// main. Crc32 builds them itself when another file's static initialiser calls it first (one thread then).
const bool CrcTablesBuilt = BuildCrcTables();

// Little-endian, whatever the alignment; the compilers make one load of it.
inline uint32_t Load32(const uint8_t* Bytes) {
  return static_cast<uint32_t>(Bytes[0]) | static_cast<uint32_t>(Bytes[1]) << 8 |
         static_cast<uint32_t>(Bytes[2]) << 16 | static_cast<uint32_t>(Bytes[3]) << 24;
}

}  // namespace

uint32_t Crc32(uint32_t Crc, const uint8_t* Bytes, size_t Count) {
  if (!CrcTablesReady) BuildCrcTables();
  uint32_t Value = ~Crc;
  while (Count >= 8) {
    const uint32_t Low = Load32(Bytes) ^ Value;
    const uint32_t High = Load32(Bytes + 4);
    Value = CrcTable[7][Low & 0xFF] ^ CrcTable[6][(Low >> 8) & 0xFF] ^ CrcTable[5][(Low >> 16) & 0xFF] ^
            CrcTable[4][Low >> 24] ^ CrcTable[3][High & 0xFF] ^ CrcTable[2][(High >> 8) & 0xFF] ^
            CrcTable[1][(High >> 16) & 0xFF] ^ CrcTable[0][High >> 24];
    Bytes += 8;
    Count -= 8;
  }
  while (Count-- > 0) Value = CrcTable[0][(Value ^ *Bytes++) & 0xFF] ^ (Value >> 8);
  return ~Value;
}
