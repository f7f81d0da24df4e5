// Two-letter language codes, Windows' primary language numbers (the low 10 bits of a LANGID) and the
// Windows code page each language is written in.
#include "format_tools/language_codes.h"

namespace {

// In code order. Norwegian Bokmål and Nynorsk share one primary language, as Serbian, Croatian and
// Bosnian do: their first code names it back. A code page of 0: none of 1250 to 1258.
const TLanguageCode LanguageCodes[] = {
    {"af", 0x36, 1252}, {"am", 0x5E, 0},    {"ar", 0x01, 1256}, {"az", 0x2C, 1254}, {"be", 0x23, 1251},
    {"bg", 0x02, 1251}, {"bs", 0x1A, 1250}, {"ca", 0x03, 1252}, {"cs", 0x05, 1250}, {"cy", 0x52, 1252},
    {"da", 0x06, 1252}, {"de", 0x07, 1252}, {"el", 0x08, 1253}, {"en", 0x09, 1252}, {"es", 0x0A, 1252},
    {"et", 0x25, 1257}, {"eu", 0x2D, 1252}, {"fa", 0x29, 1256}, {"fi", 0x0B, 1252}, {"fo", 0x38, 1252},
    {"fr", 0x0C, 1252}, {"ga", 0x3C, 1252}, {"gl", 0x56, 1252}, {"he", 0x0D, 1255}, {"hi", 0x39, 0},
    {"hr", 0x1A, 1250}, {"hu", 0x0E, 1250}, {"hy", 0x2B, 0},    {"id", 0x21, 1252}, {"is", 0x0F, 1252},
    {"it", 0x10, 1252}, {"ja", 0x11, 0},    {"ka", 0x37, 0},    {"kk", 0x3F, 1251}, {"ko", 0x12, 0},
    {"lt", 0x27, 1257}, {"lv", 0x26, 1257}, {"mk", 0x2F, 1251}, {"ms", 0x3E, 1252}, {"nb", 0x14, 1252},
    {"nl", 0x13, 1252}, {"nn", 0x14, 1252}, {"no", 0x14, 1252}, {"pl", 0x15, 1250}, {"pt", 0x16, 1252},
    {"ro", 0x18, 1250}, {"ru", 0x19, 1251}, {"sk", 0x1B, 1250}, {"sl", 0x24, 1250}, {"sq", 0x1C, 1250},
    {"sr", 0x1A, 1251}, {"sv", 0x1D, 1252}, {"sw", 0x41, 1252}, {"ta", 0x49, 0},    {"th", 0x1E, 0},
    {"tr", 0x1F, 1254}, {"uk", 0x22, 1251}, {"ur", 0x20, 1256}, {"uz", 0x43, 1254}, {"vi", 0x2A, 1258},
    {"yi", 0x3D, 1255}, {"zh", 0x04, 0},
};

}  // namespace

const TLanguageCode* LanguageOfCode(const std::string& Code) {
  for (const TLanguageCode& Each : LanguageCodes)
    if (Code == Each.Code) return &Each;
  return nullptr;
}

uint32_t LanguageNumberOf(const std::string& Code) {
  const TLanguageCode* Language = LanguageOfCode(Code);
  return Language ? Language->Number : 0;
}

std::string LanguageCodeOf(uint32_t Number) {
  // A number several codes share is named by its most used code.
  if (Number == 0x1A) return "hr";
  if (Number == 0x14) return "nb";
  for (const TLanguageCode& Each : LanguageCodes)
    if (Each.Number == Number) return Each.Code;
  return std::string();
}

std::string KnownLanguageCodes() {
  std::string Known;
  for (const TLanguageCode& Each : LanguageCodes) Known += (Known.empty() ? "" : ", ") + std::string(Each.Code);
  return Known;
}
