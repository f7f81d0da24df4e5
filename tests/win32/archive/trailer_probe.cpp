// A stand-in for SETUP.EXE that only reads its own trailer, at start-up and then for the gathering: it gets
// a trailer appended by mkdist after linking, and writes what ReadSetupTrailer found (or the error) to the
// file named by its argument.
#include <cstdio>
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "base/errors.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FILE* Out = std::fopen(argv[1], "wb");
  if (!Out) return 2;
  int Code = 0;
  try {
    ReadSetupExtension();
    CheckSetupTrailer();
    ReadSetupTrailer();
    std::fprintf(Out, "TotalSize %d\n", static_cast<int>(TotalSize));
    for (TFileEntry* Entry = FileDirectory.Head; Entry; Entry = Entry->Next)
      std::fprintf(Out, "%s %d %d\n", Entry->Name.c_str(), static_cast<int>(Entry->Offset),
                   static_cast<int>(Entry->Size));
  } catch (const EProgramError& Error) {
    std::fprintf(Out, "%s: %s\n", Error.Kind, Error.Message.c_str());
    Code = 1;
  }
  std::fclose(Out);
  return Code;
}
