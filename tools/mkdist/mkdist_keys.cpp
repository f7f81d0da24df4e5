// mkdist keys: every key of a product file with its form and what it sets, from the product block's own
// list of fields, so that the help and the man page never miss a key the program reads.
#include <cstdio>
#include <string>
#include "mkdist_commands.h"
#include "mkdist_files.h"
#include "mkdist_product.h"

const char* const KeysHelp =
    "Usage: mkdist keys\n"
    "\n"
    "Lists every key of a product file (the file 'build --product' reads and 'init'\n"
    "writes), each with the form its value takes and what it sets in SETUP.EXE.\n";

namespace {

std::string FormOf(const TProductField& Field) {
  const std::string Most = std::to_string(Field.MaxLength);
  std::string Form;
  switch (Field.Kind) {
    case ColorKind: return "a colour, \"#RRGGBB\"";
    case CodePageKind: return "a number, a Windows code page 1250 to 1258";
    case LanguageKind: return "a two-letter language code in quotes";
    case LicenseKind: return "the name of a UTF-8 text file beside the product file";
    case LogoKind: return "the name of a BMP file beside the product file, 204 x 66";
    case FileNameKind:
      Form = Field.Number == FieldShortcutName ? "a file name in the code page" : "a file name in printable ASCII";
      Form += ", 1 to " + Most + " characters";
      break;
    case ProductNameKind: Form = "a name of 1 to " + Most + " characters, no \\"; break;
    case FolderKind: Form = "a folder, drive letter, colon and backslash first, at most " + Most + " characters"; break;
    case LineKind: Form = "one line of at most " + Most + " characters"; break;
    default: Form = "a text of at most " + Most + " characters"; break;
  }
  if (Field.Inserts > 0) Form += Field.Inserts == 1 ? ", with %1" : ", with %1 to %" + std::to_string(Field.Inserts);
  return Form;
}

}  // namespace

int KeysCommand(const std::vector<std::string>& Arguments) {
  if (!Arguments.empty()) throw TUsageError{"keys takes no arguments"};
  for (const TProductField& Field : ProductFields) {
    std::string Note = ProductKeyNote(Field.Number);
    for (size_t At = 0; (At = Note.find("\n# ", At)) != std::string::npos;) Note.replace(At, 3, "\n    ");
    std::printf("%s: %s\n    %s\n", Field.Name, FormOf(Field).c_str(), Note.c_str());
  }
  return 0;
}
