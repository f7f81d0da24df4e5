// The product block's texts taken from the block's code page into the system's, as the start-up does
// when the two differ. What counts as a refusal and the checks after the conversion are portable; the
// conversion itself is the platform's, behind function pointers, so the native tests drive the same
// rules with a table of their own.
//
// A text that becomes a name (the product's name and its uninstall key, the file and folder names, the
// shortcut's) must come across exactly: a best fit could turn a character into \, / or :, and the name
// into a path the block's checks never saw. The texts a person only reads keep the nearest letter. Every
// rule of the block's check is then applied again to the converted bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "base/errors.h"
#include "format/product_block.h"

// One text converted: its Length bytes at the output. Exact when every character came across as itself,
// none replaced by its nearest or by the default character; Lacking is then 0, otherwise the first
// character (a Unicode code point) that did not, or 0 when the platform cannot say.
struct TConvertedText {
  size_t Length;
  bool Exact;
  uint32_t Lacking;
};

// The platform's conversion of Text from the code page From into To, through UTF-16, into Out (Room
// bytes, at least ConvertedRoom(Text.size())). BestFit lets a character To lacks become its nearest;
// without it, it becomes To's default character and the text is not Exact.
using TConvertText = TConvertedText (*)(uint32_t From, uint32_t To, std::string_view Text, bool BestFit,
                                        char* Out, size_t Room);
// Whether Byte begins a character of two bytes in the code page (932, 936, ...).
using TIsLeadByte = bool (*)(uint32_t CodePage, unsigned char Byte);

struct TCodePagePlatform {
  TConvertText Convert;
  TIsLeadByte IsLeadByte;
};

// The room one text of Length bytes of a single-byte code page needs in any ANSI code page: a UTF-8 one
// takes up to three bytes for a character, a double-byte one two.
constexpr size_t MaxBytesPerCharacter = 3;
constexpr size_t ConvertedRoom(size_t Length) { return MaxBytesPerCharacter * Length; }

// The room ConvertProductTexts needs for every text of Product, a zero after each.
size_t ConvertedTextsRoom(const TDecodedProduct& Product);

// Whether Field's value becomes a name (a file, a folder, a registry key), which no best fit may make.
bool IsNameField(const TProductField& Field);

// Why Bytes, Field's value converted into the code page CodePage, breaks a rule of the block's check, as
// the words that follow the field's name, or empty. A character of two bytes is one character here: its
// second byte (which may be a \ or a |) is no character of its own.
TText ConvertedValueProblem(const TProductField& Field, std::string_view Bytes, uint32_t CodePage,
                            TIsLeadByte IsLeadByte);

// Converts every text of Product from From into To, the names without best fit, into Texts
// (ConvertedTextsRoom bytes, kept for the run), a zero after each, and points Product at the copies.
// Returns why the product cannot run on this system as the box's text, or empty: a name To cannot hold
// exactly, a converted value that breaks the block's rules (ConvertedValueProblem), or a text with inserts
// that no longer fits once filled in (FilledTextsProblem, with the longest names the block allows).
TText ConvertProductTexts(TDecodedProduct& Product, uint32_t From, uint32_t To, const TCodePagePlatform& Platform,
                          char* Texts);

// The refusal of a product the system's code page cannot show as built; the message is what
// ConvertProductTexts returned.
struct ESystemCodePage : EProgramError {
  ESystemCodePage(std::string_view Message, const void* Address)
      : EProgramError("ESystemCodePage", Message, Address) {}
};
