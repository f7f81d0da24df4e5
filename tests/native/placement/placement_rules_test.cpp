// Where the packed files go: the help folder by extension, DestDir otherwise, and which names an earlier
// installation keeps; extensions in any ASCII letter case.
#include <gtest/gtest.h>
#include "archive/placement_rules.h"

namespace {

// Runs each table row through PlaceEntry with these two folders and compares the target, the
// fallback and the keep flag it returns. Rows hold no fallback because it follows one rule:
// DestDir joined with the name, even when the target lies under WindowsDir. A separate test passes
// folders that already end with a backslash.
const char DestDir[] = "C:\\Apps\\Glimmerix";
const char WindowsDir[] = "C:\\WINDOWS";

struct TPlacementCase {
  const char* Label;
  const char* Name;
  const char* Target;
  bool KeepExisting;
};

// The last five rows are near misses. In a.hlp\b the last dot belongs to the folder part, so b has
// no extension, and notes.lib.bak counts as .bak, so it is not kept.
const TPlacementCase Cases[] = {
    {"ProgramFile", "Glimx.dll", "C:\\Apps\\Glimmerix\\Glimx.dll", false},
    {"HelpLower", "guide.hlp", "C:\\WINDOWS\\Help\\guide.hlp", false},
    {"HelpMixedCase", "Guide.hLp", "C:\\WINDOWS\\Help\\Guide.hLp", false},
    {"LibLower", "notes.lib", "C:\\Apps\\Glimmerix\\notes.lib", true},
    {"DtpUpper", "USER.DTP", "C:\\Apps\\Glimmerix\\USER.DTP", true},
    {"LibOnlyInside", "notes.lib.bak", "C:\\Apps\\Glimmerix\\notes.lib.bak", false},
    {"HelpAsStem", "hlp", "C:\\Apps\\Glimmerix\\hlp", false},
    {"NoDot", "README", "C:\\Apps\\Glimmerix\\README", false},
    {"DotBeforeBackslash", "a.hlp\\b", "C:\\Apps\\Glimmerix\\a.hlp\\b", false},
    {"DotBeforeColon", "a.lib:b", "C:\\Apps\\Glimmerix\\a.lib:b", false},
};

class PlacementRules : public testing::TestWithParam<TPlacementCase> {};

TEST_P(PlacementRules, TargetFallbackAndKeep) {
  const TPlacementCase& Case = GetParam();
  TPlacement Place = PlaceEntry(Case.Name, DestDir, WindowsDir);
  EXPECT_EQ(Place.Target, Case.Target);
  EXPECT_EQ(Place.Fallback, std::string(DestDir) + "\\" + Case.Name);
  EXPECT_EQ(Place.KeepExisting, Case.KeepExisting);
}

// Labels become test names, so they must be unique and hold no punctuation.
INSTANTIATE_TEST_SUITE_P(Names, PlacementRules, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TPlacementCase>& Info) { return Info.param.Label; });

TEST(PlacementRules, FoldersEndingWithBackslashGetNoSecondOne) {
  TPlacement Place = PlaceEntry("guide.hlp", "D:\\", "C:\\WINDOWS\\");
  EXPECT_EQ(Place.Target, "C:\\WINDOWS\\Help\\guide.hlp");
  EXPECT_EQ(Place.Fallback, "D:\\guide.hlp");
}

}  // namespace
