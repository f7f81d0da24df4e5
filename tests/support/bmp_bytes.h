// Bitmaps for the logo's tests: the device-independent bitmap a product block holds (header, colour table,
// pixels) and the BMP file a vendor names, which is the same behind a 14-byte file header.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "format/byte_order.h"

// The colour table's entries: Colors when given, else a full table for up to 8 bits per pixel.
inline uint32_t DibTableEntries(int Bits, uint32_t Colors) {
  if (Colors != 0) return Colors;
  return Bits > 8 ? 0 : uint32_t(1) << Bits;
}

// Width x Height at Bits bits per pixel behind a HeaderSize-byte header that holds the size, the
// dimensions, one plane, Bits and the colours used (Colors; 0 for a full table) and zeros else; colour
// table and pixels all Fill. Height below zero stores the rows top-down.
inline std::string DibBytes(int Width, int Height, int Bits, uint32_t HeaderSize = 40, uint32_t Colors = 0,
                            char Fill = '\x01') {
  std::vector<uint8_t> Dib;
  Append32(Dib, HeaderSize);
  Append32(Dib, static_cast<uint32_t>(Width));
  Append32(Dib, static_cast<uint32_t>(Height));
  Append16(Dib, 1);
  Append16(Dib, static_cast<uint16_t>(Bits));
  for (int Field = 0; Field < 4; ++Field) Append32(Dib, 0);   // compression, image size, resolution
  Append32(Dib, Colors);
  Append32(Dib, 0);
  Dib.resize(HeaderSize, 0);
  const size_t Rows = static_cast<size_t>(Height < 0 ? -Height : Height);
  const size_t Pixels = (size_t(Width) * Bits + 31) / 32 * 4 * Rows;
  Dib.resize(HeaderSize + 4 * size_t(DibTableEntries(Bits, Colors)) + Pixels, static_cast<uint8_t>(Fill));
  return std::string(Dib.begin(), Dib.end());
}

// The same as a BMP file: "BM", the file's size, zero, the offset of the pixels, then the bitmap.
inline std::string BmpBytes(int Width, int Height, int Bits, uint32_t HeaderSize = 40, uint32_t Colors = 0,
                            char Fill = '\x01') {
  const std::string Dib = DibBytes(Width, Height, Bits, HeaderSize, Colors, Fill);
  std::vector<uint8_t> File = {'B', 'M'};
  Append32(File, static_cast<uint32_t>(14 + Dib.size()));
  Append32(File, 0);
  Append32(File, 14 + HeaderSize + 4 * DibTableEntries(Bits, Colors));
  return std::string(File.begin(), File.end()) + Dib;
}
