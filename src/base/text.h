// Texts in fixed buffers: the paths and messages SETUP.EXE builds, and what the portable code it shares
// with the tools returns. The Win32 calls they go to are bound by MAX_PATH or by the limits the product
// block keeps, so no text needs to grow; a text that would not fit raises "I/O error 206" (the system's
// "file name too long") and is never cut. No allocation, no Windows: the tools and tests use them too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

// Raises EInOutError with the code TextTooLong (errors.h, where the error types live).
[[noreturn]] void RaiseTextTooLong(const void* Address);

// Appends Count characters at More to the Length characters at Chars, which has room for Capacity and a
// terminating zero; raises when they do not fit.
void AppendChars(char* Chars, uint16_t& Length, size_t Capacity, const char* More, size_t Count);

// At most Capacity characters and a terminating zero. A text may hold zero bytes of its own (a name as a
// trailer holds it); size() counts them, c_str() ends at the first. A failed test comparison shows the
// text as the std::string_view it converts to.
template <size_t Capacity>
struct TFixedText {
  static_assert(Capacity < UINT16_MAX, "the length is 16 bits");
  char Chars[Capacity + 1];
  uint16_t Length;

  constexpr TFixedText() : Chars{}, Length(0) {}
  // Implicit, and usable in constant initialisation: the configuration record holds its texts so.
  constexpr TFixedText(const char* Text) : Chars{}, Length(0) {
    for (; Text[Length] != '\0'; ++Length) {
      if (Length == Capacity) RaiseTextTooLong(nullptr);
      Chars[Length] = Text[Length];
    }
  }
  explicit TFixedText(std::string_view Text) : Chars{}, Length(0) { *this += Text; }
  // Takes any text that converts to a view: another capacity's, a std::string in the tests and tools.
  template <typename TOther, typename = std::enable_if_t<std::is_convertible_v<const TOther&, std::string_view>>>
  TFixedText& operator=(const TOther& Other) {
    *this = TFixedText(std::string_view(Other));
    return *this;
  }

  const char* c_str() const { return Chars; }
  const char* data() const { return Chars; }
  size_t size() const { return Length; }
  bool empty() const { return Length == 0; }
  char operator[](size_t Index) const { return Chars[Index]; }
  operator std::string_view() const { return std::string_view(Chars, Length); }

  TFixedText& operator+=(std::string_view More) {
    AppendChars(Chars, Length, Capacity, More.data(), More.size());
    return *this;
  }
  TFixedText& operator+=(char More) {
    AppendChars(Chars, Length, Capacity, &More, 1);
    return *this;
  }
  TFixedText operator+(std::string_view More) const {
    TFixedText Joined = *this;
    Joined += More;
    return Joined;
  }
  TFixedText operator+(char More) const {
    TFixedText Joined = *this;
    Joined += More;
    return Joined;
  }

  // A literal compares as a view: the text's own constructor from it is no better match.
  friend bool operator==(const TFixedText& A, const TFixedText& B) { return std::string_view(A) == std::string_view(B); }
  friend bool operator==(const TFixedText& A, std::string_view B) { return std::string_view(A) == B; }
  friend bool operator==(std::string_view A, const TFixedText& B) { return A == std::string_view(B); }
  friend bool operator==(const TFixedText& A, const char* B) { return std::string_view(A) == B; }
  friend bool operator==(const char* A, const TFixedText& B) { return A == std::string_view(B); }
  template <typename TOther>
  friend bool operator!=(const TFixedText& A, const TOther& B) {
    return !(A == B);
  }
};

// Paths, file names, the problem texts and the error messages.
constexpr size_t TextCapacity = 511;
using TText = TFixedText<TextCapacity>;

// The parts one after another: Joined({Name, " is ", DecimalText(Size), " bytes"}).
TText Joined(std::initializer_list<std::string_view> Parts);

// Template with each %1 to %9 replaced by that one of Inserts: FilledText("Exit %1", {"Glimmerix"}). A % before
// anything else, or before a number beyond Inserts, stays as it is.
TText FilledText(std::string_view Template, std::initializer_list<std::string_view> Inserts);
// The same into a text of another capacity (the ready uninstaller fills its texts into larger ones).
template <size_t Capacity>
TFixedText<Capacity> FilledTextOf(std::string_view Template, std::initializer_list<std::string_view> Inserts) {
  TFixedText<Capacity> Text;
  for (size_t I = 0; I < Template.size(); ++I) {
    const size_t Number = I + 1 < Template.size() ? static_cast<size_t>(Template[I + 1] - '1') : Inserts.size();
    if (Template[I] == '%' && Number < Inserts.size()) {
      Text += Inserts.begin()[Number];
      ++I;
      continue;
    }
    Text += Template[I];
  }
  return Text;
}

// A zero-terminated text handed on to a Win32 call: a literal or a pointer, or anything with c_str() (a
// TFixedText; a std::string in the tests).
struct TCString {
  const char* Chars;
  TCString(const char* Text) : Chars(Text) {}
  template <typename TString, typename = decltype(std::declval<const TString&>().c_str())>
  TCString(const TString& Text) : Chars(Text.c_str()) {}
};
