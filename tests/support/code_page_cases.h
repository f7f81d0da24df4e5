// The names a product may carry into another system's code page, one row for each code page the start-up
// may meet: one name it holds, one it cannot hold exactly. The native tests drive the rules with iconv,
// the Win32 tests with the system's own conversion; both encode the rows with their own converter.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include "format/product_conversion.h"

struct TCodePageCase {
  uint32_t From;         // the product's code page
  uint32_t To;           // the system's
  const char* Holds;     // UTF-8: a ProductName To holds
  const char* Lacks;     // UTF-8: one To cannot hold exactly, or null (UTF-8 holds every character)
  uint32_t Lacking;      // the character of Lacks the refusal names
};

inline const std::vector<TCodePageCase>& CodePageCases() {
  static const std::vector<TCodePageCase> Cases = {
      // A best fit makes the yen sign the \ that 932 shows as a yen: a nested registry key.
      {1252, 932, "Glimmerix \xC2\xA7 Edition", "Glimmerix \xC2\xA5 Edition", 0xA5},
      {1252, 936, "Glimmerix Caf\xC3\xA9", "Glimmerix Stra\xC3\x9F" "e", 0xDF},
      {1250, 65001, "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84", nullptr, 0},
      {1252, 1250, "M\xC3\xBCller", "Glimmerix \xC2\xA5", 0xA5},
      {1250, 1251, "Glimmerix \xC2\xA7 2", "\xC5\x81\xC3\xB3" "d\xC5\xBA", 0x141},
      {1252, 1253, "Glimmerix \xC2\xB0", "Caf\xC3\xA9", 0xE9},
      {1252, 1254, "M\xC3\xBCller", "\xC3\x9E\xC3\xB3r", 0xDE},
      {1252, 1255, "Glimmerix \xC2\xA5", "Caf\xC3\xA9", 0xE9},
      {1252, 1256, "Caf\xC3\xA9", "Stra\xC3\x9F" "e", 0xDF},
      {1252, 1257, "Stra\xC3\x9F" "e", "Glimmerix \xC2\xA5", 0xA5},
      {1250, 1258, "Caf\xC3\xA9", "\xC5\x81\xC3\xB3" "d\xC5\xBA", 0x141},
      {1251, 1252, "Glimmerix \xC2\xA7", "\xD0\x94\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5", 0x414},
  };
  return Cases;
}

// Text (UTF-8) in the code page Page, as the converter of the test's platform encodes it.
using TEncode = std::string (*)(uint32_t Page, const std::string& Text);

inline TText ConvertedName(const TCodePagePlatform& Platform, uint32_t From, uint32_t To, const std::string& Bytes,
                           std::string& Converted) {
  TDecodedProduct Product{};
  Product.Values[FieldProductName] = {true, 0, Bytes};
  Product.Values[FieldCodePage] = {true, From, ""};
  std::vector<char> Texts(ConvertedTextsRoom(Product));
  const TText Problem = ConvertProductTexts(Product, From, To, Platform, Texts.data());
  Converted = std::string(Product.Values[FieldProductName].Bytes);
  return Problem;
}

// Every row: the name it holds comes across as To encodes it, the one it lacks is refused, by name.
inline void ExpectCodePageCases(const TCodePagePlatform& Platform, TEncode Encode) {
  for (const TCodePageCase& Case : CodePageCases()) {
    SCOPED_TRACE(std::to_string(Case.From) + " to " + std::to_string(Case.To));
    std::string Converted;
    EXPECT_EQ(ConvertedName(Platform, Case.From, Case.To, Encode(Case.From, Case.Holds), Converted), "");
    EXPECT_EQ(Converted, Encode(Case.To, Case.Holds));
    if (!Case.Lacks) continue;
    const TText Problem = ConvertedName(Platform, Case.From, Case.To, Encode(Case.From, Case.Lacks), Converted);
    char Lacking[16];
    std::snprintf(Lacking, sizeof Lacking, "U+%04X", static_cast<unsigned>(Case.Lacking));
    EXPECT_NE(std::string_view(Problem).find(std::string("has ") + Lacking + ", which this system's code page (" +
                                             std::to_string(Case.To) + ") cannot hold exactly"),
              std::string_view::npos)
        << std::string_view(Problem);
  }
}
