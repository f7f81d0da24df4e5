// product_tables: the documents' tables of the product's fields, as Markdown rows made from the list of
// fields, for scripts/product-tables to put between their markers. Not installed.
//   product_tables keys     the product file's keys: key, what it sets, form
//   product_tables fields   the product block's fields: number, field, value
#include <cstdio>
#include <cstring>
#include <string>
#include "mkdist_key_notes.h"

namespace {

// A note or a form as one cell: its lines joined, a | kept from ending the cell.
std::string Cell(std::string Text) {
  for (size_t At = 0; (At = Text.find("\n# ", At)) != std::string::npos;) Text.replace(At, 3, " ");
  for (size_t At = 0; (At = Text.find('|', At)) != std::string::npos; At += 2) Text.replace(At, 1, "\\|");
  return Text;
}

std::string InsertsOf(const TProductField& Field) {
  if (Field.Inserts == 0) return "";
  return Field.Inserts == 1 ? ", with `%1`" : ", with `%1` to `%" + std::to_string(Field.Inserts) + "`";
}

// The value as the block holds it; the forms of the kinds are told below the table.
std::string BlockForm(const TProductField& Field) {
  const std::string Most = std::to_string(Field.MaxLength);
  switch (Field.Kind) {
    case ColorKind: return "a colour: 4 bytes";
    case FileNameKind:
      return Field.Number == FieldShortcutName ? "a file name of 1 to " + Most + " bytes, any of the code page beyond ASCII too"
                                               : "a file name of 1 to " + Most + " bytes";
    case ProductNameKind: return "a name of 1 to " + Most + " bytes";
    case FolderKind: return "a folder of 3 to " + Most + " bytes";
    case LineKind: return "a line of 0 to " + Most + " bytes" + InsertsOf(Field);
    case MessageKind: return "a message of 0 to " + Most + " bytes" + InsertsOf(Field);
    case LicenseKind: return "a message of 0 to " + Most + " bytes";
    case LogoKind: return "a logo: at most " + Most + " bytes";
    case CodePageKind: return "a code page: 2 bytes";
    case LanguageKind: return "a language: 2 bytes";
  }
  return "";
}

}  // namespace

int main(int Count, char** Arguments) {
  const char* Table = Count == 2 ? Arguments[1] : "";
  if (std::strcmp(Table, "keys") == 0) {
    std::printf("| key | what it sets | form |\n| --- | --- | --- |\n");
    for (const TProductField& Field : ProductFields)
      std::printf("| `%s` | %s | %s |\n", Field.Name, Cell(ProductKeyNote(Field.Number)).c_str(),
                  Cell(ProductKeyForm(Field)).c_str());
    return 0;
  }
  if (std::strcmp(Table, "fields") == 0) {
    std::printf("| number | field | value |\n| ---: | --- | --- |\n");
    for (const TProductField& Field : ProductFields)
      std::printf("| %d | `%s` | %s |\n", Field.Number, Field.Name, Cell(BlockForm(Field)).c_str());
    return 0;
  }
  std::fprintf(stderr, "Usage: product_tables keys|fields\n");
  return 2;
}
