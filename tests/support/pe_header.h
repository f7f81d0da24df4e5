// A minimal PE32 (or PE32+) header for the tests: "MZ", e_lfanew 0x40, "PE\0\0", a COFF header with the
// optional header's size, 16 data directories and the security entry at Offset, Size. Enough for the
// setup file's own reader and for osslsigncode to sign the file it begins.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint8_t> PeHeader(uint32_t Offset, uint32_t Size, uint16_t Magic = 0x10B) {
  std::vector<uint8_t> Header(0x200, 0);
  Header[0] = 'M';
  Header[1] = 'Z';
  Header[0x3C] = 0x40;
  std::memcpy(&Header[0x40], "PE\0\0", 4);
  const size_t Optional = 0x40 + 24;
  const size_t Directories = Magic == 0x10B ? 96 : 112;
  Header[0x40 + 4 + 16] = Magic == 0x10B ? 224 : 240;
  Header[Optional] = static_cast<uint8_t>(Magic);
  Header[Optional + 1] = static_cast<uint8_t>(Magic >> 8);
  Header[Optional + Directories - 4] = 16;
  for (int I = 0; I < 4; ++I) {
    Header[Optional + Directories + 32 + I] = static_cast<uint8_t>(Offset >> (8 * I));
    Header[Optional + Directories + 36 + I] = static_cast<uint8_t>(Size >> (8 * I));
  }
  return Header;
}

