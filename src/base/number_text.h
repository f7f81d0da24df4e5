// Numbers written as the program's texts show them, without the printf family: SETUP.EXE links no
// formatted output at all. No Windows here: the host tools and the native tests share these.
#pragma once
#include <cstdint>
#include <string_view>

// Room for the longest of the forms below, a 64-bit address, with its terminating zero.
constexpr int NumberTextSize = 24;

// A number's text, returned by value so that no caller needs a buffer or an allocation of its own.
struct TNumberText {
  char Text[NumberTextSize];
  operator std::string_view() const { return Text; }
};

// Value in decimal with a "-" when negative, as "%d" and "%lld" write it.
TNumberText DecimalText(int64_t Value);
// Value in decimal, as "%llu" writes it.
TNumberText UnsignedDecimalText(uint64_t Value);

// Value in decimal, zeros in front up to Width digits (at most 10), as "%0*u" writes it.
TNumberText PaddedDecimalText(uint32_t Value, int Width);

// Address as the Windows C runtime's "%p" writes it: two lower-case hex digits per byte of a pointer,
// no prefix ("0040123a" in a 32-bit program).
TNumberText AddressText(const void* Address);
