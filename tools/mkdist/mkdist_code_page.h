// Texts between the product file (UTF-8, lines ending in LF or CR LF) and the setup program (the
// Windows-1252 code page, lines ending in CR LF).
#pragma once
#include <cstddef>
#include <string>

// Utf8 in Windows-1252 with every line break as CR LF. Returns what stops it (bytes that are not UTF-8,
// a character the code page lacks) and sets BadOffset to that byte of Utf8; empty when all went.
std::string ToSetupText(const std::string& Utf8, std::string& Text, size_t& BadOffset);

// A Windows-1252 text of the setup program in UTF-8, its CR LF pairs as LF.
std::string FromSetupText(const std::string& Text);

// The line (from 1) that Offset of Text lies on.
int LineOf(const std::string& Text, size_t Offset);
