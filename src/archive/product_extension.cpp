// The start-up's use of the product block: decoded once, kept for the screens, copied into the record,
// its names and filled-in texts held once more as the run will use them.
#include "archive/product_extension.h"
#include <cstdlib>
#include "archive/setup_extension.h"
#include "format/applied_product.h"
#include "format/damaged_setup.h"
#include "format/filled_texts.h"
#include "format/product_languages.h"

static bool IsText(const TProductField& Field) {
  return Field.Kind != ColorKind && Field.Kind != LogoKind && Field.Kind != CodePageKind;
}

void ConvertProductTexts(TDecodedProduct& Product, UINT From, UINT To) {
  const void* Address = __builtin_return_address(0);
  // A character of a single-byte page takes at most two bytes in any system's page.
  size_t Room = 0, Longest = 0;
  for (const TProductField& Field : ProductFields) {
    const size_t Length = Product.Values[Field.Number].Bytes.size();
    if (!IsText(Field)) continue;
    Room += 2 * Length + 1;
    if (Length > Longest) Longest = Length;
  }
  char* Texts = static_cast<char*>(std::malloc(Room));
  WCHAR* Wide = static_cast<WCHAR*>(std::malloc((Longest + 1) * sizeof(WCHAR)));
  if (!Texts || !Wide) Raise(EOutOfMemory(Address));
  for (const TProductField& Field : ProductFields) {
    TDecodedValue& Value = Product.Values[Field.Number];
    if (!IsText(Field) || !Value.Present) continue;
    const int Length = static_cast<int>(Value.Bytes.size());
    const int WideLength =
        Length == 0 ? 0 : MultiByteToWideChar(From, 0, Value.Bytes.data(), Length, Wide, static_cast<int>(Longest + 1));
    const int Converted =
        WideLength == 0 ? 0 : WideCharToMultiByte(To, 0, Wide, WideLength, Texts, 2 * Length, nullptr, nullptr);
    Texts[Converted] = '\0';
    Value.Bytes = std::string_view(Texts, static_cast<size_t>(Converted));
    Texts += Converted + 1;
  }
  std::free(Wide);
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
    ConvertProductTexts(Product, ProductCodePage(Product), System);
}

void ApplyProductBlock() {
  const void* Address = __builtin_return_address(0);
  const TBlockSpan Block = FindExtensionBlock(SetupExtension.Area, ProductBlock);
  // Decoded aside: the error box a refusal shows reads the applied texts, and a refused block's are
  // neither sound nor ended by a zero.
  TDecodedProduct Product;
  TText Problem = Block.Payload ? DecodeProduct(Block.Payload, Block.Length, Product) : TText();
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  // The language of the system's user interface, else one in the system's code page, else the first.
  TProductLanguages Languages;
  Problem = FindProductLanguages(SetupExtension.Area, Block.Payload ? &Product : nullptr, Languages);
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
