// The Windows code page each language is written in, by its two-letter code, for the advice init gives
// when it has no translation of its own: a vendor translating by hand needs the CodePage to set.
#include "mkdist_language_advice.h"
#include <cstdint>
#include <cstring>
#include "mkdist_code_page.h"

namespace {

struct TLanguagePage {
  const char* Codes;   // the languages' codes, each followed by a space
  uint32_t CodePage;   // 0: none of the code pages SETUP.EXE shows
};

const TLanguagePage LanguagePages[] = {
    {"bs cs hr hu pl ro sk sl sq ", 1250},
    {"be bg kk mk ru sr uk ", 1251},
    {"af ca cy da de en es eu fi fo fr ga gl id is it ms nb nl nn no pt sv sw ", 1252},
    {"el ", 1253},
    {"az tr uz ", 1254},
    {"he yi ", 1255},
    {"ar fa ur ", 1256},
    {"et lt lv ", 1257},
    {"vi ", 1258},
    {"am hi hy ja ka ko ta th zh ", 0},
};

uint32_t PageOfLanguage(const std::string& Code, bool& Known) {
  Known = false;
  if (Code.size() != 2) return 0;
  const std::string Word = Code + " ";
  for (const TLanguagePage& Entry : LanguagePages) {
    for (const char* At = Entry.Codes; (At = std::strstr(At, Word.c_str())) != nullptr; At += Word.size()) {
      if (At != Entry.Codes && At[-1] != ' ') continue;
      Known = true;
      return Entry.CodePage;
    }
  }
  return 0;
}

}  // namespace

std::string UnknownLanguageAdvice(const std::string& Code) {
  const std::string Start =
      "start from English (mkdist init DIR --language en), translate every text of DIR/product.toml and "
      "DIR/license.txt, and set CodePage";
  bool Known = false;
  const uint32_t Page = PageOfLanguage(Code, Known);
  if (Known && Page == 0)
    return Code + " is written in none of the code pages SETUP.EXE shows (1250 to 1258), so no product file "
                  "can hold it";
  if (Known) return Start + " = " + std::to_string(Page) + " (" + CodePageName(Page) + ", the code page " + Code +
                    " is written in)";
  return Start + " to the Windows code page of the language: 1250 (Central European), 1251 (Cyrillic), 1252 "
                 "(Western), 1253 (Greek), 1254 (Turkish), 1255 (Hebrew), 1256 (Arabic), 1257 (Baltic) or 1258 "
                 "(Vietnamese)";
}
