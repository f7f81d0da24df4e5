// The product's texts taken into another system's code page, with iconv standing for the system's
// conversion: names exactly or refused by name, the block's rules again over the converted bytes.
#include <gtest/gtest.h>
#include <iconv.h>
#include <string>
#include "code_page_cases.h"
#include "format/product_conversion.h"

namespace {

std::string IconvName(uint32_t Page) { return Page == 65001 ? "UTF-8" : "CP" + std::to_string(Page); }

// Text from one encoding into another; false when iconv cannot convert all of it.
bool Recode(const std::string& From, const std::string& To, const std::string& Text, std::string& Out) {
  iconv_t Converter = iconv_open(To.c_str(), From.c_str());
  if (Converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::string In = Text;
  Out.assign(4 * Text.size() + 8, '\0');
  char* InAt = In.data();
  char* OutAt = Out.data();
  size_t InLeft = In.size(), OutLeft = Out.size();
  // Windows-1258 holds back a letter for the accent that may follow it until the flush.
  const bool Whole = iconv(Converter, &InAt, &InLeft, &OutAt, &OutLeft) != static_cast<size_t>(-1) &&
                     iconv(Converter, nullptr, nullptr, &OutAt, &OutLeft) != static_cast<size_t>(-1);
  iconv_close(Converter);
  Out.resize(Out.size() - OutLeft);
  return Whole;
}

std::string Encode(uint32_t Page, const std::string& Utf8) {
  std::string Out;
  EXPECT_TRUE(Recode("UTF-8", IconvName(Page), Utf8, Out)) << Utf8 << " in " << Page;
  return Out;
}

// A character by character conversion, each one exact only when it reads back as itself: iconv's CP932
// turns the yen sign into \ without a word, as a best fit would.
TConvertedText IconvConvert(uint32_t From, uint32_t To, std::string_view Text, bool BestFit, char* Out, size_t Room) {
  std::string Wide;
  if (!Recode(IconvName(From), "UTF-32LE", std::string(Text), Wide)) return {0, false, 0};
  std::string Result;
  TConvertedText Converted{0, true, 0};
  for (size_t At = 0; At + 4 <= Wide.size(); At += 4) {
    const std::string One = Wide.substr(At, 4);
    std::string Bytes, Back;
    if (!Recode("UTF-32LE", IconvName(To), One, Bytes) || !Recode(IconvName(To), "UTF-32LE", Bytes, Back) ||
        Back != One) {
      if (Converted.Exact) Converted.Lacking = static_cast<uint8_t>(One[0]) | static_cast<uint8_t>(One[1]) << 8 |
                                               static_cast<uint32_t>(static_cast<uint8_t>(One[2])) << 16;
      Converted.Exact = false;
      if (!BestFit || !Recode("UTF-32LE", IconvName(To) + "//TRANSLIT", One, Bytes)) Bytes = "?";
    }
    Result += Bytes;
  }
  if (Result.size() > Room) return {0, false, 0};
  Result.copy(Out, Result.size());
  Converted.Length = Result.size();
  return Converted;
}

bool IconvIsLeadByte(uint32_t Page, unsigned char Byte) {
  if (Page == 932) return (Byte >= 0x81 && Byte <= 0x9F) || (Byte >= 0xE0 && Byte <= 0xFC);
  if (Page == 936) return Byte >= 0x81 && Byte <= 0xFE;
  return false;
}

const TCodePagePlatform Iconv = {IconvConvert, IconvIsLeadByte};

TEST(ProductConversion, EachCodePageHoldsItsNamesAndRefusesWhatItLacks) { ExpectCodePageCases(Iconv, Encode); }

TEST(ProductConversion, TheRefusalNamesTheFieldAndTheTextAsTheSystemShowsIt) {
  std::string Converted;
  EXPECT_EQ(ConvertedName(Iconv, 1252, 932, "Glimmerix \xA5 Edition", Converted),
            "This product cannot be installed on this Windows: its ProductName \"Glimmerix ? Edition\" has U+00A5, "
            "which this system's code page (932) cannot hold exactly.");
}

// A text a person reads keeps the nearest letter, the same letter in a name is refused. Both are held to
// the block's rules again: a folder of 243 characters grows past the dialog's limit in UTF-8.
TEST(ProductConversion, TextsTakeTheNearestLetterAndEveryValueMeetsTheRulesAgain) {
  for (const TProductFieldNumber Field : {FieldOkButton, FieldShortcutName}) {
    TDecodedProduct Product{};
    Product.Values[Field] = {true, 0, "Dalej \xB3"};   // Windows-1250: ł
    std::vector<char> Texts(ConvertedTextsRoom(Product));
    const TText Problem = ConvertProductTexts(Product, 1250, 1252, Iconv, Texts.data());
    EXPECT_EQ(Problem.empty(), Field == FieldOkButton) << std::string_view(Problem);
    if (Field == FieldOkButton) EXPECT_EQ(Product.Values[Field].Bytes.size(), 7u);
  }

  const std::string Folder = "C:\\" + std::string(240, '\xBF');   // ż in Windows-1250
  TDecodedProduct Long{};
  Long.Values[FieldDefaultDestDir] = {true, 0, Folder};
  std::vector<char> Room(ConvertedTextsRoom(Long));
  EXPECT_EQ(ConvertProductTexts(Long, 1250, 65001, Iconv, Room.data()),
            "This product cannot be installed on this Windows: its DefaultDestDir, in this system's code page (65001), "
            "is longer than 254 characters.");
}

// The second byte of a double-byte character may be a \ or a |: no character of its own.
TEST(ProductConversion, TheRulesReadADoubleByteCharacterAsOne) {
  const TProductField& Name = ProductFields[FieldProductName - 1];
  const std::string So = "Glimmerix \x83\x5C";   // a katakana in 932; a \ after a letter in 1252
  EXPECT_EQ(ConvertedValueProblem(Name, So, 932, IconvIsLeadByte), "");
  EXPECT_EQ(ConvertedValueProblem(Name, So, 1252, IconvIsLeadByte),
            "has a \\ or a control character; it names a registry key");
}

}  // namespace
