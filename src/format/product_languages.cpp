// The languages of one distribution: which fields a language block may hold, and which language to show.
#include "format/product_languages.h"
#include "base/number_text.h"
#include "format/damaged_setup.h"

namespace {
constexpr uint32_t PrimaryLanguageMask = 0x3FF;   // a LANGID's low 10 bits
}

// DecodeLanguageBlock refuses the fields this rejects and ApplyLanguage copies the ones it
// accepts, so a new kind of field added here changes both together.
bool IsLanguageField(const TProductField& Field) {
  return Field.Kind == LineKind || Field.Kind == MessageKind || Field.Kind == LicenseKind ||
         Field.Kind == CodePageKind || Field.Kind == LanguageKind;
}

TText DecodeLanguageBlock(const uint8_t* Payload, size_t Length, TDecodedProduct& Product) {
  const TText Problem = DecodeProduct(Payload, Length, Product);
  if (!Problem.empty()) return Problem;
  for (const TProductField& Field : ProductFields) {
    if (Product.Values[Field.Number].Present && !IsLanguageField(Field))
      return DamagedSetupText(Joined({"a language of its product configuration sets ", Field.Name,
                                      ", which is the same in every language"}));
  }
  // PickProductLanguage never matches language 0, so a further language has to name itself; the
  // product block alone may leave it out.
  if (!Product.Values[FieldLanguage].Present)
    return DamagedSetupText("a language of its product configuration does not say which language it is");
  return TText();
}

size_t PickProductLanguage(const TLanguageOffer* Offers, size_t Count, uint32_t UiLanguage, uint32_t SystemCodePage) {
  // Offers are compared unmasked, so they hold primary languages: a UiLanguage of 0x0C07 gives
  // 0x07 and finds an offer of 7, whatever the sublanguage.
  const uint32_t Wanted = UiLanguage & PrimaryLanguageMask;
  for (size_t I = 0; I < Count; ++I)
    if (Offers[I].Language != 0 && Offers[I].Language == Wanted) return I;
  for (size_t I = 0; I < Count; ++I)
    if (Offers[I].CodePage == SystemCodePage) return I;
  return 0;
}

TLanguageOffer LanguageOfferOf(const TDecodedProduct& Product) {
  const TDecodedValue& Language = Product.Values[FieldLanguage];
  return {Language.Present ? Language.Color : 0, ProductCodePage(Product)};
}

// Absent values are copied too, so a text the chosen language lacks does not stay in the first
// language.
void ApplyLanguage(TDecodedProduct& Product, const TDecodedProduct& Language) {
  for (const TProductField& Field : ProductFields)
    if (IsLanguageField(Field)) Product.Values[Field.Number] = Language.Values[Field.Number];
}

TText FindProductLanguages(const TExtensionArea& Area, const TDecodedProduct* Product, TProductLanguages& Languages) {
  Languages.Count = 0;
  // The product block takes index 0, which keeps Offers and Blocks in step and makes it
  // PickProductLanguage's last resort. Without a Product and without language blocks, Count stays
  // 0 and no problem is returned.
  if (Product) Languages.Offers[Languages.Count++] = LanguageOfferOf(*Product);
  uint32_t At = 0;
  TBlockSpan Block;
  while (NextExtensionBlock(Area, At, Block)) {
    if (Block.Type != LanguageBlock) continue;
    if (!Product) return DamagedSetupText("it has a language of a product configuration but not the configuration");
    // Tested before the arrays are written: with the product block at index 0, 31 language blocks
    // fit and the next is refused.
    if (Languages.Count == MaxProductLanguages)
      return DamagedSetupText(Joined({"its product configuration has more than ", DecimalText(MaxProductLanguages),
                                      " languages"}));
    // Decoded only to check the block and take its offer; the texts of the language picked have to
    // be decoded again from its span in Blocks.
    TDecodedProduct Language;
    const TText Problem = DecodeLanguageBlock(Block.Payload, Block.Length, Language);
    if (!Problem.empty()) return Problem;
    const TLanguageOffer Offer = LanguageOfferOf(Language);
    // Starts at 0, so a block that repeats the product block's own language is refused as well.
    for (size_t I = 0; I < Languages.Count; ++I)
      if (Languages.Offers[I].Language == Offer.Language)
        return DamagedSetupText(Joined({"its product configuration has language ", DecimalText(Offer.Language),
                                        " twice"}));
    Languages.Blocks[Languages.Count] = Block;
    Languages.Offers[Languages.Count++] = Offer;
  }
  return TText();
}
