// The destination dialog's form check: drive letter, colon and backslash, folder names Windows can hold,
// and room for the longest name in MAX_PATH.
#include <gtest/gtest.h>
#include "format/destination_form.h"

namespace {

struct TFormCase {
  const char* Text;
  bool Ok;
};

const TFormCase FormCases[] = {
    {"", false},
    {"C", false},                        // a single character
    {"C:", false},                       // the drive's current folder, not a folder
    {"C:\\", true},
    {"Z:\\A\\B\\C\\D", true},            // any depth
    {"C:Glimmerix", false},              // relative to the drive's current folder
    {"C:NOSLASH", false},
    {"A:\\", true},
    {"C:/Glimmerix", false},
    {"c:\\", false},                     // lower case is not a drive letter here
    {"1:\\", false},
    {"\\\\SERVER\\SHARE", false},
    {"@:\\", false},                     // the byte before 'A'
    {"[:\\", false},                     // the byte after 'Z'
    {"\xC4:\\", false},                  // a letter outside A..Z
    {"CD", false},
    {"C\\:", false},
    // Every folder name in it one Windows can hold, as a file's name would be.
    {"C:\\PROGRAM FILES\\GLIMMERIX\\", true},
    {"C:\\NULL.TXT\\README.NUL", true},     // a device's name inside a longer one
    {"C:\\A\\\\B", true},                   // a doubled backslash separates nothing
    {"C:\\.PROFILE\\A.B.C", true},
    {"C:\\CAF\xC9", true},                  // beyond ASCII, in the machine's own code page
    {"C:\\GLIMMERIX\\NUL.TXT", false},      // a device with any extension
    {"C:\\COM1\\GLIMMERIX", false},
    {"C:\\CONOUT$", false},
    {"C:\\DOTS...", false},
    {"C:\\SPACES   ", false},
    {"C:\\SPACE \\INSIDE", false},
    {"C:\\..", false},
    {"C:\\A:STREAM", false},                 // a colon after the drive's
    {"C:\\A/B", false},
    {"C:\\A*B", false},
    {"C:\\A?B", false},
    {"C:\\A\"B", false},
    {"C:\\A<B", false},
    {"C:\\A>B", false},
    {"C:\\A|B", false},
    {"C:\\A\tB", false},
};

class DestinationFormTest : public testing::TestWithParam<TFormCase> {};

TEST_P(DestinationFormTest, NeedsADriveAndFolderNamesWindowsCanHold) {
  EXPECT_EQ(DestinationFormOk(GetParam().Text, 19), GetParam().Ok) << '"' << GetParam().Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, DestinationFormTest, testing::ValuesIn(FormCases));

// The folder, a backslash and the longest name must stay within 259 characters, MAX_PATH's zero aside.
struct TRoomCase {
  const char* Label;
  size_t FolderLength;
  bool TrailingBackslash;
  size_t LongestName;
  bool Ok;
};

const TRoomCase RoomCases[] = {
    {"EntryNameFits", 239, false, 19, true},   // 239 + 1 + 19 = 259
    {"EntryNameOneOver", 240, false, 19, false},
    {"OwnBackslash", 240, true, 19, true},     // its own backslash: 240 + 19 = 259
    {"OwnBackslashOneOver", 241, true, 19, false},
    {"FieldsLongest", 254, false, 19, false},  // the most the field gives
    {"LongMainProgramFits", 195, false, 63, true},
    {"LongMainProgramOneOver", 196, false, 63, false},
    {"LongestNameAtARoot", 3, true, 255, true},   // every name a block may set fits at a drive's root
    {"LongestNameOneLevelDown", 5, false, 255, false},
};

class DestinationRoom : public testing::TestWithParam<TRoomCase> {};

TEST_P(DestinationRoom, LeavesRoomForTheLongestName) {
  const TRoomCase& Case = GetParam();
  std::string Text = "C:\\" + std::string(Case.FolderLength - 3, 'A');
  if (Case.TrailingBackslash) Text.back() = '\\';
  ASSERT_EQ(Text.size(), Case.FolderLength);
  EXPECT_EQ(DestinationFormOk(Text, Case.LongestName), Case.Ok);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DestinationRoom, testing::ValuesIn(RoomCases),
                         [](const testing::TestParamInfo<TRoomCase>& Info) { return Info.param.Label; });

TEST(DestinationForm, TheLongestNameIsAnEntrysOrTheProgramsOwn) {
  EXPECT_EQ(LongestDestinationName("Glimmerix.Exe", "Glimmeri._CA"), 19u);
  EXPECT_EQ(LongestDestinationName(std::string(64, 'm'), "Glimmeri._CA"), 64u);
  EXPECT_EQ(LongestDestinationName("Glimmerix.Exe", std::string(200, 's')), 200u);
}

}  // namespace
