// mkdist init: a starting product file with Glimmerix's values, each key under a line that says what it
// sets, and the licence and the logo beside it, so that a vendor edits rather than starts from nothing.
#include <cstdio>
#include <filesystem>
#include "format_tools/language_codes.h"
#include "mkdist_code_page.h"
#include "mkdist_commands.h"
#include "mkdist_files.h"
#include "mkdist_language_advice.h"
#include "mkdist_languages.h"
#include "mkdist_product.h"

namespace fs = std::filesystem;

// Writes a product file, a licence and a logo into a folder, or lists the languages it can write
// them in. InitCommand reads the arguments, refuses a folder that already holds one of the files,
// and takes its values from CompiledInProduct or, for another language, from TranslatedProduct.
// ProductFileText then turns those values into TOML. Texts are held in the setup program's code
// page in between and go back to UTF-8 on writing, so the code page stored with the values must be
// the one they were converted to.
const char* const InitHelp =
    "Usage: mkdist init DIR [--language CODE]\n"
    "       mkdist init --languages\n"
    "\n"
    "Writes a starting product file, DIR/product.toml, with the values SETUP.EXE has\n"
    "compiled in (Glimmerix's) and a line on each key, and beside it the licence\n"
    "DIR/license.txt and the logo DIR/logo.bmp. Edit them, then make the distribution with\n"
    "'mkdist build --product DIR/product.toml ...'. DIR is made when missing; init\n"
    "refuses to write over any of the three files.\n"
    "\n"
    "  --language CODE  every text of the dialogs and boxes, the messages, the banner and\n"
    "                   the licence in that language, with its CodePage: de (German),\n"
    "                   es (Spanish), fr (French), it (Italian), nl (Dutch),\n"
    "                   pt (Portuguese), sv (Swedish), da (Danish), nb (Norwegian),\n"
    "                   fi (Finnish), all 1252; pl (Polish), cs (Czech), hu (Hungarian),\n"
    "                   sk (Slovak), all 1250; ru (Russian), uk (Ukrainian),\n"
    "                   bg (Bulgarian), all 1251; el (Greek, 1253), tr (Turkish, 1254),\n"
    "                   lt (Lithuanian, 1257);\n"
    "                   en (English, the compiled-in texts) is the default\n"
    "  --languages      lists the languages --language takes, one a line: the code, the\n"
    "                   CodePage and the name\n";

namespace {

// The licence and logo names are used twice, for the files written and for the values of their
// keys in the product file, so changing one here keeps both in step.
const char* const ProductFileName = "product.toml";
const char* const LicenseFileName = "license.txt";
const char* const LogoFileName = "logo.bmp";

// Every line starts with # to be a TOML comment. The text is appended to a string and never used
// as a printf format, so %1 and %2 need no doubling.
const char* const Heading =
    "# The product SETUP.EXE installs, read by 'mkdist build --product' and written into SETUP.EXE.\n"
    "# Every key may be left out: what is left out keeps the value compiled into SETUP.EXE, which is\n"
    "# what this file starts with. Texts are UTF-8 and reach SETUP.EXE in the code page CodePage names;\n"
    "# \\n in a text is a line break; %1 and %2 stand for what SETUP.EXE fills in. DiskCount is not\n"
    "# set here: mkdist build writes the number of volumes it cuts.\n";

// Glimmerix's values with every text of Language in its place, in its code page.
TProductSettings TranslatedProduct(const TLanguage& Language) {
  // Starting from the compiled-in values leaves whatever the language has no text for, such as the
  // colours and the logo, as it is.
  TProductSettings Product = CompiledInProduct();
  // ProductFileText and InitCommand decode the texts by this value, so it has to match the page
  // Convert writes them in.
  Product.Values[FieldCodePage].Color = LanguageCodePage(Language);
  Product.Values[FieldLanguage].Color = LanguageNumberOf(Language.Code);
  auto Convert = [&](const char* Utf8, std::string& Text) {
    size_t Bad = 0;
    const std::string Problem = ToSetupText(Utf8, LanguageCodePage(Language), Text, Bad);
    // A letter the code page lacks stops init here, before any of the three files is written.
    if (!Problem.empty()) throw TToolError{std::string("the ") + Language.Name + " texts " + Problem};
  };
  for (size_t I = 0; I < Language.TextCount; ++I)
    Convert(Language.Texts[I].Text, Product.Values[Language.Texts[I].Field].Bytes);
  Convert(Language.License, Product.Values[FieldLicense].Bytes);
  return Product;
}

std::string ProductFileText(const TProductSettings& Defaults) {
  const uint32_t CodePage = Defaults.Values[FieldCodePage].Color;
  std::string Text = Heading;
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Value = Defaults.Values[Field.Number];
    // Colours and language codes are quoted strings, while a code page is a bare number such as
    // 1250. The licence and the logo are given by file name, and all other kinds are texts that
    // TomlString quotes.
    std::string Written = Field.Kind == ColorKind      ? "\"" + ColorText(Value.Color) + "\""
                          : Field.Kind == CodePageKind ? std::to_string(Value.Color)
                          : Field.Kind == LanguageKind ? "\"" + LanguageCodeOf(Value.Color) + "\""
                          : Field.Kind == LicenseKind  ? std::string("\"") + LicenseFileName + "\""
                          : Field.Kind == LogoKind     ? std::string("\"") + LogoFileName + "\""
                                                         : TomlString(FromSetupText(Value.Bytes, CodePage));
    Text += "\n# " + std::string(ProductKeyNote(Field.Number)) + "\n" + Field.Name + " = " + Written + "\n";
  }
  return Text;
}

