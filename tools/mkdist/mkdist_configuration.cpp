// The configuration a setup file's SETUP.EXE will run with, field by field: the product block's values
// where it has them, the compiled-in ones elsewhere, DiskCount from the volumes the area lists.
#include "mkdist_configuration.h"
#include <cstdio>
#include "format_tools/language_codes.h"
#include "mkdist_code_page.h"
#include "mkdist_product.h"

namespace {

// Prints one row for each field of the product table: where its value comes from, its name, and
// the value made readable. PrintConfiguration chooses between the product block's value and the
// compiled-in one, ValueText words it by the field's kind, and PrintLine sets the columns. Stored
// texts are code page bytes, so each value has to travel with the code page it was written in.
// When the setup file carries further languages, a second table lists them.
const char* const FromProduct = "product file";
const char* const CompiledIn = "compiled in";
const char* const FromVolumes = "the volumes";

std::string LicenseSummary(const std::string& Text, uint32_t CodePage) {
  const std::string Utf8 = FromSetupText(Text, CodePage);
  size_t Lines = 0;
  for (char C : Utf8) Lines += C == '\n';
  // A last line without a line break counts too: A, LF, B holds one break but two lines.
  if (!Utf8.empty() && Utf8.back() != '\n') ++Lines;
  std::string First = Utf8.substr(0, Utf8.find('\n'));
  // 60 letters, not bytes: a cut inside a letter would print bytes that are not UTF-8.
  const size_t Shown = 60;
  size_t Cut = 0;
  for (size_t Letters = 0; Cut < First.size() && Letters < Shown; ++Letters) {
    // Takes the letter's first byte; the loop below adds its continuation bytes, whose top two
    // bits are 10. A two-byte letter so moves Cut by 2 and Letters by 1.
    ++Cut;
    while (Cut < First.size() && (static_cast<unsigned char>(First[Cut]) & 0xC0) == 0x80) ++Cut;
  }
  if (Cut < First.size()) First = First.substr(0, Cut) + "...";
  // The size is that of the stored text, CR LF pairs included, not of the UTF-8 form the lines are
  // counted in.
  return std::to_string(Text.size()) + " bytes, " + std::to_string(Lines) + " lines, beginning " +
         TomlString(First);
}

std::string LogoSummary(const std::string& Dib) {
  return std::to_string(LogoWidth) + " x " + std::to_string(LogoHeight) + ", " +
         std::to_string(LogoBitsPerPixel(Dib)) + " bits per pixel, " + std::to_string(Dib.size()) + " bytes";
}

std::string ValueText(const TProductField& Field, const TProductValue& Value, uint32_t CodePage) {
  // Color holds the number of a code page or a language as well as a colour; texts and the logo
  // are in Bytes.
  switch (Field.Kind) {
    case ColorKind: return ColorText(Value.Color);
    case LogoKind: return LogoSummary(Value.Bytes);
    case CodePageKind: return std::to_string(Value.Color) + " (" + CodePageName(Value.Color) + ")";
    case LanguageKind: return "\"" + LanguageCodeOf(Value.Color) + "\" (" + std::to_string(Value.Color) + ")";
    case LicenseKind: return LicenseSummary(Value.Bytes, CodePage);
    default: return TomlString(FromSetupText(Value.Bytes, CodePage));
  }
}

void PrintLine(const char* Origin, const char* Name, const std::string& Value) {
  std::printf("  %-12s  %-16s %s\n", Origin, Name, Value.c_str());
}

}  // namespace

void PrintConfiguration(const TSetupLayout& Layout) {
  const TProductSettings Compiled = CompiledInProduct();
  const TProductValue& OwnCodePage = Layout.Product.Values[FieldCodePage];
  const uint32_t CodePage = Layout.HasProduct && OwnCodePage.Present ? OwnCodePage.Color : DefaultCodePage;
  std::printf("Configuration SETUP.EXE will use (%s):\n",
              Layout.HasProduct ? "its product block over the compiled-in values" : "no product block: all compiled in");
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Own = Layout.Product.Values[Field.Number];
    const bool FromFile = Layout.HasProduct && Own.Present;
    // A compiled-in text is read in DefaultCodePage even when the product block names another
    // page; read in the block's page, its letters above 127 could come out as others.
    PrintLine(FromFile ? FromProduct : CompiledIn, Field.Name,
              ValueText(Field, FromFile ? Own : Compiled.Values[Field.Number], FromFile ? CodePage : DefaultCodePage));
    // DiskCount is no product field, so the loop has no row for it; it is put in after the title
    // colour.
    if (Field.Number == FieldTitleColor) {
      const std::string Count =
          std::to_string(Layout.HasIntegrity ? Layout.Integrity.VolumeCount : SetupConfig.DiskCount);
      PrintLine(Layout.HasIntegrity ? FromVolumes : CompiledIn, "DiskCount", Count);
    }
  }
  if (Layout.Languages.empty()) return;
  std::printf("Languages (SETUP.EXE shows the one of the user's Windows, else one in its code page, else the "
              "first):\n");
  auto PrintLanguage = [](const TProductSettings& Product, const char* What) {
    const TProductValue& Language = Product.Values[FieldLanguage];
    const TProductValue& OwnCodePage = Product.Values[FieldCodePage];
    const uint32_t CodePage = OwnCodePage.Present ? OwnCodePage.Color : DefaultCodePage;
    std::printf("  %-4s %u (%s)  %s\n", Language.Present ? LanguageCodeOf(Language.Color).c_str() : "-", CodePage,
                CodePageName(CodePage).c_str(), What);
  };
  PrintLanguage(Layout.Product, "the product block's, listed above");
  for (const TProductSettings& Language : Layout.Languages) {
    size_t Texts = 0;
    // Each comparison adds 0 or 1. Only the line and message kinds count as texts; the licence is
    // named separately below.
    for (const TProductField& Field : ProductFields)
      Texts += Language.Values[Field.Number].Present && (Field.Kind == LineKind || Field.Kind == MessageKind);
    const std::string What = std::to_string(Texts) + " texts" +
                             (Language.Values[FieldLicense].Present ? " and the licence" : "") +
                             "; what it leaves out is compiled in";
    PrintLanguage(Language, What.c_str());
  }
}
