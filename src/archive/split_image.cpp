// The split: every packed file is copied out of the decoded image to the place the placement rules give
// it, then the image is cut back to the main program. Every failure raises EInOutError (EDamagedSetup for
// a name the installable-name rule refuses), so a product that is not wholly in place never reaches the
// success message.
#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/placement_rules.h"
#include "archive/trailer_check.h"
#include "archive/unpack_stage.h"
#include "setup/errors.h"
#include "setup/setup_state.h"

namespace {

// The first place may refuse the file (no Help folder, a folder of that name in the way); DestDir then,
// and a refusal there ends the run.
HANDLE CreateTarget(const TPlacement& Place) {
  HANDLE File = CreateFileA(Place.Target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File != INVALID_HANDLE_VALUE) return File;
  return FileOpen(Place.Fallback, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

// Whole blocks while more than a block is left, then the rest: 1 to 2048 bytes in the last read. An image
// that ends early raises "Read beyond end of file", so the copy always ends.
void CopyEntry(HANDLE Image, HANDLE Target, int32_t Size) {
  uint8_t Block[TransferBlockSize];
  int32_t Sum = 0;
  while (Sum + TransferBlockSize < Size) {
    FileReadExactly(Image, Block, TransferBlockSize);
    FileWriteAll(Target, Block, TransferBlockSize);
    Sum += TransferBlockSize;
  }
  if (Size > Sum) {
    uint32_t Rest = static_cast<uint32_t>(Size - Sum);
    FileReadExactly(Image, Block, Rest);
    FileWriteAll(Target, Block, Rest);
  }
}

void PlaceEntryFile(HANDLE Image, const TFileEntry& Entry) {
  FileSeek(Image, Entry.Offset);
  TPlacement Place = PlaceEntry(Entry.Name, SetupState.DestDir, SetupState.WindowsDir);
  if (Place.KeepExisting && FileExists(Place.Fallback)) return;
  HANDLE Target = CreateTarget(Place);
  TCloseOnError Closer = {Target};
  CopyEntry(Image, Target, Entry.Size);
  Closer.Dismiss();
  FileClose(Target);
}

// The main program is the image up to the first entry. An empty directory (which the trailer reader
// refuses) leaves the image whole; an image shorter than the main program would be padded by the cut.
void CutImage(HANDLE Image) {
  if (FileDirectory.Head == nullptr) return;
  int32_t MainLength = FileDirectory.Head->Offset;
  if (MainLength >= 0 && FileSize(Image) < static_cast<uint32_t>(MainLength))
    Raise(EInOutError(ReadBeyondEndOfFile, __builtin_return_address(0)));
  FileSeek(Image, MainLength);
  FileTruncate(Image);
}

// Where the files are made, every name is held to the installable-name rule again, before the first file:
// a name it refuses would write to a device or over another entry's file.
void CheckEntryNames() {
  std::string_view Names[TrailerMaxEntries];   // the trailer reader makes no more entries than a trailer holds
  size_t Count = 0;
  for (const TFileEntry* Entry = FileDirectory.Head; Entry && Count < TrailerMaxEntries; Entry = Entry->Next)
    Names[Count++] = Entry->Name;
  const TText Problem = EntryNamesProblem(Names, Count, {SetupConfig.MainExeName, SetupConfig.StagingName});
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, __builtin_return_address(0)));
}

}  // namespace

void SplitImage() {
  CheckEntryNames();
  HANDLE Image = FileOpen(ImagePath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  TCloseOnError Closer = {Image};
  for (const TFileEntry* Entry = FileDirectory.Head; Entry != nullptr; Entry = Entry->Next)
    PlaceEntryFile(Image, *Entry);
  CutImage(Image);
  Closer.Dismiss();
  FileClose(Image);
  ReleaseFileDirectory();
}
