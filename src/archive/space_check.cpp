// The free-space check before the first byte: the staging file's size from the integrity block when the
// setup file carries one, else from the volumes on the medium now (one not inserted yet counts nothing, so
// the check never refuses an install that fits).
#include "archive/space_check.h"

#include <windows.h>
#include <algorithm>

#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "format/distribution_names.h"
#include "format/install_space.h"
#include "setup/errors.h"
#include "setup/paths.h"
#include "setup/setup_state.h"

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

}  // namespace

void CheckDestinationSpace() {
  ULARGE_INTEGER Free, Total, TotalFree;
  if (!GetDiskFreeSpaceExA(SetupState.DestDir.c_str(), &Free, &Total, &TotalFree)) return;
  int32_t FileSizes[TrailerMaxEntries];   // the trailer reader makes no more entries than a trailer holds
  size_t Count = 0;
  for (const TFileEntry* Entry = FileDirectory.Head; Entry && Count < TrailerMaxEntries; Entry = Entry->Next)
    FileSizes[Count++] = Entry->Size;
  const uint64_t Needed = InstallPeakBytes(StagingBytes(), TotalSize, FileSizes, Count, ClusterBytes());
  if (Needed > Free.QuadPart)
    Raise(EInOutError(DiskFull, NotEnoughSpaceText(Needed, Free.QuadPart), __builtin_return_address(0)));
}