void WriteText(const fs::path& Path, const std::string& Text) {
  WriteWholeFile(Path, reinterpret_cast<const uint8_t*>(Text.data()), Text.size());
}

}  // namespace

int InitCommand(const std::vector<std::string>& Arguments) {
  if (Arguments.size() == 1 && Arguments[0] == "--languages") {
    std::printf("en %u English\n", static_cast<unsigned>(DefaultCodePage));
    for (size_t I = 0; I < LanguageCount; ++I)
      std::printf("%s %u %s\n", Languages[I].Code, static_cast<unsigned>(LanguageCodePage(Languages[I])), Languages[I].Name);
    return 0;
  }
  std::vector<std::string> Folders;
  std::string Code = "en";
  for (size_t I = 0; I < Arguments.size(); ++I) {
    if (Arguments[I] != "--language") {
      Folders.push_back(Arguments[I]);
      continue;
    }
    // Steps on to the code, so that the loop does not take it for a folder; when the option is
    // given twice, the last code counts.
    if (++I == Arguments.size()) throw TUsageError{"--language needs a language code"};
    Code = Arguments[I];
  }
  if (Folders.size() != 1) throw TUsageError{"give one folder"};
  // English is the compiled-in text and is not looked up: a null Language means en here, and an
  // unknown code only together with the test below.
  const TLanguage* Language = Code == "en" ? nullptr : FindLanguage(Code.c_str());
  if (Code != "en" && !Language) {
    std::string Known = "en";
    for (size_t I = 0; I < LanguageCount; ++I) Known += std::string(", ") + Languages[I].Code;
    throw TUsageError{"--language " + Code + " is not one init knows (" + Known + "); " + UnknownLanguageAdvice(Code)};
  }
  const fs::path Dir = Folders[0];
  const fs::path Files[] = {Dir / ProductFileName, Dir / LicenseFileName, Dir / LogoFileName};
  std::error_code Error;
  if (fs::exists(Dir, Error) && !fs::is_directory(Dir, Error))
    throw TToolError{Dir.string() + ": is a file, not a folder"};
  // All three names are checked before anything is written, which is also what lets the clean-up
  // below remove them without touching a file that was there before.
  for (const fs::path& File : Files)
    if (fs::exists(File, Error)) throw TToolError{File.string() + ": is already there; init writes over nothing"};
  fs::create_directories(Dir, Error);
  if (Error) throw TToolError{Dir.string() + ": cannot be made: " + Error.message()};

  // The values are complete before the first write, so a failed conversion leaves at most the
  // empty folder behind.
  const TProductSettings Defaults = Language ? TranslatedProduct(*Language) : CompiledInProduct();
  try {
    WriteText(Files[1], FromSetupText(Defaults.Values[FieldLicense].Bytes, Defaults.Values[FieldCodePage].Color));
    WriteText(Files[2], CompiledInLogoFile());
    WriteText(Files[0], ProductFileText(Defaults));
  } catch (...) {
    // Some of the files may not have been written yet; with an error code given, remove does not
    // throw for them, and the first failure is the one passed on.
    for (const fs::path& File : Files) fs::remove(File, Error);
    throw;
  }
  for (const fs::path& File : Files) std::printf("Wrote %s\n", File.string().c_str());
  std::printf("Edit them, then make the distribution with: mkdist build --product %s ...\n",
              Files[0].string().c_str());
  return 0;
}
