// The start-up's use of the product block: decoded once, kept for the screens, copied into the record,
// its names and filled-in texts held once more as the run will use them.
#include "product/product_extension.h"
#include <cstdlib>
#include <cstring>
#include "format/damaged_setup.h"
#include "format/extension_area.h"
#include "format/filled_texts.h"
#include "format/product_conversion.h"
#include "format/product_languages.h"
#include "product/applied_product.h"

namespace {

// Whether the wide text at Wide, converted to Bytes in To, reads back as itself: a character To lacks
// came across as another.
bool ReadsBack(UINT To, const char* Bytes, int Length, const WCHAR* Wide, int WideLength) {
  WCHAR* Back = static_cast<WCHAR*>(std::malloc((WideLength + 1) * sizeof(WCHAR)));
  if (!Back) Raise(EOutOfMemory(__builtin_return_address(0)));
  const int BackLength = MultiByteToWideChar(To, 0, Bytes, Length, Back, WideLength + 1);
  const bool Same = BackLength == WideLength && std::memcmp(Back, Wide, WideLength * sizeof(WCHAR)) == 0;
  std::free(Back);
  return Same;
}

// The first character of Wide that To cannot hold exactly, as a code point, or 0.
uint32_t FirstLacking(UINT To, const WCHAR* Wide, int WideLength) {
  for (int At = 0; At < WideLength;) {
    const bool Pair = Wide[At] >= 0xD800 && Wide[At] < 0xDC00 && At + 1 < WideLength;
    const int Units = Pair ? 2 : 1;
    char Bytes[8];
    BOOL UsedDefault = FALSE;
    const int Length = WideCharToMultiByte(To, To == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS, Wide + At, Units, Bytes,
                                           sizeof Bytes, nullptr, To == CP_UTF8 ? nullptr : &UsedDefault);
    if (Length <= 0 || UsedDefault || !ReadsBack(To, Bytes, Length, Wide + At, Units))
      return Pair ? 0x10000 + ((Wide[At] - 0xD800) << 10) + (Wide[At + 1] - 0xDC00) : Wide[At];
    At += Units;
  }
  return 0;
}

}  // namespace

TConvertedText SystemConvert(uint32_t From, uint32_t To, std::string_view Text, bool BestFit, char* Out, size_t Room) {
  const int Length = static_cast<int>(Text.size());
  const int WideLength = MultiByteToWideChar(From, 0, Text.data(), Length, nullptr, 0);
  if (WideLength <= 0) return {0, false, 0};
  WCHAR* Wide = static_cast<WCHAR*>(std::malloc(WideLength * sizeof(WCHAR)));
  if (!Wide) Raise(EOutOfMemory(__builtin_return_address(0)));
  MultiByteToWideChar(From, 0, Text.data(), Length, Wide, WideLength);
  // UTF-8 holds every character and takes neither flag nor default character.
  const bool Utf8 = To == CP_UTF8;
  BOOL UsedDefault = FALSE;
  const int Written = WideCharToMultiByte(To, BestFit || Utf8 ? 0 : WC_NO_BEST_FIT_CHARS, Wide, WideLength, Out,
                                          static_cast<int>(Room), nullptr, Utf8 ? nullptr : &UsedDefault);
  TConvertedText Converted{Written > 0 ? static_cast<size_t>(Written) : 0, Written > 0 && !UsedDefault, 0};
  // The flag's verdict is not taken on trust: an exact text reads back as itself.
  if (!BestFit && Converted.Exact) Converted.Exact = ReadsBack(To, Out, Written, Wide, WideLength);
  if (!Converted.Exact) Converted.Lacking = FirstLacking(To, Wide, WideLength);
  std::free(Wide);
  return Converted;
}

bool SystemIsLeadByte(uint32_t CodePage, unsigned char Byte) { return IsDBCSLeadByteEx(CodePage, Byte) != 0; }

const TCodePagePlatform SystemCodePages = {SystemConvert, SystemIsLeadByte};

void ConvertToSystemCodePage(TDecodedProduct& Product, UINT From, UINT To) {
  const void* Address = __builtin_return_address(0);
  char* Texts = static_cast<char*>(std::malloc(ConvertedTextsRoom(Product)));
  if (!Texts) Raise(EOutOfMemory(Address));
  const TText Problem = ConvertProductTexts(Product, From, To, SystemCodePages, Texts);
  if (!Problem.empty()) Raise(ESystemCodePage(Problem, Address));
}

void ShowProductInSystemLanguage(TDecodedProduct& Product, const TProductLanguages& Languages) {
  const void* Address = __builtin_return_address(0);
  const size_t Chosen = PickProductLanguage(Languages.Offers, Languages.Count, GetUserDefaultUILanguage(), GetACP());
  if (Chosen > 0) {
    TDecodedProduct Language;
    DecodeLanguageBlock(Languages.Blocks[Chosen].Payload, Languages.Blocks[Chosen].Length, Language);
    ApplyLanguage(Product, Language);
  }
  // Each text ends in a zero for the Win32 calls; the copies are kept for the run, as the record points
  // at them.
  char* Texts = static_cast<char*>(std::malloc(ProductTextsSize(Product)));
  if (!Texts) Raise(EOutOfMemory(Address));
  CopyProductTexts(Product, Texts);
  // A block without its code page keeps its bytes as they are, as it always did.
  const UINT System = GetACP();
  if (Product.Values[FieldCodePage].Present && ProductCodePage(Product) != System)
    ConvertToSystemCodePage(Product, ProductCodePage(Product), System);
}

void ApplyProductBlock(const TExtensionArea& Area) {
  const void* Address = __builtin_return_address(0);
  const TBlockSpan Block = FindExtensionBlock(Area, ProductBlock);
  // Decoded aside: the error box a refusal shows reads the applied texts, and a refused block's are
  // neither sound nor ended by a zero.
  TDecodedProduct Product;
  TText Problem = Block.Payload ? DecodeProduct(Block.Payload, Block.Length, Product) : TText();
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  // The language of the system's user interface, else one in the system's code page, else the first.
  TProductLanguages Languages;
  Problem = FindProductLanguages(Area, Block.Payload ? &Product : nullptr, Languages);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  if (!Block.Payload) return;
  ShowProductInSystemLanguage(Product, Languages);
  AppliedProduct = Product;
  ApplyDecodedProduct(AppliedProduct, SetupConfig);
  const TText NamesProblem = AppliedNamesProblem(SetupConfig);
  if (!NamesProblem.empty()) Raise(EDamagedSetup(NamesProblem, Address));
  // Held again in the system's code page, where a character may have become two bytes.
  const TText TextsProblem = AppliedTextsProblem(AppliedProduct, SetupConfig);
  if (!TextsProblem.empty()) Raise(EDamagedSetup(TextsProblem, Address));
}
