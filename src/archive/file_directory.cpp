// The file directory: FileDirectory and TotalSize from the trailer the start-up read, held to the trailer's
// rules before any stage acts on them.
#include "archive/file_directory.h"
#include <cstdlib>
#include <new>
#include "archive/setup_extension.h"
#include "base/setup_config.h"
#include "format/damaged_setup.h"
#include "format/product_block.h"
#include "format/trailer_check.h"

// Built by ReadSetupTrailer (gathering stage), walked and released by the unpack stage's split. A run that
// ends before the split leaves the entries to the end of the process.
TFileList FileDirectory = {nullptr, nullptr};
// Set by ReadSetupTrailer; the decoder's output length and the unpack meter's 100 % mark.
int32_t TotalSize = 0;

namespace {

// A new entry at the tail of FileDirectory, its fields still to be filled.
TFileEntry* NewFileEntry(const void* Address) {
  void* Memory = std::malloc(sizeof(TFileEntry));
  if (!Memory) Raise(EOutOfMemory(Address));
  TFileEntry* Entry = new (Memory) TFileEntry{};
  if (FileDirectory.Tail)
    FileDirectory.Tail->Next = Entry;
  else
    FileDirectory.Head = Entry;
  FileDirectory.Tail = Entry;
  return Entry;
}

}  // namespace

void ReadSetupTrailer() {
  const void* Address = __builtin_return_address(0);
  const TTrailer& Read = StartUpTrailer();
  TotalSize = Read.TotalSize;
  FileDirectory.Head = nullptr;   // earlier entries, if any, are not released
  FileDirectory.Tail = nullptr;
  for (int I = 0; I < Read.Count; ++I) {
    TFileEntry* Entry = NewFileEntry(Address);
    Entry->Name = Read.Entries[I].Name;
    Entry->Offset = Read.Entries[I].Offset;
    Entry->Size = Read.Entries[I].Size;
  }
  const TText Problem = TrailerProblem(Read, ConfiguredOwnNames(SetupConfig));
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
}

void AppendFileEntry(std::string_view Name, int32_t Offset, int32_t Size) {
  TFileEntry* Entry = NewFileEntry(__builtin_return_address(0));
  Entry->Name = Name;
  Entry->Offset = Offset;
  Entry->Size = Size;
}

void ReleaseFileDirectory() {
  TFileEntry* Entry = FileDirectory.Head;
  while (Entry) {
    TFileEntry* Next = Entry->Next;
    std::free(Entry);
    Entry = Next;
  }
  FileDirectory.Head = nullptr;
  FileDirectory.Tail = nullptr;
}
