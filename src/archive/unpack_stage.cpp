// The unpack stage: the "Progress" dialog decodes the staging file into the image file through a byte
// source and sink over the two transfer buffers, deletes the staging file and splits the image.
#include "archive/unpack_stage.h"

#include <cstring>
#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/gathering_stage.h"
#include "archive/setup_extension.h"
#include "archive/split_image.h"
#include "archive/staged_decode.h"
#include "format/crc32.h"
#include "format/distribution_check.h"
#include "product/applied_product.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_meter.h"
#include "screens/progress_stage.h"

// Written by UnpackWork, StagingSource and ImageSink only.
TUnpackState Unpack = FreshUnpack;

void (*OtherPairDecode)(int32_t ExpectedSize, TByteSource Source, TByteSink Sink) = nullptr;

namespace {

bool IsOpen(HANDLE File) { return File != nullptr && File != INVALID_HANDLE_VALUE; }

// The image goes under its work name, never the main program's: an earlier install's main program stays
// as it was until the split renames the whole new one over it. A work file a killed run left is replaced;
// when that is refused, one that can still be written is written over (the split's cut removes whatever
// it held beyond the new image). When neither works, the last error is the first refusal's: why the file
// could not be made. Shared for deletion only, so that a failure can take it away while it is open.
HANDLE CreateImage(const TText& Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File != INVALID_HANDLE_VALUE) return File;
  const DWORD Refused = GetLastError();
  File = CreateFileA(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) SetLastError(Refused);
  return File;
}

void CloseStageFiles() {
  DigestRelease(Unpack.ImageDigest);
  if (IsOpen(Unpack.StagingHandle)) CloseHandle(Unpack.StagingHandle);
  if (IsOpen(Unpack.ImageHandle)) CloseHandle(Unpack.ImageHandle);
  Unpack.StagingHandle = nullptr;
  Unpack.ImageHandle = nullptr;
}

// Closes the stage's files on the way out of an error, where errors are thrown, unless dismissed.
struct TCloseStageFilesOnError {
  bool Armed;
  ~TCloseStageFilesOnError() {
    if (Armed) CloseStageFiles();
  }
};

// A damaged image is never split: it goes, with the staging file, before the error is raised, so that no
// corrupted product file is left in the destination.
[[noreturn]] void RefuseImage(std::string_view Problem, const void* Address) {
  CloseStageFiles();
  DeleteFileA(StagingPath().c_str());
  DeleteFileA(ImageWorkPath().c_str());
  ReleaseWorkFile(ImageWorkSlot);
  Raise(EDamagedDistribution(Problem, Address));
}

void Decode() {
  Unpack.StagingHandle = FileOpen(StagingPath(), GENERIC_READ, 0, OPEN_EXISTING);
  const bool OwnPair = SetupState.ByteSource == StagingSource && SetupState.ByteSink == ImageSink;
  if (OwnPair || !OtherPairDecode) {
    DecodeStaged(TotalSize);
  } else {
    OtherPairDecode(TotalSize, SetupState.ByteSource, SetupState.ByteSink);
  }
  if (RunFlag != 0) {
    uint16_t Done = 0;
    ImageSink(nullptr, 0, Done);
  }
}

// Moves the unread bytes to the front and fills the rest of the block from the staging file. False at
// the end of the file with nothing left to serve.
bool RefillReadBuffer() {
  uint8_t* Block = SetupState.ReadBuffer;
  int32_t Unread = Unpack.ReadFill - Unpack.ReadPos + 1;
  if (Unread < 0) Unread = 0;
  if (Unread > 0) std::memmove(Block, Block + Unpack.ReadPos - 1, static_cast<size_t>(Unread));
  uint32_t Read = FileRead(Unpack.StagingHandle, Block + Unread, StagingBlockSize - Unread);
  Unpack.ReadFill = Unread + static_cast<int32_t>(Read);
  if (Unpack.ReadFill == 0) return false;   // the next call tries to read again
  Unpack.ReadPos = 1;
  return true;
}

// Every write to the image goes through here, so the CRC covers exactly what the file holds.
void WriteImage(uint32_t Count) {
  Unpack.ImageCrc = Crc32(Unpack.ImageCrc, SetupState.WriteBuffer, Count);
  if (Unpack.ImageDigest.Hash) DigestAdd(Unpack.ImageDigest, SetupState.WriteBuffer, Count);
  Unpack.ImageBytes += Count;
  FileWriteAll(Unpack.ImageHandle, SetupState.WriteBuffer, Count);
}

void FlushImageBlock() {
  uint32_t Buffered = Unpack.WritePos - 1u;
  WriteImage(Buffered);
  Unpack.WrittenTotal += static_cast<int32_t>(Buffered);
  Unpack.WritePos = 1;
  MeterUpdate(Unpack.WrittenTotal, TotalSize, DrawOnChange);
}

// A staging file that ran out several calls ago: the decoder has used bits that are not there, so the
// image cannot come out right. Stopping here spares decoding whatever TotalSize still asks for.
void CountEmptyCall() {
  if (++Unpack.EmptyCalls > LzhReadAheadBytes) RefuseImage(StreamEndedText(ProductText, TotalSize), __builtin_return_address(0));
}

