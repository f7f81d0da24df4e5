// Two-letter language codes and Windows' primary language numbers (the low 10 bits of a LANGID).
#include "format_tools/language_codes.h"

namespace {

struct TLanguageCode {
  const char* Code;
  uint32_t Number;
};

// In code order. Norwegian Bokmål and Nynorsk share one primary language, as Serbian, Croatian and
// Bosnian do: their first code names it back.
const TLanguageCode LanguageCodes[] = {
    {"af", 0x36}, {"ar", 0x01}, {"az", 0x2C}, {"be", 0x23}, {"bg", 0x02}, {"bs", 0x1A}, {"ca", 0x03},
    {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"et", 0x25},
    {"eu", 0x2D}, {"fa", 0x29}, {"fi", 0x0B}, {"fr", 0x0C}, {"ga", 0x3C}, {"gl", 0x56}, {"he", 0x0D},
    {"hi", 0x39}, {"hr", 0x1A}, {"hu", 0x0E}, {"hy", 0x2B}, {"id", 0x21}, {"is", 0x0F}, {"it", 0x10},
    {"ja", 0x11}, {"ka", 0x37}, {"kk", 0x3F}, {"ko", 0x12}, {"lt", 0x27}, {"lv", 0x26}, {"mk", 0x2F},
    {"ms", 0x3E}, {"nb", 0x14}, {"nl", 0x13}, {"nn", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16},
    {"ro", 0x18}, {"ru", 0x19}, {"sk", 0x1B}, {"sl", 0x24}, {"sq", 0x1C}, {"sr", 0x1A}, {"sv", 0x1D},
    {"sw", 0x41}, {"th", 0x1E}, {"tr", 0x1F}, {"uk", 0x22}, {"ur", 0x20}, {"vi", 0x2A}, {"zh", 0x04},
};

}  // namespace

uint32_t LanguageNumberOf(const std::string& Code) {
  for (const TLanguageCode& Each : LanguageCodes)
    if (Code == Each.Code) return Each.Number;
  return 0;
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
