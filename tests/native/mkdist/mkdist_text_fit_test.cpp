// The fit check's measure against the fonts' own widths: the widths Wine's GDI gives for texts in the
// dialogs' face, the title bars' and the notice's, each in its code page; texts that fit by no more than
// a pixel and texts one pixel too wide, on a line and on a button; the folder field's capitals.
#include <gtest/gtest.h>
#include <string>
#include "mkdist_code_page.h"
#include "mkdist_text_fit.h"
#include "format/product_block.h"

namespace {

std::string InCodePage(const char* Utf8, uint32_t CodePage) {
  std::string Text;
  size_t Bad = 0;
  EXPECT_EQ(ToSetupText(Utf8, CodePage, Text, Bad), "") << Utf8;
  return Text;
}

// GetTextExtentPoint32A of each text under Wine, in the font its control shows it with, under a locale
// of that code page.
TEST(TextFit, TextsAreAsWideAsTheFontsDrawThem) {
  const struct {
    TFace Face;
    uint32_t CodePage;
    const char* Text;
    int Pixels;
  } Cases[] = {
      {DialogFace, 1252, "Destination Directory", 98},
      {CaptionFace, 1252, "Destination Directory", 123},
      {NoticeFace, 1252, "Destination Directory", 109},
      {DialogFace, 1250, "Zakończ", 42},
      {DialogFace, 1251, "Отмена", 39},
      {DialogFace, 1251, "Скасувати", 53},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(TextWidth(Case.Face, Case.CodePage, InCodePage(Case.Text, Case.CodePage)), Case.Pixels)
        << Case.Text << " in " << Case.CodePage;
}

TEST(TextFit, AWordGoesToTheNextLineOnlyWhenItDoesNotFitByAPixel) {
  const struct {
    const char* Text;
    int Width;
    bool BreakWords;
    TWrapped Expected;
  } Cases[] = {
      {"Destination Directory", 98, false, {1, 98}},
      {"Destination Directory", 97, false, {2, 53}},
      {"Destination  Directory", 98, false, {2, 53}},   // the second space counts where it is shown
      {"Destination\nDirectory", 300, false, {2, 53}},
      {"Destination", 40, false, {1, 53}},              // a static draws a word alone past its edge
      {"Destination", 40, true, {2, 39}},               // an edit cuts it
  };
  for (const auto& Case : Cases) {
    const TWrapped Wrapped = WrapText(1252, Case.Text, Case.Width, Case.BreakWords);
    EXPECT_EQ(Wrapped.Lines, Case.Expected.Lines) << Case.Text << " in " << Case.Width;
    EXPECT_EQ(Wrapped.Widest, Case.Expected.Widest) << Case.Text << " in " << Case.Width;
  }
}

TEST(TextFit, ATextOnePixelTooWideForItsControlIsNamed) {
  const struct {
    int Field;
    uint32_t CodePage;
    const char* Text;
    const char* Problem;   // or null: it fits
  } Cases[] = {
      {FieldOkButton, 1251, "Скасувати", nullptr},
      {FieldOkButton, 1251, "Принимаю", "is 54 pixels wide; the OK button of the Program Group dialog shows 53"},
      {FieldCopyrightLine, 1252, "Copyright (C) 2027 Tessaract Software", nullptr},
      {FieldCopyrightLine, 1252, "Copyright (C) 2027 Tessaract Software Corporation",
       "is 262 pixels wide; the background's notice shows 250 on a screen 640 pixels wide, the rest runs off "
       "its right edge"},
      // The folder field shows its text in capitals: 222 pixels as written, 262 with the ASCII letters raised.
      {FieldDefaultDestDir, 1250, "C:\\Programy\\Zażółć gęślą jaźń i źdźbło żółwia",
       "is 293 pixels wide; the Destination Directory dialog's folder field shows 272"},
      {FieldDisk2Prompt, 1252, "A message box grows with its text, however long it is.", nullptr},
  };
  for (const auto& Case : Cases) {
    const std::vector<std::string> Problems = TextFitProblems(Case.Field, Case.CodePage, InCodePage(Case.Text, Case.CodePage));
    if (!Case.Problem) {
      EXPECT_TRUE(Problems.empty()) << Case.Text << ": " << (Problems.empty() ? "" : Problems[0]);
      continue;
    }
    ASSERT_EQ(Problems.size(), 1u) << Case.Text;
    EXPECT_EQ(Problems[0], Case.Problem);
  }
}

}  // namespace
