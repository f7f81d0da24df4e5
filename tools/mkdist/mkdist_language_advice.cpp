// The advice init gives for a language it has no translation of: a vendor translating by hand needs the
// CodePage to set, which the table of language codes knows.
#include "mkdist_language_advice.h"
#include "format_tools/language_codes.h"
#include "mkdist_code_page.h"

std::string UnknownLanguageAdvice(const std::string& Code) {
  const std::string Start =
      "start from English (mkdist init DIR --language en), translate every text of DIR/product.toml and "
      "DIR/license.txt, and set CodePage";
  const TLanguageCode* Language = LanguageOfCode(Code);
  const bool Known = Language != nullptr;
  const uint32_t Page = Known ? Language->CodePage : 0;
  if (Known && Page == 0)
    return Code + " is written in none of the code pages SETUP.EXE shows (1250 to 1258), so no product file "
                  "can hold it";
  if (Known) return Start + " = " + std::to_string(Page) + " (" + CodePageName(Page) + ", the code page " + Code +
                    " is written in)";
  return Start + " to the Windows code page of the language: 1250 (Central European), 1251 (Cyrillic), 1252 "
                 "(Western), 1253 (Greek), 1254 (Turkish), 1255 (Hebrew), 1256 (Arabic), 1257 (Baltic) or 1258 "
                 "(Vietnamese)";
}
