// The colour rules of the background painter: the banded gradient and the shadow under the title.
// Plain integers, no Windows: the painter steps through these, and host tests check them row by row.
#pragma once
#include <cstdint>

// One channel set of the gradient as it walks down the screen. Colours are Windows colour values.
struct TGradient {
  int32_t R, G, B;        // the current colour
  int32_t R2, G2, B2;     // the target colour
  int32_t Band;           // rows per step: height div steps
  int32_t Count;          // rows painted in the current band
};

// The number of steps from From to To: the largest channel difference, 0 to 255. 0 means one solid fill.
int32_t GradientSteps(uint32_t From, uint32_t To);

// The gradient at row 0 of a screen Height rows high; only used when GradientSteps is above 0.
TGradient GradientStart(uint32_t From, uint32_t To, int32_t Height);

// The colour of the current row.
uint32_t GradientColor(const TGradient& Gradient);

// Moves on by one painted row; at the end of a band every channel steps one unit toward its target.
void GradientNextRow(TGradient& Gradient);


// The shadow for a title colour: black for a light title (luminance 128 and up), white for a dark one.
uint32_t ShadowColor(uint32_t TitleColor);
