// UTF-8 to and from the Windows code pages through iconv. Each character goes on its own, so that the one
// a code page lacks is named and found in the file; Windows-1258 writes some letters as a base letter and
// a combining accent, which iconv does for it.
#include "mkdist_code_page.h"
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include "mkdist_files.h"
#include "base/utf8.h"

namespace {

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

// One iconv conversion, closed on every way out.
struct TConverter {
  iconv_t Handle;
  TConverter(const std::string& To, const std::string& From) : Handle(iconv_open(To.c_str(), From.c_str())) {
    if (Handle == reinterpret_cast<iconv_t>(-1))
      throw TToolError{"the C library's iconv cannot convert from " + From + " to " + To};
  }
  ~TConverter() { iconv_close(Handle); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Converts In whole into Out; false when iconv refuses a byte of it or would change it irreversibly.
  bool Convert(const char* In, size_t Length, std::string& Out) {
    char Buffer[16];
    char* From = const_cast<char*>(In);
    char* To = Buffer;
    size_t InLeft = Length, OutLeft = sizeof Buffer;
    const size_t Result = iconv(Handle, &From, &InLeft, &To, &OutLeft);
    const bool Whole = Result == 0 && InLeft == 0 && iconv(Handle, nullptr, nullptr, &To, &OutLeft) == 0;
    if (!Whole) iconv(Handle, nullptr, nullptr, nullptr, nullptr);   // back to the initial state
    else Out.append(Buffer, static_cast<size_t>(To - Buffer));
    return Whole;
  }
};

std::string IconvName(uint32_t CodePage) { return "CP" + std::to_string(CodePage); }

}  // namespace

std::string CodePageName(uint32_t CodePage) { return "Windows-" + std::to_string(CodePage); }

std::string ToSetupText(const std::string& Utf8, uint32_t CodePage, std::string& Text, size_t& BadOffset) {
  TConverter Converter(IconvName(CodePage), "UTF-8");
  Text.clear();
  for (size_t At = 0; At < Utf8.size();) {
    size_t Length = 1;
    const int32_t Point = NextCodePoint(Utf8, At, Length);
    if (Point < 0) {
      BadOffset = At;
      return "has bytes that are not UTF-8";
    }
    if (Point == '\n' && (Text.empty() || Text.back() != '\r')) Text += '\r';
    if (!Converter.Convert(Utf8.data() + At, Length, Text)) {
      BadOffset = At;
      char Name[16];
      std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(Point));
      return std::string("has the character ") + Name + ", which the " + CodePageName(CodePage) +
             " code page lacks";
    }
    At += Length;
  }
  return "";
}

std::string FromSetupText(const std::string& Text, uint32_t CodePage) {
  TConverter Converter("UTF-8", IconvName(CodePage));
  std::string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') continue;
    // A base letter and the combining accents after it (Windows-1258) go together, so iconv can join them.
    size_t Length = 1;
    while (CodePage == 1258 && I + Length < Text.size() && static_cast<unsigned char>(Text[I + Length]) >= 0xCC &&
           std::string("\xCC\xDE\xD2\xEC\xF2").find(Text[I + Length]) != std::string::npos)
      ++Length;
    if (Converter.Convert(Text.data() + I, Length, Out)) {
      I += Length - 1;
      continue;
    }
    if (!Converter.Convert(Text.data() + I, 1, Out)) AppendUtf8(Out, 0xFFFD);
  }
  return Out;
}

int LineOf(const std::string& Text, size_t Offset) {
  int Line = 1;
  for (size_t I = 0; I < Offset && I < Text.size(); ++I)
    if (Text[I] == '\n') ++Line;
  return Line;
}
