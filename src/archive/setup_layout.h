// A whole setup file taken apart as the setup program reads it: its logical end (before a signature),
// the trailer there, and the extension area before the trailer. Used by mkdist, the tests and the fuzz
// target; the setup program reads the same pieces from its own file one by one (file_directory.cpp,
// setup_extension.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include "archive/extension_area.h"
#include "archive/product_settings.h"
#include "archive/setup_file_end.h"
#include "archive/trailer_layout.h"

struct TSetupLayout {
  TCertificateTable Certificate;   // zeros when unsigned
  uint32_t LogicalEnd;             // the file's length, or where a final certificate table begins
  uint32_t TrailerStart;           // LogicalEnd - 28 * N - 5
  bool HasTrailer;                 // the bytes at LogicalEnd parse as a trailer
  TTrailer Trailer;                // as read; its rules are TrailerProblem's matter
  bool HasArea;
  uint32_t AreaStart;              // the first byte of the area's blocks
  TExtensionArea Area;             // its blocks, where they are in the bytes read
  bool HasIntegrity;
  TIntegrity Integrity;
  bool HasProduct;
  TProductSettings Product;
};

// Reads the Length bytes at File. Returns what is wrong, as the error box's text, or empty: a file too short
// for its trailer, a damaged area, integrity or product block, or a trailer that the integrity block does
// not vouch for (see TrailerIntegrityProblem).
TText ReadSetupLayout(const uint8_t* File, size_t Length, TSetupLayout& Layout);
