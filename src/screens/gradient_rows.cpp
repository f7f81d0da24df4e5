// The whole gradient at once, for the tests: the painter itself steps through it row by row.
#include "screens/background_colors.h"

std::vector<uint32_t> GradientRows(uint32_t From, uint32_t To, int32_t Height) {
  // With no step the painter fills the screen with the starting colour, its top byte dropped.
  if (GradientSteps(From, To) == 0) return std::vector<uint32_t>(Height, From & 0x00FFFFFF);
  std::vector<uint32_t> Rows;
  TGradient Gradient = GradientStart(From, To, Height);
  for (int32_t Row = 0; Row < Height; ++Row) {
    Rows.push_back(GradientColor(Gradient));
    GradientNextRow(Gradient);
  }
  return Rows;
}
