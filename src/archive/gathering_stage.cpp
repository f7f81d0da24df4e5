// The volume gathering stage: the "IProgress" dialog reads the trailer and joins the volumes, asking for
// disks 2 and 3 when they are not there, into the staging file in the destination folder. With an
// integrity block in the setup file, each volume is held against it (its length, its CRC-32 and, in a
// block that carries them, its SHA-256): a wrong disk 2 or 3 is asked for again, a damaged volume 1 ends
// the run.
// Every file failure raises through the file layer and ends the run at the dialog's edge; nothing more runs.
#include "archive/gathering_stage.h"

#include <cstdint>

#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/platform_digest.h"
#include "archive/setup_extension.h"
#include "archive/space_check.h"
#include "format/crc32.h"
#include "format/distribution_check.h"
#include "format/distribution_names.h"
#include "lzh/lzh_decoder.h"
#include "product/applied_product.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_meter.h"
#include "screens/progress_stage.h"

// What the meter shows as 100 % while volumes are gathered from a setup file without an integrity block:
// the sizes of disks 2 and 3 cannot be known before they are inserted, so the stage counts against the
// bytes a full set of the product's volumes was expected to hold. A smaller set ends short of 100 %, a
// larger one passes it (volumes 2 and 3 then stop redrawing).
constexpr int32_t ExpectedVolumeBytes = 1330000;

// With an integrity block the volumes' sizes are known: the meter ends at 100 % and stays in its frame.
static int32_t GatheringTotal() {
  if (!SetupExtension.HasIntegrity) return ExpectedVolumeBytes;
  int64_t Sum = 0;
  for (int I = 0; I < SetupExtension.Integrity.VolumeCount && I < MaxVolumes; ++I)
    Sum += SetupExtension.Integrity.VolumeSize[I];
  if (Sum <= 0) return ExpectedVolumeBytes;   // nothing to copy, nothing drawn
  return Sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(Sum);
}

// The prompts for volumes 2 and 3; volume 1 is never prompted for.
static const TProductFieldNumber DiskPrompts[MaxVolumes + 1] = {
    TProductFieldNumber(), TProductFieldNumber(), FieldDisk2Prompt, FieldDisk3Prompt};

