// The split: every packed file is copied out of the decoded image to the place the placement rules give
// it (written beside it under a work name, renamed into place once whole), then the image is cut back to
// the main program and renamed into its place, the same way. Every failure raises EInOutError
// (EDamagedSetup for a name the installable-name rule refuses), so a product that is not wholly in place
// never reaches the success message, and takes this run's work files away with it.
#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/split_image.h"
#include "base/errors.h"
#include "base/paths.h"
#include "format/damaged_setup.h"
#include "format/destination_form.h"
#include "format/placement_rules.h"
#include "format/product_block.h"
#include "format/trailer_check.h"
#include "runtime/setup_state.h"

namespace {

// The split's copy block: large blocks run several times as fast as the transfer block under Wine. In
// uninitialised data, not on the stack, so it costs the file no bytes and the stack no probe.
constexpr uint32_t SplitBlockSize = 65536;
uint8_t SplitBlock[SplitBlockSize];   // used by CopyEntry only

// A work file that a killed run left is replaced by the next run's (and by its staging file).
TText WorkPathBeside(const TText& Target) { return SplitWorkPath(Target, SetupConfig.StagingName); }

// Shared for deletion, so that a failure can take it away while it is open (HoldWorkFile).
constexpr DWORD WorkFileSharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

HANDLE CreateWorkFile(const TText& Path) {
  return CreateFileA(Path.c_str(), GENERIC_READ | GENERIC_WRITE, WorkFileSharing, nullptr, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Whole blocks while more than a block is left, then the rest: 1 to SplitBlockSize bytes in the last
// read. An image that ends early raises "Read beyond end of file", so the copy always ends.
void CopyEntry(HANDLE Image, HANDLE Target, int32_t Size) {
  int32_t Sum = 0;
  for (uint32_t Count; (Count = SplitReadCount(Size, Sum, SplitBlockSize)) != 0;
       Sum += static_cast<int32_t>(Count)) {
    FileReadExactly(Image, SplitBlock, Count);
    FileWriteAll(Target, SplitBlock, Count);
    if (SplitWatch) SplitWatch(Sum + static_cast<int32_t>(Count));
  }
}

// The entry's bytes into the work file Work, which is closed afterwards.
void WriteWorkFile(HANDLE Image, const TFileEntry& Entry, HANDLE Work) {
  TCloseOnError Closer = {Work};
  FileSeek(Image, Entry.Offset);
  CopyEntry(Image, Work, Entry.Size);
  Closer.Dismiss();
  FileClose(Work);
}

// The first place may refuse the file (no Help folder, a folder of that name in the way): false then,
// with nothing left there.
bool PlaceAtFirst(HANDLE Image, const TFileEntry& Entry, const TText& Target) {
  if (FolderOf(Target).size() + std::string_view(SetupConfig.StagingName).size() >= WindowsMaxPath) return false;
  const TText Work = WorkPathBeside(Target);
  HANDLE File = CreateWorkFile(Work);
  if (File == INVALID_HANDLE_VALUE) return false;
  HoldWorkFile(SplitWorkSlot, Work);
  WriteWorkFile(Image, Entry, File);
  const bool Placed = MoveFileExA(Work.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!Placed) DeleteFileA(Work.c_str());
  ReleaseWorkFile(SplitWorkSlot);
  return Placed;
}

// A file is never there under its own name until it is whole: a run killed or stopped by a full disk
// leaves at most the work file, and an earlier install's file as it was. DestDir takes what the first
// place refuses, and a refusal there ends the run.
void PlaceEntryFile(HANDLE Image, const TFileEntry& Entry) {
  TPlacement Place = PlaceEntry(Entry.Name, SetupState.DestDir, SetupState.WindowsDir);
  if (Place.KeepExisting && FileExists(Place.Fallback)) return;
  if (Place.Target != Place.Fallback && PlaceAtFirst(Image, Entry, Place.Target)) return;
  const TText Work = WorkPathBeside(Place.Fallback);
  HANDLE File = FileOpen(Work, GENERIC_READ | GENERIC_WRITE, WorkFileSharing, CREATE_ALWAYS);
  HoldWorkFile(SplitWorkSlot, Work);
  WriteWorkFile(Image, Entry, File);
  FileReplace(Work, Place.Fallback);
  ReleaseWorkFile(SplitWorkSlot);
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
  const TText Problem = EntryNamesProblem(Names, Count, ConfiguredOwnNames(SetupConfig));
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, __builtin_return_address(0)));
}

}  // namespace

TSplitWatch SplitWatch = nullptr;

void SplitImage() {
  const TText Work = ImageWorkPath();
  HoldWorkFile(ImageWorkSlot, Work);   // a failure from here on leaves no image behind
  CheckEntryNames();
  HANDLE Image = FileOpen(Work, GENERIC_READ | GENERIC_WRITE, WorkFileSharing, OPEN_EXISTING);
  TCloseOnError Closer = {Image};
  for (const TFileEntry* Entry = FileDirectory.Head; Entry != nullptr; Entry = Entry->Next)
    PlaceEntryFile(Image, *Entry);
  CutImage(Image);
  Closer.Dismiss();
  FileClose(Image);
  // The main program last, like every other file: an earlier one stays as it was until the new one is whole.
  FileReplace(Work, ImagePath());
  ReleaseWorkFile(ImageWorkSlot);
  ReleaseFileDirectory();
}
