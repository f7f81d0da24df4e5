// The advance width in pixels of every byte of each code page in the faces the setup program's texts
// show in, at 96 dots an inch; the table is written at build time by tools/font_widths from the font files.
#pragma once
#include <cstddef>
#include <cstdint>

struct TCodePageWidths {
  uint32_t CodePage;
  unsigned char Dialog[256];    // MS Sans Serif 8: the templates' texts and buttons
  unsigned char Caption[256];   // the title bars' Tahoma bold, 11 pixels to the em
  unsigned char Notice[256];    // the background's notice: Small Fonts, 12-pixel cell, weight 900
};

extern const TCodePageWidths CodePageWidths[];
extern const size_t CodePageWidthsCount;
