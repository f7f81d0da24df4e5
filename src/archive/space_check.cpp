// The free-space check before the first byte: the staging file's size from the integrity block when the
// setup file carries one, else from the volumes on the medium now, and what the split will replace in the
// destination. Whatever is uncertain counts as needing less (a volume not inserted yet, a help file whose
// folder is on another drive), so the check never refuses an install that fits; a drive that turns out
// fuller still ends with "Disk full" at the write.
#include "archive/space_check.h"

#include <windows.h>
#include <algorithm>

#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/setup_extension.h"
#include "base/errors.h"
#include "base/paths.h"
#include "format/distribution_names.h"
#include "format/install_space.h"
#include "format/installable_name.h"
#include "format/placement_rules.h"
#include "product/applied_product.h"
#include "runtime/setup_state.h"

namespace {

uint64_t FileBytes(const TText& Path) {
  WIN32_FILE_ATTRIBUTE_DATA Data;
  if (!GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data)) return 0;
  if (Data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<uint64_t>(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow;
}

uint64_t StagingBytes() {
  uint64_t Bytes = 0;
  if (SetupExtension.HasIntegrity) {
    for (int I = 0; I < SetupExtension.Integrity.VolumeCount; ++I) Bytes += SetupExtension.Integrity.VolumeSize[I];
    return Bytes;
  }
  // As the stage gathers them: volume 1 always, at most three.
  const int Count = std::min(std::max(SetupConfig.DiskCount, 1), MaxVolumes);
  for (int Number = 1; Number <= Count; ++Number)
    Bytes += FileBytes(PathJoin(SetupState.SourceDir, VolumeFileName(SetupConfig.VolumeName, Number)));
  return Bytes;
}

// The cluster of the destination's drive ("X:\" from the destination's drive letter), 0 when unknown.
uint64_t ClusterBytes() {
  const TText& Dest = SetupState.DestDir;
  if (Dest.size() < 2 || Dest[1] != ':') return 0;
  const TText Root = Joined({std::string_view(Dest.data(), 2), "\\"});
  DWORD SectorsPerCluster = 0, BytesPerSector = 0, FreeClusters = 0, Clusters = 0;
  if (!GetDiskFreeSpaceA(Root.c_str(), &SectorsPerCluster, &BytesPerSector, &FreeClusters, &Clusters)) return 0;
  return static_cast<uint64_t>(SectorsPerCluster) * BytesPerSector;
}

bool IsFolder(const TText& Path) {
  const DWORD Attributes = GetFileAttributesA(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether two absolute paths lie on one drive letter.
bool SameDrive(std::string_view A, std::string_view B) {
  if (A.size() < 2 || B.size() < 2 || A[1] != ':' || B[1] != ':') return false;
  return SameFileName(std::string_view(A.data(), 1), std::string_view(B.data(), 1));
}

// The entry as the split will place it (PlaceEntryFile): a kept file needs nothing; a help file goes to the
// help folder when there is one, on its own drive; every other file is written in DestDir over what is there.
TSpaceEntry SpaceOf(const TFileEntry& Entry) {
  const TPlacement Place = PlaceEntry(Entry.Name, SetupState.DestDir, SetupState.WindowsDir);
  if (Place.KeepExisting && FileExists(Place.Fallback)) return {Entry.Size, 0, false};
  if (Place.Target != Place.Fallback && IsFolder(FolderOf(Place.Target))) {
    if (!SameDrive(Place.Target, SetupState.DestDir)) return {Entry.Size, 0, false};
    return {Entry.Size, FileBytes(Place.Target), true};
  }
  return {Entry.Size, FileBytes(Place.Fallback), true};
}

}  // namespace

void CheckDestinationSpace() {
  ULARGE_INTEGER Free, Total, TotalFree;
  if (!GetDiskFreeSpaceExA(SetupState.DestDir.c_str(), &Free, &Total, &TotalFree)) return;
  TSpaceEntry Entries[TrailerMaxEntries];   // the trailer reader makes no more entries than a trailer holds
  size_t Count = 0;
  for (const TFileEntry* Entry = FileDirectory.Head; Entry && Count < TrailerMaxEntries; Entry = Entry->Next)
    Entries[Count++] = SpaceOf(*Entry);
  const TInstallSpace Space = {StagingBytes(), TotalSize,  Entries, Count, FileBytes(StagingPath()),
                               FileBytes(ImageWorkPath()), ClusterBytes()};
  const uint64_t Needed = InstallPeakBytes(Space);
  if (Needed > Free.QuadPart)
    Raise(EInOutError(DiskFull, NotEnoughSpaceText(ProductText(FieldDiskSpaceText), Needed, Free.QuadPart), __builtin_return_address(0)));
}
