// UTF-8 to and from the Windows-1252 code page, which the setup program hands to the ANSI calls: bytes
// 0xA0 to 0xFF are the same code points, 0x80 to 0x9F the table below (five of them unused).
#include "mkdist_code_page.h"
#include <cstdint>
#include <cstdio>
#include "setup/utf8.h"

namespace {

// Converts texts between UTF-8 and the code page through one table, with 0 marking its unused
// places. ToSetupText goes code point by code point: NextCodePoint decodes and checks one,
// ToCodePage finds its byte, and the first failure ends the conversion with a reason and an
// offset. FromSetupText indexes the same table the other way, so both directions must treat 0 as
// no character.
const uint16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point at Utf8[At], its length in Length; -1 for bytes that are not UTF-8.
int32_t NextCodePoint(const std::string& Utf8, size_t At, size_t& Length) {
  const unsigned char Lead = static_cast<unsigned char>(Utf8[At]);
  int32_t Point;
  if (Lead < 0x80) {
    Length = 1;
    return Lead;
  }
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only points past
  // U+10FFFF.
  if (Lead >= 0xC2 && Lead <= 0xDF) Length = 2, Point = Lead & 0x1F;
  else if (Lead >= 0xE0 && Lead <= 0xEF) Length = 3, Point = Lead & 0x0F;
  else if (Lead >= 0xF0 && Lead <= 0xF4) Length = 4, Point = Lead & 0x07;
  else return -1;
  // Needs At inside the text; a sequence cut off by the end is refused before its bytes are read.
  if (Utf8.size() - At < Length) return -1;
  for (size_t I = 1; I < Length; ++I) {
    const unsigned char Next = static_cast<unsigned char>(Utf8[At + I]);
    if ((Next & 0xC0) != 0x80) return -1;
    Point = Point << 6 | (Next & 0x3F);
  }
  // The smallest point each length may encode: E0 80 80 decodes to 0, below 0x800, and is refused.
  // Surrogates are refused too.
  const int32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (Point < Least[Length] || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) return -1;
  return Point;
}

// U+20AC is at index 0 and gives 0x80. The points U+0080 to U+009F are not in the table and give
// -1.
int ToCodePage(int32_t Point) {
  if (Point < 0x80 || (Point >= 0xA0 && Point <= 0xFF)) return Point;
  for (int I = 0; I < 32; ++I)
    if (High[I] != 0 && High[I] == Point) return 0x80 + I;
  return -1;
}

}  // namespace

// On failure Text keeps what was converted up to BadOffset.
std::string ToSetupText(const std::string& Utf8, std::string& Text, size_t& BadOffset) {
  Text.clear();
  for (size_t At = 0; At < Utf8.size();) {
    size_t Length = 1;
    const int32_t Point = NextCodePoint(Utf8, At, Length);
    if (Point < 0) {
      BadOffset = At;
      return "has bytes that are not UTF-8";
    }
    const int Byte = ToCodePage(Point);
    if (Byte < 0) {
      BadOffset = At;
      char Name[16];
      std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(Point));
      return std::string("has the character ") + Name + ", which the Windows-1252 code page lacks";
    }
    // A CR is added only if none came just before, so LF and CR LF both end as CR LF.
    if (Byte == '\n' && (Text.empty() || Text.back() != '\r')) Text += '\r';
    Text += static_cast<char>(Byte);
    At += Length;
  }
  return "";
}

std::string FromSetupText(const std::string& Text) {
  std::string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    const unsigned char Byte = static_cast<unsigned char>(Text[I]);
    // Only a CR directly before an LF is dropped; a lone one stays.
    if (Byte == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') continue;
    // A byte without a character becomes U+FFFD, the replacement character.
    if (Byte >= 0x80 && Byte < 0xA0) AppendUtf8(Out, High[Byte - 0x80] ? High[Byte - 0x80] : 0xFFFD);
    else AppendUtf8(Out, Byte);
  }
  return Out;
}

int LineOf(const std::string& Text, size_t Offset) {
  int Line = 1;
  for (size_t I = 0; I < Offset && I < Text.size(); ++I)
    if (Text[I] == '\n') ++Line;
  return Line;
}
