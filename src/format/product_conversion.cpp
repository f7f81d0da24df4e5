// The product's texts in the system's code page: names exactly or not at all, and the block's rules
// again over what the conversion made.
#include "format/product_conversion.h"
#include <cstdlib>
#include <cstring>
#include "base/number_text.h"
#include "format/filled_texts.h"

namespace {

constexpr uint32_t Utf8CodePage = 65001;
constexpr unsigned char MaskByte = 0xA0;   // stands for a character of two bytes: beyond ASCII, no control
constexpr size_t ShownLimit = 120;         // the most of a refused name the box shows

bool IsConverted(const TProductField& Field) {
  return Field.Kind != ColorKind && Field.Kind != LogoKind && Field.Kind != CodePageKind && Field.Kind != LanguageKind;
}

bool HasLeadByte(std::string_view Bytes, uint32_t CodePage, TIsLeadByte IsLeadByte) {
  for (char C : Bytes)
    if (IsLeadByte(CodePage, static_cast<unsigned char>(C))) return true;
  return false;
}

// The bytes of the character that begins at Text[At] in CodePage.
size_t CharacterBytes(std::string_view Text, size_t At, uint32_t CodePage, TIsLeadByte IsLeadByte) {
  const unsigned char Byte = static_cast<unsigned char>(Text[At]);
  size_t Bytes = 1;
  if (CodePage == Utf8CodePage) Bytes = Byte >= 0xF0 ? 4 : Byte >= 0xE0 ? 3 : Byte >= 0xC0 ? 2 : 1;
  else if (IsLeadByte(CodePage, Byte)) Bytes = 2;
  return Bytes < Text.size() - At ? Bytes : Text.size() - At;
}

// Text as the box shows it: cut between two characters when it is long.
TText Shown(std::string_view Text, uint32_t CodePage, TIsLeadByte IsLeadByte) {
  size_t End = 0;
  while (End < Text.size()) {
    const size_t Next = End + CharacterBytes(Text, End, CodePage, IsLeadByte);
    if (Next > ShownLimit) return Joined({std::string_view(Text.data(), End), "..."});
    End = Next;
  }
  return TText(Text);
}

TText CodePointText(uint32_t CodePoint) {
  TText Text = "U+";
  const int Digits = CodePoint > 0xFFFF ? 6 : 4;
  for (int Shift = 4 * (Digits - 1); Shift >= 0; Shift -= 4) Text += "0123456789ABCDEF"[(CodePoint >> Shift) & 0xF];
  return Text;
}

TText Refusal(std::string_view What) { return Joined({"This product cannot be installed on this Windows: its ", What, "."}); }

}  // namespace

bool IsNameField(const TProductField& Field) {
  return Field.Kind == FileNameKind || Field.Kind == ProductNameKind || Field.Kind == FolderKind;
}

size_t ConvertedTextsRoom(const TDecodedProduct& Product) {
  size_t Room = 0;
  for (const TProductField& Field : ProductFields)
    if (IsConverted(Field)) Room += ConvertedRoom(Product.Values[Field.Number].Bytes.size()) + 1;
  return Room;
}

TText ConvertedValueProblem(const TProductField& Field, std::string_view Bytes, uint32_t CodePage,
                            TIsLeadByte IsLeadByte) {
  // The lengths are the bytes the buffers hold; each other rule reads characters, so the characters of
  // two bytes are masked, one byte beyond ASCII for each of theirs.
  if (!HasLeadByte(Bytes, CodePage, IsLeadByte)) return ProductValueProblem(Field, 0, Bytes);
  char* Masked = static_cast<char*>(std::malloc(Bytes.size()));
  if (!Masked) Raise(EOutOfMemory(__builtin_return_address(0)));
  std::memcpy(Masked, Bytes.data(), Bytes.size());
  for (size_t At = 0; At < Bytes.size();) {
    const size_t Size = CharacterBytes(Bytes, At, CodePage, IsLeadByte);
    if (Size > 1) std::memset(Masked + At, MaskByte, Size);
    At += Size;
  }
  const TText Problem = ProductValueProblem(Field, 0, std::string_view(Masked, Bytes.size()));
  std::free(Masked);
  return Problem;
}

TText ConvertProductTexts(TDecodedProduct& Product, uint32_t From, uint32_t To, const TCodePagePlatform& Platform,
                          char* Texts) {
  for (const TProductField& Field : ProductFields) {
    TDecodedValue& Value = Product.Values[Field.Number];
    if (!IsConverted(Field) || !Value.Present) continue;
    const bool Name = IsNameField(Field);
    const TConvertedText Converted = Value.Bytes.empty()
                                         ? TConvertedText{0, true, 0}
                                         : Platform.Convert(From, To, Value.Bytes, !Name, Texts,
                                                            ConvertedRoom(Value.Bytes.size()));
    const std::string_view Bytes(Texts, Converted.Length);
    Texts[Converted.Length] = '\0';
    const auto Page = DecimalText(To);
    if (Name && (!Converted.Exact || (Converted.Length == 0 && !Value.Bytes.empty()))) {
      const TText Lacks = Converted.Lacking == 0 ? TText("a character,") : Joined({CodePointText(Converted.Lacking), ","});
      return Refusal(Joined({Field.Name, " \"", Shown(Bytes, To, Platform.IsLeadByte), "\" has ", Lacks,
                             " which this system's code page (", Page, ") cannot hold exactly"}));
    }
    const TText Problem = ConvertedValueProblem(Field, Bytes, To, Platform.IsLeadByte);
    if (!Problem.empty())
      return Refusal(Joined({Field.Name, ", in this system's code page (", Page, "), ", Problem}));
    Value.Bytes = Bytes;
    Texts += Converted.Length + 1;
  }
  // The texts with inserts, filled in with the longest names the block allows, as the block's check holds
  // them: a letter that became two bytes may have made one too long for what it is filled into.
  int Field = 0;
  const TText Filled = FilledTextsProblem(Product, BlockLongestNames(), Field);
  if (!Filled.empty())
    return Refusal(Joined({ProductFields[Field - 1].Name, ", in this system's code page (", DecimalText(To), "), ", Filled}));
  return TText();
}
