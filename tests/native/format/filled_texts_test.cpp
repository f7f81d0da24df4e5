// The texts with inserts at their longest once filled in, held against the text they are filled into:
// what the compiled-in texts and a block's come to with the longest names, and what a conversion into a
// code page of two-byte characters can make of them.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "base/setup_config.h"
#include "format/filled_texts.h"

namespace {

struct TFillCase {
  const char* Label;
  TProductFieldNumber Field;   // the one text the block sets, or 0 for none
  std::string Text;
  TFilledNames Names;
  int Blamed;                  // the field refused, or 0
  size_t Length;               // the length the refusal names
};

const TFilledNames Longest = BlockLongestNames();

const TFillCase FillCases[] = {
    {"CompiledInWithTheLongestNames", TProductFieldNumber(0), "", Longest, 0, 0},
    {"CaptionOfALongestNameFits", FieldExitCaption, std::string(253, 'e') + "%1", Longest, 0, 0},
    // A name of 255 two-byte characters once converted, in the compiled-in "Exit %1".
    {"ConvertedNameOverflowsTheCaption", TProductFieldNumber(0), "", {510, 12}, FieldExitCaption, 515},
    {"ConvertedNameJustFits", TProductFieldNumber(0), "", {506, 12}, 0, 0},
    // 240 bytes of particulars once converted, with a volume name of 259 and two figures of 11.
    {"ConvertedParticularsOverflow", FieldVolumeSizeText, "%1 %2 %3" + std::string(232, 'v'), Longest,
     FieldVolumeSizeText, 515},
    // Each particulars text fits (the longest is the compiled-in VolumeDigestText with a volume name of 259),
    // but the damaged box's own words around it do not.
    {"ConvertedDamagedTextOverflows", FieldDamagedText, std::string(200, 'd') + "%1", Longest, FieldDamagedText,
     200 + std::strlen(ProductFields[FieldVolumeDigestText - 1].Default) - 2 + 259},
};

class FilledTexts : public testing::TestWithParam<TFillCase> {};

TEST_P(FilledTexts, FitOrNameTheTextAndItsLength) {
  const TFillCase& Case = GetParam();
  TDecodedProduct Product{};
  if (Case.Field != 0) Product.Values[Case.Field] = {true, 0, Case.Text};
  int Field = -1;
  const std::string Problem(FilledTextsProblem(Product, Case.Names, Field));
  EXPECT_EQ(Field, Case.Blamed);
  if (Case.Blamed == 0)
    EXPECT_EQ(Problem, "");
  else
    EXPECT_EQ(Problem, "can be " + std::to_string(Case.Length) + " characters once filled in, more than the 511 "
                       "the program fills it into");
}

INSTANTIATE_TEST_SUITE_P(Cases, FilledTexts, testing::ValuesIn(FillCases),
                         [](const testing::TestParamInfo<TFillCase>& Info) { return Info.param.Label; });

// The longest counted is what FilledText makes of the longest values: one past it would not fit.
TEST(FilledTexts, LongestIsWhatTheFillMakes) {
  const size_t Each[] = {506, 26};
  EXPECT_EQ(FilledLongest("Exit %1", Each, 1), 511u);
  EXPECT_EQ(FilledText("Exit %1", {std::string(506, 'n')}).size(), 511u);
  EXPECT_EQ(FilledLongest("%1 of %2, 100%", Each, 2), 506u + 4 + 26 + 6);
  EXPECT_EQ(FilledLongest("%3 stays", Each, 2), 8u);
}

// After the start-up applied a block, the record's names are the ones filled in.
TEST(FilledTexts, AppliedTextsTakeTheRecordsNames) {
  TDecodedProduct Product{};
  TSetupConfig Config{};
  Config.VolumeName = "Glimmeri.001";
  const std::string Converted(510, 'n');
  Config.ProductName = "Glimmerix";
  EXPECT_EQ(AppliedTextsProblem(Product, Config), "");
  Config.ProductName = Converted.c_str();
  EXPECT_EQ(AppliedTextsProblem(Product, Config),
            "The setup file is damaged: its product configuration's ExitCaption can be 515 characters once filled "
            "in, more than the 511 the program fills it into.");
}

}  // namespace
