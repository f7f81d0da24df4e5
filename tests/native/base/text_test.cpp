// The fixed texts: they hold up to their capacity, keep zero bytes of their own, and refuse to grow past
// it with I/O error 206 instead of cutting the text.
#include <gtest/gtest.h>
#include <string>
#include "expect_raises.h"
#include "base/errors.h"
#include "base/number_text.h"
#include "base/text.h"

namespace {

using TSmall = TFixedText<8>;

// The code of the error a step raises, which must say "I/O error 206"; raising none fails the test.
template <typename TStep>
int32_t CodeRaisedBy(TStep Step, const char* File = __builtin_FILE(), int Line = __builtin_LINE()) {
  const auto Error = ExpectRaises<EInOutError>(Step, "I/O error 206", File, Line);
  return Error ? Error->Code : 0;
}

TEST(FixedText, HoldsUpToItsCapacity) {
  TSmall Text = "1234";
  Text += "5678";
  EXPECT_EQ(Text, "12345678");
  EXPECT_EQ(Text.size(), 8u);
  const TText Full(std::string(TextCapacity, 'x'));
  EXPECT_EQ(Full.size(), TextCapacity) << "exactly the capacity is taken";
}

TEST(FixedText, RefusesToGrowPastItsCapacityAndStaysAsItWas) {
  TSmall Text = "12345678";
  EXPECT_EQ(CodeRaisedBy([&] { Text += '9'; }), TextTooLong);
  EXPECT_EQ(Text, "12345678") << "a refused append leaves the text as it was";
}

TEST(FixedText, RefusesToBeMadeFromALongerText) {
  EXPECT_EQ(CodeRaisedBy([] { TSmall Long("123456789"); }), TextTooLong);
  EXPECT_EQ(CodeRaisedBy([] { TSmall Long(std::string_view("123456789")); }), TextTooLong);
  EXPECT_EQ(CodeRaisedBy([] { TText Big(std::string(TextCapacity + 1, 'x')); }), TextTooLong);
}

TEST(FixedText, KeepsZeroBytesAndComparesByEveryByte) {
  const TSmall Name(std::string_view("a\0b", 3));
  EXPECT_EQ(Name.size(), 3u);
  EXPECT_NE(Name, "a") << "the bytes after a zero count";
  EXPECT_EQ(Name, std::string("a\0b", 3));
  EXPECT_STREQ(Name.c_str(), "a");
}

TEST(FixedText, JoinsPartsOfEveryKind) {
  const TSmall Short = "disk";
  EXPECT_EQ(Joined({"Glimmeri.", PaddedDecimalText(2, 3), " on ", Short, std::string(" 2")}), "Glimmeri.002 on disk 2");
  EXPECT_EQ(Joined({DecimalText(INT64_MIN), " ", UnsignedDecimalText(UINT64_MAX)}),
            "-9223372036854775808 18446744073709551615");
}

TEST(FixedText, FillsEachInsertWhereverItStandsAndLeavesOtherPercentSignsAlone) {
  struct TCase {
    const char* Template;
    const char* Filled;
  };
  const TCase Cases[] = {
      {"Exit %1", "Exit Glimmerix"},
      {"%1 beenden", "Glimmerix beenden"},
      {"%2 of %1", "65,536 of Glimmerix"},
      {"%1%2", "Glimmerix65,536"},
      {"100% sure, %3 %0 %", "100% sure, %3 %0 %"},   // not an insert: stays
      {"", ""},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(FilledText(Case.Template, {"Glimmerix", "65,536"}), Case.Filled) << Case.Template;
  EXPECT_EQ(FilledText("%1 and %1", {"a"}), "a and a");
  EXPECT_EQ(CodeRaisedBy([] { FilledText("%1%1", {std::string(TextCapacity, 'x')}); }), TextTooLong);
}

}  // namespace
