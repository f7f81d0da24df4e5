// The meter's arithmetic: the bar's rectangle and text position from the frame, the split and percentage
// with halves to even and no cap, and which updates draw in each mode. The same table runs in the host,
// sanitizer and Win32 builds: the rounding must not depend on the FPU.
#include <gtest/gtest.h>

#include "screens/meter_geometry.h"

namespace {

// A frame of 250 x 20 pixels at (40, 70) inside a dialog at (100, 200), 1-pixel borders, 18-pixel caption.
const TScreenRect Frame{140, 270, 390, 290};
const TScreenRect DialogRect{100, 200, 500, 400};
const TMeterMetrics Metrics{1, 1, 18};

TEST(MeterGeometry, BarAndTextFromFrameAndDialogRectangles) {
  const TMeterGeometry G = MeterGeometry(Frame, DialogRect, Metrics);
  EXPECT_EQ(G.Left, 39);
  EXPECT_EQ(G.Top, 51);
  EXPECT_EQ(G.Right, 285);    // 390 - 100 - 1 - 4
  EXPECT_EQ(G.Bottom, 67);    // 290 - 200 - 18 - 1 - 4
  EXPECT_EQ(G.Width, 247);
  EXPECT_EQ(G.TextX, 152);    // 246 / 2 + 39 - 10
  EXPECT_EQ(G.TextY, 51);     // 16 / 2 + 51 - 8
}

TEST(MeterGeometry, HalvesTruncateTowardZero) {
  // Right - Left = 5 and Bottom - Top = -3: the halves are 2 and -1, not 3 and -2.
  const TMeterGeometry G = MeterGeometry({10, 10, 19, 11}, {0, 0, 100, 100}, {0, 0, 0});
  EXPECT_EQ(G.Right - G.Left, 5);
  EXPECT_EQ(G.Bottom - G.Top, -3);
  EXPECT_EQ(G.TextX, 10 + 2 - 10);
  EXPECT_EQ(G.TextY, 10 - 1 - 8);
}

struct TUpdateCase {
  const char* Name;
  int32_t Done, Total;
  int32_t Width;          // the bar starts at Left = 10
  int32_t SplitX, Percent;
};

// Halves go to the even neighbour, in the split and in the percentage alike, and nothing is capped.
const TUpdateCase UpdateCases[] = {
    {"NothingDone", 0, 1330000, 247, 10, 0},
    {"AllDone", 1330000, 1330000, 247, 257, 100},
    {"MoreThanAll", 1596000, 1330000, 247, 306, 120},   // 1.2 * 247 = 296.4
    {"EighthRoundsDown", 1, 8, 4, 10, 12},              // 12.5 -> 12, 0.5 -> 0
    {"ThreeEighthsRoundsUp", 3, 8, 4, 12, 38},          // 37.5 -> 38, 1.5 -> 2
    {"FiveEighthsRoundsDown", 5, 8, 4, 12, 62},         // 62.5 -> 62, 2.5 -> 2
    {"HalfOfOddWidth", 1, 2, 5, 12, 50},                // 2.5 -> 2
    {"HalfOfWidthThree", 1, 2, 3, 12, 50},              // 1.5 -> 2
    {"FractionBeforeScaling", 1, 3, 3, 11, 33},         // (1/3) * 3 rounds to 1
    // Halves of fractions that a double cannot hold: 0.575 and 0.545 are stored a hair below, and what
    // the product then rounds to depends on the FPU's precision. Exactly, they go to the even neighbour.
    {"TwentyThreeFortieths", 23, 40, 180, 114, 58},          // 57.5 -> 58, 103.5 -> 104
    {"HundredNineTwoHundredths", 109, 200, 100, 64, 54},     // 54.5 -> 54 in both
    {"TwentyThirdFlushOfFortyBlocks", 23 * 2048, 40 * 2048, 180, 114, 58},
    {"LargestCounts", 2147483647, 2147483647, 247, 257, 100},   // Done x 100 is beyond 32 bits
    {"NoTotal", 0, 0, 247, 10, 0},                       // an empty image's last flush
};

class MeterUpdateTable : public ::testing::TestWithParam<TUpdateCase> {};

TEST_P(MeterUpdateTable, SplitAndPercent) {
  const TUpdateCase& C = GetParam();
  EXPECT_EQ(MeterSplitX(C.Done, C.Total, 10, C.Width), C.SplitX);
  EXPECT_EQ(MeterPercent(C.Done, C.Total), C.Percent);
}

void PrintTo(const TUpdateCase& Case, std::ostream* Out) {
  *Out << Case.Done << " of " << Case.Total << " on a bar " << Case.Width << " wide";
}

std::string UpdateCaseName(const ::testing::TestParamInfo<TUpdateCase>& Info) { return Info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Cases, MeterUpdateTable, ::testing::ValuesIn(UpdateCases), UpdateCaseName);

struct TDrawCase {
  TMeterMode Mode;
  int32_t Percent, LastPercent;
  int32_t SplitX, LastSplitX;   // only DrawOnNewPicture looks at them
  bool Draws;
};

const int32_t None = MeterNothingDrawn;

const TDrawCase DrawCases[] = {
    {DrawAlways, 0, 0, 10, 10, true},
    {DrawAlways, 57, 57, 150, 150, true},
    {DrawAlways, 120, 100, 306, 257, true},
    {DrawOnChange, 0, 0, 10, None, false},     // a stage's first update waits for a change from the last stage
    {DrawOnChange, 57, 57, 151, 150, false},
    {DrawOnChange, 58, 57, 153, 150, true},
    {DrawOnChange, 120, 100, 306, 257, true},
    {DrawOnChange, 3, 100, 17, 257, true},    // going back down is a change too
    {DrawOnChangeUpTo100, 57, 57, 151, 150, false},
    {DrawOnChangeUpTo100, 58, 57, 153, 150, true},
    {DrawOnChangeUpTo100, 100, 99, 257, 255, true},
    {DrawOnChangeUpTo100, 101, 100, 259, 257, false},
    {DrawOnChangeUpTo100, 120, 100, 306, 257, false},
    // The picture is the split and the percentage: either one moved draws, neither draws nothing.
    {DrawOnNewPicture, 0, 0, 10, None, true},     // the stage's first update: its DC shows nothing yet
    {DrawOnNewPicture, 57, 57, 150, 150, false},
    {DrawOnNewPicture, 57, 57, 151, 150, true},
    {DrawOnNewPicture, 58, 57, 151, 151, true},
    {DrawOnNewPicture, 120, 120, 306, 306, false},
    {DrawOnNewPicture, 121, 120, 308, 306, true},   // past 100 % it goes on as the split moves
};

class MeterDrawTable : public ::testing::TestWithParam<TDrawCase> {};

TEST_P(MeterDrawTable, DrawsOrNot) {
  const TDrawCase& C = GetParam();
  EXPECT_EQ(MeterShouldDraw(C.Mode, C.Percent, C.LastPercent, C.SplitX, C.LastSplitX), C.Draws);
}

std::string DrawCaseName(const ::testing::TestParamInfo<TDrawCase>& Info) {
  static const char* const Modes[] = {"Always", "OnChange", "OnChangeUpTo100", "OnNewPicture"};
  const TDrawCase& C = Info.param;
  const std::string Split = C.LastSplitX == None ? "first" : std::to_string(C.LastSplitX);
  return std::string(Modes[C.Mode]) + "_" + std::to_string(C.Percent) + "_after_" + std::to_string(C.LastPercent) +
         "_split_" + std::to_string(C.SplitX) + "_after_" + Split;
}

INSTANTIATE_TEST_SUITE_P(Cases, MeterDrawTable, ::testing::ValuesIn(DrawCases), DrawCaseName);

TEST(MeterText, DecimalWithoutPaddingThenPercentSign) {
  EXPECT_EQ(MeterText(0), "0%");
  EXPECT_EQ(MeterText(7), "7%");
  EXPECT_EQ(MeterText(100), "100%");
  EXPECT_EQ(MeterText(120), "120%");
}

}  // namespace