// What is wrong with the image the decode produced: input used past the stream's end, or, with an
// integrity block, another length, CRC or SHA-256 than the distribution was made with.
TText DecodedImageProblem() {
  if (LzhBitsUsedPastEnd(Unpack.EmptyCalls) > 0) return StreamEndedText(ProductText, TotalSize);
  if (!SetupExtension.HasIntegrity) return TText();
  uint8_t Digest[DigestSize] = {};
  if (Unpack.ImageDigest.Hash) DigestEnd(Unpack.ImageDigest, Digest);
  TIntegrity Expected = SetupExtension.Integrity;
  if (EveryVolumeVouched()) Expected.HasDigests = false;   // the image's SHA-256 was not computed
  return ImageIntegrityProblem(ProductText, Unpack.ImageBytes, Unpack.ImageCrc, Digest, Expected);
}

}  // namespace

INT_PTR CALLBACK ProgressDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, UnpackWork, FieldProgressText);
}

void UnpackWork(HWND) {
  Unpack = FreshUnpack;
  // Before the image exists: a system without SHA-256 ends the run with nothing of the product written.
  // Volumes that all matched their SHA-256s vouch for the image; else it is digested as it is written.
  if (SetupExtension.HasIntegrity && SetupExtension.Integrity.HasDigests && !EveryVolumeVouched())
    DigestBegin(Unpack.ImageDigest);
  Unpack.ImageHandle = CreateImage(ImageWorkPath());
  if (!IsOpen(Unpack.ImageHandle)) {
    // Nobody cancelled: the box says why, and the staging file goes first, as the abort would have removed it.
    const DWORD Refused = GetLastError();
    DigestRelease(Unpack.ImageDigest);
    Unpack.ImageHandle = nullptr;
    DeleteFileA(StagingPath().c_str());
    SetLastError(Refused);
    RaiseLastFileError(ImageWorkPath(), __builtin_return_address(0));
  }
  HoldWorkFile(ImageWorkSlot, ImageWorkPath());   // until the split renames it, or the abort clean-up takes it
  TCloseStageFilesOnError Closer = {true};
  Decode();
  Closer.Armed = false;
  // Also after a cancel: the staging file has served its purpose either way.
  FileClose(Unpack.StagingHandle);
  Unpack.StagingHandle = nullptr;
  DeleteFileA(StagingPath().c_str());   // its result is not looked at: the abort clean-up deletes it too
  FileClose(Unpack.ImageHandle);
  Unpack.ImageHandle = nullptr;
  if (RunFlag == 0) {
    DigestRelease(Unpack.ImageDigest);
    ReleaseWorkFile(ImageWorkSlot);
    return;
  }
  const TText Problem = DecodedImageProblem();
  if (!Problem.empty()) RefuseImage(Problem, __builtin_return_address(0));
  SplitImage();
}

void StagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  // A caller's every call through LzhDecode: one byte, and one left in the block.
  if (Count == 1 && Unpack.ReadPos <= Unpack.ReadFill && RunFlag != 0) {
    *Buffer = SetupState.ReadBuffer[Unpack.ReadPos - 1];
    ++Unpack.ReadPos;
    Done = 1;
    StagingDrainOnTick();
    return;
  }
  if (RunFlag == 0) {
    Done = 0;
    return;
  }
  if (Unpack.ReadFill - Unpack.ReadPos + 1 < Count && !RefillReadBuffer()) {
    Done = 0;
    CountEmptyCall();
    StagingDrainOnTick();   // at the end of the file as well: the decoder may go on asking
    return;
  }
  const uint8_t* Next = SetupState.ReadBuffer + Unpack.ReadPos - 1;
  int32_t Valid = Unpack.ReadFill - Unpack.ReadPos + 1;
  uint16_t Served = Count <= Valid ? Count : static_cast<uint16_t>(Valid);
  if (Served == 1) {
    *Buffer = *Next;   // the decoder's only request
  } else {
    std::memcpy(Buffer, Next, Served);
  }
  Unpack.ReadPos += Served;
  Done = Served;
  StagingDrainOnTick();
}

void ImageSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  // A caller's every call through LzhDecode: one byte, and room for it in the block.
  if (Count == 1 && Unpack.WritePos <= ImageBlockSize && RunFlag != 0) {
    SetupState.WriteBuffer[Unpack.WritePos - 1] = *Buffer;
    ++Unpack.WritePos;
    Done = 1;
    return;
  }
  if (RunFlag == 0) {
    Done = 0;
    return;
  }
  if (Count == 0) {
    // The final flush: WrittenTotal and the meter stay as the last full block left them.
    WriteImage(Unpack.WritePos - 1u);
    return;
  }
  // Lazy: a full block is written only when the next byte arrives, so the final flush is never empty
  // for a non-empty image.
  if (Unpack.WritePos + Count > ImageBlockSize + 1) FlushImageBlock();
  uint8_t* Free = SetupState.WriteBuffer + Unpack.WritePos - 1;
  if (Count == 1) {
    *Free = *Buffer;
  } else {
    std::memcpy(Free, Buffer, Count);
  }
  Unpack.WritePos += Count;
  Done = Count;
}
