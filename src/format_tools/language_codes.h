// The languages a product file names by code ("cs"), with the number the product block holds for each:
// Windows' primary language identifier.
#pragma once
#include <cstdint>
#include <string>

// The number of the language Code names (two letters, lower case), or 0 when it names none this table has.
uint32_t LanguageNumberOf(const std::string& Code);
// The code of the language Number, or empty when the table has none.
std::string LanguageCodeOf(uint32_t Number);
// Every code the table has, in a line: "af, ar, bg, ...".
std::string KnownLanguageCodes();
