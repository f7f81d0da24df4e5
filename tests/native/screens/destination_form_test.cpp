// The destination dialog's form check: drive letter, colon, nothing else examined.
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

}  // namespace
