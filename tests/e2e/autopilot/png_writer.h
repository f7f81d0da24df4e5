// Writes 24-bit RGB pictures as PNG files: rows filtered with "Sub", compressed with fixed Huffman codes
// and runs only, which keeps flat screens (dialogs, gradient bands) small without a compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Rgb holds Height rows of Width pixels, 3 bytes each (red, green, blue), top row first.
// Returns false when the file cannot be written.
bool WritePng(const std::string& Path, int Width, int Height, const std::vector<uint8_t>& Rgb);

// The same PNG file as bytes (what WritePng writes).
std::vector<uint8_t> EncodePng(int Width, int Height, const std::vector<uint8_t>& Rgb);
