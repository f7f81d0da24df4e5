// The background's gradient, row by row, and the shadow choice under the title.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "builders.h"
#include "screens/background_colors.h"

namespace {

// Packs a colour as Windows' COLORREF does, red in the lowest byte: Rgb(0, 0, 255) is 0xFF0000.
// Channels must stay within 0 to 255, or they spill into the next one.
uint32_t Rgb(int R, int G, int B) { return R | G << 8 | B << 16; }

// One channel k band-steps down the gradient: it moves one unit per step and stops at its target.
int ChannelAfter(int From, int To, int Steps) {
  // The clamp keeps a channel from overshooting: from 0 to 100, 150 steps give 100. Equal ends
  // take the second branch and stay put.
  return From < To ? std::min(To, From + Steps) : std::max(To, From - Steps);
}

struct TGradientCase {
  const char* Name;
  uint32_t From;
  uint32_t To;
  int Height;
};

// The heights give bands of 3, 2, 1 and 0 rows for 255 steps. The other cases mix channels that
// finish at different times, rise while another falls, or do not move at all.
const TGradientCase GradientCases[] = {
    {"Default768", Rgb(0, 0, 255), 0, 768},
    {"Default600", Rgb(0, 0, 255), 0, 600},
    {"Default480", Rgb(0, 0, 255), 0, 480},
    {"Default200", Rgb(0, 0, 255), 0, 200},     // band 0: a step after every row
    {"MixedPace768", Rgb(0, 0, 255), Rgb(100, 50, 0), 768},
    {"Rising480", Rgb(10, 200, 30), Rgb(250, 20, 30), 480},
    {"Equal", Rgb(40, 80, 120), Rgb(40, 80, 120), 600},
};

class GradientTest : public testing::TestWithParam<TGradientCase> {};

// Recomputes every row with a simple model and compares it with GradientRows.
TEST_P(GradientTest, EveryRowStepsOneUnitPerBand) {
  const TGradientCase& Case = GetParam();
  std::vector<uint32_t> Rows = GradientRows(Case.From, Case.To, Case.Height);
  ASSERT_EQ(Rows.size(), static_cast<size_t>(Case.Height));
  int Steps = GradientSteps(Case.From, Case.To);
  // Whole-number division: 768 / 255 gives bands of 3 rows, so the gradient ends at row 765 and
  // the last rows stay flat. Equal colours have 0 steps and must not be divided by.
  int Band = Steps ? Case.Height / Steps : 0;
  for (int Y = 0; Y < Case.Height; ++Y) {
    // A band of 0 means more steps than rows, so each row takes one step.
    int Done = Band ? Y / Band : Y;
    uint32_t Expected = Rgb(ChannelAfter(Case.From & 0xFF, Case.To & 0xFF, Done),
                            ChannelAfter(Case.From >> 8 & 0xFF, Case.To >> 8 & 0xFF, Done),
                            ChannelAfter(Case.From >> 16 & 0xFF, Case.To >> 16 & 0xFF, Done));
    // An ASSERT, to stop at the first wrong row instead of reporting hundreds.
    ASSERT_EQ(Rows[Y], Expected) << "row " << Y;
  }
}

// Names become part of the test names, so googletest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, GradientTest, testing::ValuesIn(GradientCases),
                         [](const testing::TestParamInfo<TGradientCase>& Info) { return std::string(Info.param.Name); });

// Fixed points of the default gradient, independent of the oracle above.
struct TRowCase {
  int Height;
  int Row;
  uint32_t Expected;
};

// At height 768 a band has 3 rows: row 764 has taken 254 steps and blue is 1, row 765 has taken
// 255 and is black. At height 200, row 199 has taken 199 steps, leaving 56.
const TRowCase RowCases[] = {
    {768, 0, Rgb(0, 0, 255)},  {768, 2, Rgb(0, 0, 255)},  {768, 3, Rgb(0, 0, 254)},
    {768, 764, Rgb(0, 0, 1)},  {768, 765, 0},             {768, 767, 0},
    {600, 1, Rgb(0, 0, 255)},  {600, 509, Rgb(0, 0, 1)},  {600, 510, 0},     {600, 599, 0},
    {480, 1, Rgb(0, 0, 254)},  {480, 254, Rgb(0, 0, 1)},  {480, 255, 0},     {480, 479, 0},
    {200, 1, Rgb(0, 0, 254)},  {200, 199, Rgb(0, 0, 56)},  // the bottom never reaches black
};

TEST(GradientRowsTest, DefaultColoursHitTheDesignedRows) {
  for (const TRowCase& Case : RowCases)
    EXPECT_EQ(GradientRows(Rgb(0, 0, 255), 0, Case.Height)[Case.Row], Case.Expected)
        << "height " << Case.Height << " row " << Case.Row;
}

TEST(GradientRowsTest, SlowerChannelsStopAtTheirTargets) {
  std::vector<uint32_t> Rows = GradientRows(Rgb(0, 0, 255), Rgb(100, 50, 0), 768);
  // Row 49 * 3 is the first after 49 steps. Green reaches 50 one step later and holds there while
  // red and blue go on.
  EXPECT_EQ(Rows[49 * 3], Rgb(49, 49, 206));
  EXPECT_EQ(Rows[50 * 3], Rgb(50, 50, 205));
  EXPECT_EQ(Rows[51 * 3], Rgb(51, 50, 204));
  EXPECT_EQ(Rows[100 * 3], Rgb(100, 50, 155));
  EXPECT_EQ(Rows[200 * 3], Rgb(100, 50, 55));
  EXPECT_EQ(Rows[767], Rgb(100, 50, 0));
}

TEST(GradientStepsTest, LargestChannelDifference) {
  EXPECT_EQ(GradientSteps(Rgb(0, 0, 255), 0), 255);
  EXPECT_EQ(GradientSteps(Rgb(0, 0, 255), Rgb(100, 50, 0)), 255);
  // The channels differ by 240, 180 and 0; the direction of the change does not matter.
  EXPECT_EQ(GradientSteps(Rgb(10, 200, 30), Rgb(250, 20, 30)), 240);
  EXPECT_EQ(GradientSteps(Rgb(7, 7, 7), Rgb(7, 7, 7)), 0);
  EXPECT_EQ(GradientSteps(0xFF000000u | Rgb(1, 2, 3), Rgb(1, 2, 3)), 0);   // the top byte is dropped
}

struct TShadowCase {
  const char* Name;
  uint32_t Title;
  uint32_t Shadow;
};

const uint32_t White = Rgb(255, 255, 255);

// The numbers at the side are brightness, 0.30 red + 0.59 green + 0.11 blue: yellow is 76.5 +
// 150.45 = 226.95. The two greys pin the boundary, with 128 taking a black shadow and 127 a white
// one.
const TShadowCase ShadowCases[] = {
    {"Yellow", Rgb(255, 255, 0), 0},      // 226.95
    {"Red", Rgb(255, 0, 0), White},       // 76.5
    {"Green", Rgb(0, 255, 0), 0},         // 150.45
    {"Blue", Rgb(0, 0, 255), White},      // 28.05
    {"Grey128", Rgb(128, 128, 128), 0},   // 128
    {"Grey127", Rgb(127, 127, 127), White},
    {"Black", 0, White},
    {"White", White, 0},
};

class ShadowTest : public testing::TestWithParam<TShadowCase> {};

TEST_P(ShadowTest, LightTitlesGetABlackShadow) {
  EXPECT_EQ(ShadowColor(GetParam().Title), GetParam().Shadow);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowTest, testing::ValuesIn(ShadowCases),
                         [](const testing::TestParamInfo<TShadowCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
