// A whole setup file taken apart as the setup program reads it: its certificate table, then what the one
// reader of its end (setup_tail.h) finds there, and the product block decoded for the tools. Used by
// mkdist, the tests and the fuzz target; the setup program calls ReadSetupTail itself over the tail of its
// own file (setup_extension.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "format/setup_tail.h"
#include "format_tools/product_settings.h"

// The end's fields, and what the tools want besides.
struct TSetupLayout : TSetupEnd {
  TCertificateTable Certificate;   // zeros when unsigned
  bool HasProduct;
  TProductSettings Product;
  std::vector<TProductSettings> Languages;   // the language blocks after the product block, in their order
};

// Reads the Length bytes at File: the same bounded tail as the setup program holds, then the product block.
// Returns what is wrong, as the error box's text, or empty (see ReadSetupTail; a damaged product or
// language block too).
TText ReadSetupLayout(const uint8_t* File, size_t Length, TSetupLayout& Layout);
