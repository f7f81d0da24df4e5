// The volume gathering stage: the "IProgress" dialog reads the trailer and joins the volumes, asking for
// disks 2 and 3 when they are not there, into the staging file in the destination folder.
// Every file failure raises through the file layer and ends the run at the dialog's edge; nothing more runs.
#include "archive/gathering_stage.h"

#include <cstdint>
#include <string>

#include "archive/distribution_names.h"
#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "lzh/lzh_decoder.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_meter.h"
#include "screens/progress_stage.h"
#include "setup/setup_config.h"

constexpr uint32_t CopyBlockSize = 2048;
// What the meter shows as 100 % while volumes are gathered: fixed, not the volumes' real sizes.
constexpr int32_t ExpectedVolumeBytes = 1330000;

// The prompts for volumes 2 and 3; volume 1 is never prompted for.
static const char* const DiskPrompts[MaxVolumes + 1] = {
    nullptr, nullptr, "Please Insert Disk number 2", "Please Insert Disk number 3"};

// Volumes are only read: opening them for writing too would fail on write-protected disks and CD-ROMs.
static HANDLE OpenVolume() {
  return FileOpen(VolumePath(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

// Copied counts the bytes of all volumes so far; the meter's fraction runs across the volumes.
static void CopyVolume(HANDLE Volume, HANDLE Staging, int32_t& Copied, TMeterMode Mode) {
  uint8_t Block[CopyBlockSize];
  while (!FileAtEnd(Volume) && RunFlag != 0) {
    const uint32_t Count = FileRead(Volume, Block, CopyBlockSize);
    FileWriteAll(Staging, Block, Count);
    Copied += static_cast<int32_t>(Count);
    MeterUpdate(Copied, ExpectedVolumeBytes, Mode);
    // The cancel request is handled in here, nested; RunFlag tells the loop.
    PumpMessages();
  }
}

// Renames VolumeName for the next disk and asks for it until it is there or the user gives up. A Cancel
// only stops the stage when the file is still missing: the disk may have gone in before the answer.
static void ChangeToVolume(HWND Dialog, int Number) {
  SelectVolumeName(Number);   // VolumeName keeps it: it names the last volume asked for
  const std::string Path = VolumePath();
  while (!FileExists(Path) && RunFlag != 0) {
    const int Answer = MessageBoxA(Dialog, DiskPrompts[Number], SetupConfig.ProductName.c_str(), MB_OKCANCEL);
    if (Answer == IDOK) {
      if (!FileExists(Path)) {
        MessageBoxA(Dialog, SetupConfig.WrongDiskText.c_str(), "", MB_OK);
      }
    } else if (!FileExists(Path)) {
      RunFlag = 0;
    }
  }
}

static void GatherVolumes(HWND Dialog) {
  ReadSetupTrailer();
  HANDLE Volume = OpenVolume();
  HANDLE Staging = FileOpen(StagingPath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  int32_t Copied = 0;
  CopyVolume(Volume, Staging, Copied, DrawAlways);
  FileClose(Volume);

  // A DiskCount of 0 or below still gathers volume 1; above 3 it gathers three.
  for (int Number = 2; Number <= MaxVolumes; ++Number) {
    if (SetupConfig.DiskCount < Number || RunFlag == 0) {
      break;
    }
    ChangeToVolume(Dialog, Number);
    if (RunFlag != 0) {
      Volume = OpenVolume();
      CopyVolume(Volume, Staging, Copied, DrawOnChangeUpTo100);
      FileClose(Volume);
    }
  }
  FileClose(Staging);
}

INT_PTR CALLBACK GatheringDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, GatherVolumes);
}
