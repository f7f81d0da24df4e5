// UTF-8 for the host tools and the test readers that show the program's texts. No Windows.
#pragma once
#include <cstdint>
#include <string>

// Appends the UTF-8 bytes of Code, a code point below 0x10000, to Out.
void AppendUtf8(std::string& Out, uint32_t Code);
