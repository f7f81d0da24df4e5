// A product's settings as the tools hold them, in strings: what mkdist reads from a product file and
// writes into a product block, and what it and the tests decode from one (product_block.h has the
// layout and the forms). Tools and tests only: SETUP.EXE decodes blocks and never links this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "format/product_block.h"

struct TProductValue {
  bool Present;
  uint32_t Color;        // colour fields, and CodePage's number
  std::string Bytes;     // text fields (in the block's code page) and the logo's bitmap
};

// What a block sets, by field number (Values[0] is not used).
struct TProductSettings {
  TProductValue Values[ProductFieldLimit];
};

// ProductValueProblem (product_block.h) for a value held so.
TText ProductValueProblem(const TProductField& Field, const TProductValue& Value);

std::vector<uint8_t> EncodeProduct(const TProductSettings& Settings);

// Settings as a decoded block holds them, for the checks that take one; its values point into Settings.
TDecodedProduct DecodedView(const TProductSettings& Settings);

// Fills Settings from a type 2 payload, as DecodeProduct of product_block.h does; returns the problem as
// the error box's text, or empty.
TText DecodeProduct(const uint8_t* Payload, size_t Length, TProductSettings& Settings);
TText DecodeProduct(const std::vector<uint8_t>& Payload, TProductSettings& Settings);
