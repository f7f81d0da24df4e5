// The number texts of the error box and the volume names, written digit by digit.
#include "base/number_text.h"

// Value's digits in Base, with zeros in front up to Width digits, after a "-" when Negative.
static TNumberText DigitsText(uint64_t Value, unsigned Base, int Width, bool Negative) {
  static const char Digits[] = "0123456789abcdef";
  char Reversed[NumberTextSize];
  int Count = 0;
  do {
    Reversed[Count++] = Digits[Value % Base];
    Value /= Base;
  } while (Value != 0);
  while (Count < Width) Reversed[Count++] = '0';
  TNumberText Result;
  int Length = 0;
  if (Negative) Result.Text[Length++] = '-';
  while (Count > 0) Result.Text[Length++] = Reversed[--Count];
  Result.Text[Length] = '\0';
  return Result;
}

TNumberText DecimalText(int64_t Value) {
  // Negated as an unsigned value, so that the most negative value has a magnitude too.
  const uint64_t Magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
  return DigitsText(Magnitude, 10, 1, Value < 0);
}

TNumberText UnsignedDecimalText(uint64_t Value) { return DigitsText(Value, 10, 1, false); }

TNumberText PaddedDecimalText(uint32_t Value, int Width) {
  return DigitsText(Value, 10, Width > 10 ? 10 : Width, false);
}

TNumberText AddressText(const void* Address) {
  return DigitsText(reinterpret_cast<uintptr_t>(Address), 16, 2 * static_cast<int>(sizeof Address), false);
}
