// Builders of the program's own records that only the tests need: a whole gradient, a trailer from a list,
// the blocks of an extension area, a product's settings applied to a configuration record.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>
#include "format/trailer_layout.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/product_settings.h"

// The colour of every row of a screen Height rows high, as the painter draws them row by row.
std::vector<uint32_t> GradientRows(uint32_t From, uint32_t To, int32_t Height);

// A trailer of TotalSize with Entries, in their order.
TTrailer TrailerOf(int32_t TotalSize, std::initializer_list<TTrailerEntry> Entries);

// Every block of Area but padding, in its order, as blocks to be written again.
std::vector<TExtensionBlock> ExtensionBlocksOf(const TExtensionArea& Area);

// ApplyDecodedProduct for settings held so; the record's constant texts point into Settings afterwards.
void ApplyProductSettings(const TProductSettings& Settings, TSetupConfig& Config);
