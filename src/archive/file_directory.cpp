// The trailer reader: FileDirectory and TotalSize from the end of the setup program's own file, read
// step by step through the file layer, then held to the trailer's rules before any stage acts on them.
#include "archive/file_directory.h"
#include <cstdlib>
#include <new>
#include "archive/file_layer.h"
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

constexpr uint32_t TotalSizeFromEnd = 4;
constexpr uint32_t CountFromEnd = TrailerTailSize;

// Length - Back in 32-bit signed arithmetic (wrapping, as the machine does it): a file too short for what
// it announces gives a negative position, which the seek refuses.
int32_t FromEnd(uint32_t Length, uint32_t Back) { return static_cast<int32_t>(Length - Back); }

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

// TotalSize, the count and the entries, each field read on its own from the logical end backwards; the
// entries as read are kept for the rules check.
void ReadEntries(HANDLE File, TTrailer& Read, const void* Address) {
  // A signature added after the trailer is not part of it: the trailer ends where the signature begins.
  uint32_t Length = ReadSetupLogicalEnd(File);
  uint8_t Field[4];
  FileSeek(File, FromEnd(Length, TotalSizeFromEnd));
  FileReadExactly(File, Field, sizeof Field);
  TotalSize = TrailerInt32(Field);
  Read.TotalSize = TotalSize;

  FileSeek(File, FromEnd(Length, CountFromEnd));
  uint8_t Count = 0;
  FileReadExactly(File, &Count, 1);

  FileDirectory.Head = nullptr;   // earlier entries, if any, are not released
  FileDirectory.Tail = nullptr;
  Read.Count = 0;
  FileSeek(File, FromEnd(Length, TrailerEntrySize * Count + TrailerTailSize));
  for (int I = 0; I < Count; ++I) {
    TFileEntry* Entry = NewFileEntry(Address);
    uint8_t Record[TrailerEntrySize];
    FileReadExactly(File, Record, TrailerNameRecord);
    FileReadExactly(File, Record + TrailerNameRecord, 4);
    FileReadExactly(File, Record + TrailerNameRecord + 4, 4);
    const TTrailerEntry Fields = DecodeTrailerEntry(Record);
    Entry->Name = Fields.Name;
    Entry->Offset = Fields.Offset;
    Entry->Size = Fields.Size;
    Read.Entries[Read.Count++] = Fields;
  }
}

}  // namespace

void ReadSetupTrailerFrom(TCString Path) {
  const void* Address = __builtin_return_address(0);
  TTrailer Read;
  HANDLE File = FileOpen(Path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  TCloseOnError Closer = {File};
  ReadEntries(File, Read, Address);
  Closer.Dismiss();
  FileClose(File);
  const TText Problem = TrailerProblem(Read, ConfiguredOwnNames(SetupConfig));
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
}

void ReadSetupTrailer() { ReadSetupTrailerFrom(SetupFilePath()); }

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
