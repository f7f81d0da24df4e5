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

int KeysCommand(const std::vector<std::string>& Arguments) {
  if (!Arguments.empty()) throw TUsageError{"keys takes no arguments"};
  for (const TProductField& Field : ProductFields) {
    std::string Note = ProductKeyNote(Field.Number);
    for (size_t At = 0; (At = Note.find("\n# ", At)) != std::string::npos;) Note.replace(At, 3, "\n    ");
    std::printf("%s: %s\n    %s\n", Field.Name, ProductKeyForm(Field).c_str(), Note.c_str());
  }
  return 0;
}
