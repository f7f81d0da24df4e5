// Texts between the product file (UTF-8, lines ending in LF or CR LF) and the setup program (a single-byte
// Windows code page, 1250 to 1258, lines ending in CR LF), converted by the C library's iconv.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Utf8 in the Windows code page CodePage with every line break as CR LF. Returns what stops it (bytes
// that are not UTF-8, a character the code page lacks) and sets BadOffset to that byte of Utf8; empty
// when all went.
std::string ToSetupText(const std::string& Utf8, uint32_t CodePage, std::string& Text, size_t& BadOffset);

// A text of the setup program in CodePage as UTF-8, its CR LF pairs as LF; a byte the code page leaves
// undefined becomes U+FFFD.
std::string FromSetupText(const std::string& Text, uint32_t CodePage);

// "Windows-1250" for 1250.
std::string CodePageName(uint32_t CodePage);

// The line (from 1) that Offset of Text lies on.
int LineOf(const std::string& Text, size_t Offset);
