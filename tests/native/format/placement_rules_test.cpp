// Where the packed files go: the help folder by extension, DestDir otherwise, and which names an earlier
// installation keeps; extensions in any ASCII letter case.
#include <gtest/gtest.h>
#include "format/placement_rules.h"

namespace {

const char DestDir[] = "C:\\Apps\\Glimmerix";
const char WindowsDir[] = "C:\\WINDOWS";

struct TPlacementCase {
  const char* Label;
  const char* Name;
  const char* Target;
  bool KeepExisting;
};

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

INSTANTIATE_TEST_SUITE_P(Names, PlacementRules, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TPlacementCase>& Info) { return Info.param.Label; });

TEST(PlacementRules, FoldersEndingWithBackslashGetNoSecondOne) {
  TPlacement Place = PlaceEntry("guide.hlp", "D:\\", "C:\\WINDOWS\\");
  EXPECT_EQ(Place.Target, "C:\\WINDOWS\\Help\\guide.hlp");
  EXPECT_EQ(Place.Fallback, "D:\\guide.hlp");
}

TEST(SplitWorkPath, IsTheStagingNameBesideTheTarget) {
  EXPECT_EQ(SplitWorkPath("C:\\WINDOWS\\Help\\guide.hlp", "Glimmeri._CA"), "C:\\WINDOWS\\Help\\Glimmeri._CA");
  EXPECT_EQ(SplitWorkPath("D:\\notes.lib", "Glimmeri._CA"), "D:\\Glimmeri._CA");
}

// The reads of one entry, walked to the end: their sizes, and that they add up to the entry, up to the
// largest size a trailer holds.
struct TReadsCase {
  const char* Label;
  int32_t Size;
  int32_t From;           // where the walk starts (a multiple of the block)
  uint32_t Block;
  uint32_t Reads;         // reads from From to the end
  uint32_t Last;          // the last read's size
};

const TReadsCase ReadsCases[] = {
    {"Empty", 0, 0, 2048, 0, 0},
    {"OneByte", 1, 0, 2048, 1, 1},
    {"OneBlock", 2048, 0, 2048, 1, 2048},
    {"BlockAndOne", 2049, 0, 2048, 2, 1},
    {"LargestEntry", 2147483647, 2147481600, 2048, 1, 2047},
    {"LargestEntryLastBlocks", 2147483647, 2147477504, 2048, 3, 2047},
    {"LargestEntryBigBlocks", 2147483647, 2147418112, 65536, 1, 65535},
    {"LargestWholeBlocks", 2147481600, 2147475456, 2048, 3, 2048},
};

class SplitReads : public testing::TestWithParam<TReadsCase> {};

TEST_P(SplitReads, AddUpToTheEntry) {
  const TReadsCase& Case = GetParam();
  int32_t Copied = Case.From;
  uint32_t Reads = 0, Last = 0;
  for (uint32_t Count; (Count = SplitReadCount(Case.Size, Copied, Case.Block)) != 0; ++Reads) {
    ASSERT_LE(Count, Case.Block);
    ASSERT_LE(Count, static_cast<uint32_t>(Case.Size - Copied));
    Copied += static_cast<int32_t>(Count);
    Last = Count;
  }
  EXPECT_EQ(Copied, Case.Size);
  EXPECT_EQ(Reads, Case.Reads);
  EXPECT_EQ(Last, Case.Last);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SplitReads, testing::ValuesIn(ReadsCases),
                         [](const testing::TestParamInfo<TReadsCase>& Info) { return Info.param.Label; });

}  // namespace
