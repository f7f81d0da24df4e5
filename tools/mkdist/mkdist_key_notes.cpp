// What each key of a product file sets and the form its value takes, from the list of fields: init's file,
// 'mkdist keys' (the man page's list) and the documents' tables of keys say it in these words.
#include "mkdist_key_notes.h"

namespace {

const char* const Notes[ProductFieldLimit] = {
    nullptr,
#define PRODUCT_FIELD(Number, Key, Kind, Limit, Record, Default, Inserts, Shown, Note) Note,
#include "format/product_fields.h"
#undef PRODUCT_FIELD
};

}  // namespace

const char* ProductKeyNote(int Field) { return Field > 0 && Field < ProductFieldLimit ? Notes[Field] : ""; }

std::string ProductKeyForm(const TProductField& Field) {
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
