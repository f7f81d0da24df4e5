// The destination dialog's form check: drive letter, colon, and room for the longest name in MAX_PATH.
#include <gtest/gtest.h>
#include "screens/destination_form.h"

namespace {

struct TFormCase {
  const char* Text;
  bool Ok;
};

const TFormCase FormCases[] = {
    {"", false},
    {"C", false},                        // a single character
    {"C:", true},
    {"C:\\", true},
    {"Z:\\A\\B\\C\\D", true},            // any depth
    {"C:NOSLASH", true},                 // no backslash required
    {"A:", true},
    {"c:\\", false},                     // lower case is not a drive letter here
    {"1:\\", false},
    {"\\\\SERVER\\SHARE", false},
    {"@:\\", false},                     // the byte before 'A'
    {"[:\\", false},                     // the byte after 'Z'
    {"\xC4:\\", false},                  // a letter outside A..Z
    {"CD", false},
    {"C\\:", false},
};

class DestinationFormTest : public testing::TestWithParam<TFormCase> {};

TEST_P(DestinationFormTest, NeedsAnUpperCaseLetterAndAColon) {
  EXPECT_EQ(DestinationFormOk(GetParam().Text), GetParam().Ok) << '"' << GetParam().Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, DestinationFormTest, testing::ValuesIn(FormCases));

// The folder, a backslash and 19 characters must stay within 259 characters, MAX_PATH's zero aside.
TEST(DestinationForm, LeavesRoomForTheLongestName) {
  auto Folder = [](size_t Length, bool TrailingBackslash) {
    std::string Text = "C:\\" + std::string(Length - 3, 'A');
    if (TrailingBackslash) Text.back() = '\\';
    return Text;
  };
  EXPECT_TRUE(DestinationFormOk(Folder(239, false)));   // 239 + 1 + 19 = 259
  EXPECT_FALSE(DestinationFormOk(Folder(240, false)));
  EXPECT_TRUE(DestinationFormOk(Folder(240, true)));    // its own backslash: 240 + 19 = 259
  EXPECT_FALSE(DestinationFormOk(Folder(241, true)));
  EXPECT_FALSE(DestinationFormOk(Folder(250, false)));
  EXPECT_FALSE(DestinationFormOk(Folder(254, false)));  // the most the field gives
}

}  // namespace
