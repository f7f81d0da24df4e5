// The background's gradient bands and the title's shadow choice.
#include "screens/background_colors.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

// Splits packed colours into channels, red in the low byte, and walks a gradient in whole units
// without interpolating. GradientStart fixes the band height; the caller then alternates
// GradientColor and GradientNextRow for each row, with all progress kept in its TGradient.
static const uint32_t White = 0x00FFFFFF;
static const uint32_t Black = 0x00000000;
static const double ShadowThreshold = 128;

static int32_t Red(uint32_t Color) { return Color & 0xFF; }
static int32_t Green(uint32_t Color) { return (Color >> 8) & 0xFF; }
static int32_t Blue(uint32_t Color) { return (Color >> 16) & 0xFF; }

static uint32_t ColorOf(int32_t R, int32_t G, int32_t B) {
  return static_cast<uint32_t>(R) | static_cast<uint32_t>(G) << 8 | static_cast<uint32_t>(B) << 16;
}

static int32_t StepToward(int32_t Value, int32_t Target) {
  if (Value < Target) return Value + 1;
  if (Value > Target) return Value - 1;
  return Value;
}

int32_t GradientSteps(uint32_t From, uint32_t To) {
  int32_t Steps = std::abs(Red(From) - Red(To));
  Steps = std::max(Steps, std::abs(Green(From) - Green(To)));
  return std::max(Steps, std::abs(Blue(From) - Blue(To)));
}

TGradient GradientStart(uint32_t From, uint32_t To, int32_t Height) {
  TGradient Gradient = {Red(From), Green(From), Blue(From), Red(To), Green(To), Blue(To), 0, 0};
  int32_t Steps = GradientSteps(From, To);
  // Integer division: 480 rows and 200 steps give bands of 2 rows, so the target is reached after
  // 400 rows and fills the rest. The test avoids dividing by zero for equal colours.
  Gradient.Band = Steps > 0 ? Height / Steps : 0;
  return Gradient;
}

uint32_t GradientColor(const TGradient& Gradient) { return ColorOf(Gradient.R, Gradient.G, Gradient.B); }

void GradientNextRow(TGradient& Gradient) {
  Gradient.Count = Gradient.Count + 1;
  // A band of 0 rows (more steps than rows) steps after every row.
  if (Gradient.Count < Gradient.Band) return;
  Gradient.Count = 0;
  // Channels move at one pace, so one with a smaller difference arrives early and then stays at
  // its target.
  Gradient.R = StepToward(Gradient.R, Gradient.R2);
  Gradient.G = StepToward(Gradient.G, Gradient.G2);
  Gradient.B = StepToward(Gradient.B, Gradient.B2);
}

uint32_t ShadowColor(uint32_t TitleColor) {
  double Luminance = 0.3 * Red(TitleColor) + 0.59 * Green(TitleColor) + 0.11 * Blue(TitleColor);
  // Rounding comes first, so 127.6 counts as 128 and gives Black.
  return std::lround(Luminance) < ShadowThreshold ? White : Black;
}
