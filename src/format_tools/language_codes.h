// The languages a product file names by code ("cs"), with the number the product block holds for each
// (Windows' primary language identifier) and the code page the language is written in.
#pragma once
#include <cstdint>
#include <string>

struct TLanguageCode {
  const char* Code;    // two letters, lower case
  uint32_t Number;     // the primary language identifier
  uint32_t CodePage;   // the Windows code page, 1250 to 1258; 0 when none of them holds the language
};

// The language Code names, or nullptr when the table has none.
const TLanguageCode* LanguageOfCode(const std::string& Code);
// The number of the language Code names, or 0 when it names none this table has.
uint32_t LanguageNumberOf(const std::string& Code);
// The code of the language Number, or empty when the table has none.
std::string LanguageCodeOf(uint32_t Number);
// Every code the table has, in a line: "af, am, ar, ...".
std::string KnownLanguageCodes();