// Volumes are only read: opening them for writing too would fail on write-protected disks and CD-ROMs.
static HANDLE OpenVolume() {
  return FileOpen(VolumePath(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

uint32_t CopyVolume(HANDLE Volume, HANDLE Staging, int32_t& Copied, TMeterMode Mode, TDigest* Digest) {
  uint8_t Block[TransferBlockSize];
  uint32_t Crc = 0;
  const int32_t Total = GatheringTotal();
  DWORD DrainTick = GetTickCount() - 1;   // no tick of now: the first block drains
  while (!FileAtEnd(Volume) && RunFlag != 0) {
    const uint32_t Count = FileRead(Volume, Block, TransferBlockSize);
    Crc = Crc32(Crc, Block, Count);
    if (Digest) DigestAdd(*Digest, Block, Count);
    FileWriteAll(Staging, Block, Count);
    // Held at the largest count: the volumes of an image near 2^31 - 1 bytes may hold more than that.
    Copied = Count > static_cast<uint32_t>(INT32_MAX - Copied) ? INT32_MAX : Copied + static_cast<int32_t>(Count);
    MeterUpdate(Copied, Total, Mode);
    // The cancel request is handled in here, nested; RunFlag tells the loop.
    PumpMessagesOnTick(DrainTick);
  }
  return Crc;
}

TVouchedVolumes VouchedVolumes = {0, false};

bool EveryVolumeVouched() {
  const TIntegrity& Integrity = SetupExtension.Integrity;
  if (!SetupExtension.HasIntegrity || !Integrity.HasDigests) return false;
  if (Integrity.VolumeCount < 1 || Integrity.VolumeCount > MaxVolumes) return false;
  return !VouchedVolumes.Unchecked && VouchedVolumes.Matched == (1u << Integrity.VolumeCount) - 1;
}

// The volume's bit in TVouchedVolumes; none for a number out of range.
static uint32_t VolumeBit(int Number) { return Number >= 1 && Number <= MaxVolumes ? 1u << (Number - 1) : 0; }

TText AppendVolume(HANDLE Volume, HANDLE Staging, int Number, int32_t& Copied, TMeterMode Mode) {
  const TIntegrity& Integrity = SetupExtension.Integrity;
  VouchedVolumes.Matched &= ~VolumeBit(Number);
  if (!SetupExtension.HasIntegrity || Number > Integrity.VolumeCount) {
    VouchedVolumes.Unchecked = true;
    CopyVolume(Volume, Staging, Copied, Mode);
    return TText();
  }
  const TText& Name = SetupConfig.VolumeName;
  TText Problem = VolumeSizeProblem(ProductText, Name, FileSize(Volume), Integrity.VolumeSize[Number - 1]);
  if (!Problem.empty()) return Problem;
  const uint32_t Start = FilePosition(Staging);
  const int32_t CopiedBefore = Copied;
  TDigest Digest = {0, 0};
  if (Integrity.HasDigests) DigestBegin(Digest);   // before the copy: a system without SHA-256 ends the run
  const uint32_t Crc = CopyVolume(Volume, Staging, Copied, Mode, Integrity.HasDigests ? &Digest : nullptr);
  if (RunFlag == 0) {
    DigestRelease(Digest);
    return TText();   // a part copied: the stage ends and the abort deletes the staging file
  }
  Problem = VolumeCrcProblem(ProductText, Name, Crc, Integrity.VolumeCrc[Number - 1]);
  if (Integrity.HasDigests) {
    uint8_t Value[DigestSize];
    DigestEnd(Digest, Value);
    if (Problem.empty()) Problem = VolumeDigestProblem(ProductText, Name, Value, Integrity.VolumeDigest[Number - 1]);
  }
  if (!Problem.empty()) {
    FileSeek(Staging, static_cast<int32_t>(Start));
    FileTruncate(Staging);
    Copied = CopiedBefore;
  } else if (Integrity.HasDigests) {
    VouchedVolumes.Matched |= VolumeBit(Number);
  }
  return Problem;
}

// Opens the volume in place and appends it; false when it is not this distribution's volume.
static bool TryVolume(HANDLE Staging, int Number, int32_t& Copied) {
  HANDLE Volume = OpenVolume();
  TCloseOnError Closer = {Volume};
  const TText Problem = AppendVolume(Volume, Staging, Number, Copied, DrawOnChangeUpTo100);
  Closer.Dismiss();
  FileClose(Volume);
  return Problem.empty();
}

// Renames VolumeName for disk Number and takes its volume. A file in place is taken without a prompt. A
// missing one, and one that turned out not to be this distribution's (after the wrong-disk box), is asked
// for until it is there or the user gives up. A Cancel only stops the stage when the disk in place is
// still missing or still wrong: the right one may have gone in before the answer.
static void TakeVolume(HWND Dialog, HANDLE Staging, int Number, int32_t& Copied) {
  SelectVolumeName(Number);   // VolumeName keeps it: it names the last volume asked for
  const TText Path = VolumePath();
  bool FoundWrong = false;    // the file in place is the wrong one: ask before trying again
  bool LastTry = false;       // the prompt was cancelled: a wrong file now ends the stage
  while (RunFlag != 0) {
    if (!FoundWrong && FileExists(Path)) {
      if (TryVolume(Staging, Number, Copied)) return;
      if (LastTry) {
        RunFlag = 0;
        return;
      }
      MessageBoxA(Dialog, SetupConfig.WrongDiskText, ProductText(FieldWrongDiskCaption), MB_OK);
      FoundWrong = true;
    }
    const int Answer = MessageBoxA(Dialog, ProductText(DiskPrompts[Number]), SetupConfig.ProductName, MB_OKCANCEL);
    FoundWrong = false;
    LastTry = Answer != IDOK;
    if (FileExists(Path)) continue;
    if (Answer == IDOK) {
      MessageBoxA(Dialog, SetupConfig.WrongDiskText, ProductText(FieldWrongDiskCaption), MB_OK);
    } else {
      RunFlag = 0;
    }
  }
}

// Volume 1 cannot be asked for again: a damaged one ends the run, and the staging file it went into goes.
[[noreturn]] static void RefuseVolume1(HANDLE Volume, HANDLE Staging, const TText& Problem,
                                       const void* Address) {
  CloseHandle(Volume);
  CloseHandle(Staging);
  DeleteFileA(StagingPath().c_str());
  Raise(EDamagedDistribution(Problem, Address));
}

static void GatherVolumes(HWND Dialog) {
  VouchedVolumes = {0, false};
  ReadSetupTrailer();
  CheckDestinationSpace();   // before the staging file: a drive too small ends the run with nothing written
  HANDLE Volume = OpenVolume();
  HANDLE Staging = FileOpen(StagingPath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  int32_t Copied = 0;
  const TText Problem = AppendVolume(Volume, Staging, 1, Copied, DrawOnNewPicture);
  if (!Problem.empty()) RefuseVolume1(Volume, Staging, Problem, __builtin_return_address(0));
  FileClose(Volume);

  // A DiskCount of 0 or below still gathers volume 1; above 3 it gathers three.
  for (int Number = 2; Number <= MaxVolumes; ++Number) {
    if (SetupConfig.DiskCount < Number || RunFlag == 0) {
      break;
    }
    TakeVolume(Dialog, Staging, Number, Copied);
  }
  FileClose(Staging);
}

INT_PTR CALLBACK GatheringDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, GatherVolumes, FieldIProgressText);
}
