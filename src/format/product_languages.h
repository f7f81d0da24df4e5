// Several languages of one product in one distribution: the product block (type 2) holds the first, and a
// language block (type 3) each further one, with only the fields that may differ between languages (the
// texts, the licence, the code page and the language). The setup program picks one before any window.
// Portable code: no files, no Windows.
#pragma once
#include <cstddef>
#include <cstdint>
#include "format/extension_area.h"
#include "format/product_block.h"

// The most languages one distribution carries: the product block and its language blocks.
constexpr size_t MaxProductLanguages = 32;

// Whether Field may differ between the languages of one product: a text, the licence, the code page or
// the language. Names, colours, the folder and the logo are the product's, the same in every language.
bool IsLanguageField(const TProductField& Field);

// Fills Product from a type 3 payload: DecodeProduct's rules, and only language fields, Language among
// them. Returns the problem as the error box's text, or empty.
TText DecodeLanguageBlock(const uint8_t* Payload, size_t Length, TDecodedProduct& Product);

// What the choice looks at in each language: its Language (0 when the block has none) and its code page.
struct TLanguageOffer {
  uint32_t Language;
  uint32_t CodePage;
};

// The language to show, as an index into Offers (Count at least 1): the first whose language is the
// system's user interface language (a LANGID; only its primary language counts), else the first whose code
// page is the system's, else the first.
size_t PickProductLanguage(const TLanguageOffer* Offers, size_t Count, uint32_t UiLanguage, uint32_t SystemCodePage);

// The offer a decoded product or language block makes.
TLanguageOffer LanguageOfferOf(const TDecodedProduct& Product);

// Product as if its product block held Language's texts: every language field takes Language's value,
// present or not; the product's other fields stay.
void ApplyLanguage(TDecodedProduct& Product, const TDecodedProduct& Language);

// The languages an area offers: the product block's first, then each language block's in the area's order.
struct TProductLanguages {
  size_t Count;
  TLanguageOffer Offers[MaxProductLanguages];
  TBlockSpan Blocks[MaxProductLanguages];   // Blocks[0] is not used: the product block is decoded already
};

// Fills Languages from Area, whose product block decoded to Product (null when the area has none). A
// language block that fails DecodeLanguageBlock, one without a product block, more than
// MaxProductLanguages or one language twice: the problem, as the error box's text; else empty.
TText FindProductLanguages(const TExtensionArea& Area, const TDecodedProduct* Product, TProductLanguages& Languages);
