// Several languages in one distribution: which one the setup program shows, and the language blocks it
// refuses.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "format/extension_area.h"
#include "format/product_languages.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/product_settings.h"

namespace {

// Tests the choice among several languages and the reading of the blocks that hold them.
// PickProductLanguage is run on a table of offers and answers with a position. The other tests
// encode settings into an extension area and parse it again, decode the product block, and only
// then call FindProductLanguages, which needs that result because the product block is itself the
// first offer. A language chosen this way is decoded and laid over the product's values, and
// broken sets of blocks take the same path up to their refusal.
constexpr uint32_t English = 0x09, Czech = 0x05, Greek = 0x08, German = 0x07;

struct TPickCase {
  const char* Label;
  // Pairs of language and code page. Their order matters, since the first match wins and the first
  // offer is the fallback.
  std::vector<TLanguageOffer> Offers;
  uint32_t UiLanguage;   // a whole LANGID: the sublanguage above the low 10 bits is not looked at
  uint32_t CodePage;
  // Position in Offers, counted from zero.
  size_t Picked;
};

// The low 10 bits of the LANGID are compared first: 0x0405 gives 5, Czech, and 0x0C07 gives 7,
// German. 0x0407 with no German on offer falls back to code page 1252 and takes the first offer
// that has it. In the last row the low bits are 0, equal to the 0 of an offer that states no
// language; taking that for a match would give 1 instead of 0.
const TPickCase PickCases[] = {
    {"UiLanguageFirst", {{English, 1252}, {Czech, 1250}, {Greek, 1253}}, 0x0405, 1250, 1},
    {"UiLanguageOverCodePage", {{English, 1252}, {Czech, 1250}, {Greek, 1253}}, 0x0408, 1252, 2},
    {"SublanguageIgnored", {{English, 1252}, {German, 1252}}, 0x0C07, 1252, 1},   // German of Austria
    {"CodePageWhenNoLanguageMatches", {{Czech, 1250}, {English, 1252}, {Greek, 1253}}, 0x0407, 1252, 1},
    {"FirstCodePageOfTwo", {{Czech, 1250}, {German, 1252}, {English, 1252}}, 0x040C, 1252, 1},
    {"FirstWhenNothingMatches", {{Czech, 1250}, {Greek, 1253}}, 0x0411, 932, 0},
    {"ProductBlockWithoutLanguageMatchesByCodePage", {{0, 1252}, {Czech, 1250}}, 0x0409, 1252, 0},
    {"NoLanguageNeverMatchesLanguageZero", {{Czech, 1250}, {0, 1253}}, 0x0400, 1252, 0},
};

class PickLanguage : public testing::TestWithParam<TPickCase> {};

TEST_P(PickLanguage, TakesTheUiLanguageThenTheCodePageThenTheFirst) {
  const TPickCase& Case = GetParam();
  EXPECT_EQ(PickProductLanguage(Case.Offers.data(), Case.Offers.size(), Case.UiLanguage, Case.CodePage), Case.Picked);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickLanguage, testing::ValuesIn(PickCases),
                         [](const testing::TestParamInfo<TPickCase>& Info) { return std::string(Info.param.Label); });

// Code page and language are numbers and go into the Color member, while the caption goes into
// Bytes. Caption must already be in the encoding of CodePage, as nothing here converts it.
TProductSettings LanguageOf(uint32_t Number, uint32_t CodePage, const char* Caption) {
  TProductSettings Language{};
  Language.Values[FieldMainCaption] = {true, 0, Caption};
  Language.Values[FieldCodePage] = {true, CodePage, ""};
  Language.Values[FieldLanguage] = {true, Number, ""};
  return Language;
}

// The area of Blocks, taken apart as the setup program takes it; Bytes keeps what Area points into.
TText AreaOf(const std::vector<TExtensionBlock>& Blocks, std::vector<uint8_t>& Bytes, TExtensionArea& Area) {
  Bytes = EncodeExtensionArea(Blocks, 0, 0);
  // The area is read from its end. The footer is its last ExtensionFooterSize bytes, and its
  // Length counts the blocks without the footer, so they start that many bytes ahead of it.
  TExtensionFooter Footer;
  if (!ReadExtensionFooter(Bytes.data() + Bytes.size() - ExtensionFooterSize, Footer)) return "no footer";
  return ParseExtensionBlocks(Bytes.data() + Bytes.size() - ExtensionFooterSize - Footer.Length, Footer, Area);
}

TEST(LanguageBlocks, AreFoundInOrderAndOverlayOnlyTheTexts) {
  TProductSettings Product = LanguageOf(English, 1252, "Destination Directory");
  Product.Values[FieldProductName] = {true, 0, "Larkspur"};
  Product.Values[FieldGroupText] = {true, 0, "English only"};
  std::vector<uint8_t> Bytes;
  TExtensionArea Area;
  ASSERT_EQ(AreaOf({{ProductBlock, EncodeProduct(Product)},
                    {LanguageBlock, EncodeProduct(LanguageOf(Czech, 1250, "C\xEDlov\xE1 slo\x9Eka"))},
                    {LanguageBlock, EncodeProduct(LanguageOf(Greek, 1253, "\xD6\xDC\xEA\xE5\xEB\xEF\xF2"))}},
                   Bytes, Area),
            "");
  // The product block comes first because its decoded values supply offer 0. The two language
  // blocks follow as offers 1 and 2, which makes the count 3.
  const TBlockSpan Block = FindExtensionBlock(Area, ProductBlock);
  TDecodedProduct Decoded;
  ASSERT_EQ(DecodeProduct(Block.Payload, Block.Length, Decoded), "");
  TProductLanguages Languages;
  ASSERT_EQ(FindProductLanguages(Area, &Decoded, Languages), "");
  ASSERT_EQ(Languages.Count, 3u);
  EXPECT_EQ(Languages.Offers[1].Language, Czech);
  EXPECT_EQ(Languages.Offers[2].CodePage, 1253u);

  // Hides the constant of the same name from here on, so the checks that need the language number
  // stand above. Blocks and Offers share their positions, hence Blocks[1] for the Czech one.
  TDecodedProduct Czech;
  ASSERT_EQ(DecodeLanguageBlock(Languages.Blocks[1].Payload, Languages.Blocks[1].Length, Czech), "");
  ApplyLanguage(Decoded, Czech);
  EXPECT_EQ(Decoded.Values[FieldMainCaption].Bytes, "C\xEDlov\xE1 slo\x9Eka");
  EXPECT_EQ(ProductCodePage(Decoded), 1250u);
  EXPECT_EQ(Decoded.Values[FieldProductName].Bytes, "Larkspur") << "the product's name is every language's";
  EXPECT_FALSE(Decoded.Values[FieldGroupText].Present) << "a text the language leaves out is compiled in, "
                                                          "not the first language's";
}

struct TRefusedCase {
  const char* Label;
  bool WithProduct;
  std::vector<TProductSettings> Languages;
  const char* Problem;
};

TProductSettings WithName(TProductSettings Language) {
  Language.Values[FieldMainExeName] = {true, 0, "Other.Exe"};
  return Language;
}
// An emptied value is no longer present, so EncodeProduct writes no language field at all.
TProductSettings WithoutLanguage(TProductSettings Language) {
  Language.Values[FieldLanguage] = {};
  return Language;
}

// Each row breaks one rule. The English block is refused because the product block that the test
// adds is language 9 itself.
const TRefusedCase RefusedCases[] = {
    {"SetsAName", true, {WithName(LanguageOf(Czech, 1250, "x"))},
     "The setup file is damaged: a language of its product configuration sets MainExeName, which is the same in "
     "every language."},
    {"SaysNoLanguage", true, {WithoutLanguage(LanguageOf(Czech, 1250, "x"))},
     "The setup file is damaged: a language of its product configuration does not say which language it is."},
    {"LanguageTwice", true, {LanguageOf(Czech, 1250, "x"), LanguageOf(Czech, 1250, "y")},
     "The setup file is damaged: its product configuration has language 5 twice."},
    {"TheProductBlocksLanguageAgain", true, {LanguageOf(English, 1252, "x")},
     "The setup file is damaged: its product configuration has language 9 twice."},
    {"WithoutProductBlock", false, {LanguageOf(Czech, 1250, "x")},
     "The setup file is damaged: it has a language of a product configuration but not the configuration."},
};

class RefusedLanguages : public testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedLanguages, AreDamagedSetups) {
  const TRefusedCase& Case = GetParam();
  std::vector<TExtensionBlock> Blocks;
  const TProductSettings Product = LanguageOf(English, 1252, "Destination Directory");
  if (Case.WithProduct) Blocks.push_back({ProductBlock, EncodeProduct(Product)});
  for (const TProductSettings& Language : Case.Languages) Blocks.push_back({LanguageBlock, EncodeProduct(Language)});
  std::vector<uint8_t> Bytes;
  TExtensionArea Area;
  // The area must parse even with these blocks in it, so that the refusal can only come from
  // FindProductLanguages.
  ASSERT_EQ(AreaOf(Blocks, Bytes, Area), "");
  TDecodedProduct Decoded;
  const TBlockSpan Block = FindExtensionBlock(Area, ProductBlock);
  // Payload is null when the area has no product block. Decoded then stays unfilled, and a null
  // pointer is passed below in its place.
  if (Block.Payload) ASSERT_EQ(DecodeProduct(Block.Payload, Block.Length, Decoded), "");
  TProductLanguages Languages;
  EXPECT_EQ(FindProductLanguages(Area, Block.Payload ? &Decoded : nullptr, Languages), Case.Problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedLanguages, testing::ValuesIn(RefusedCases),
                         [](const testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });

}  // namespace
