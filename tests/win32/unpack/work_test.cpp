// The stage's work as a whole: decode, final flush, staging file deleted, split; its two ways of failing
// before anything is decoded; and the image refused when it cannot be the product's.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include "archive/file_directory.h"
#include "archive/gathering_stage.h"
#include "archive/platform_digest.h"
#include "archive/setup_extension.h"
#include "archive/unpack_stage.h"
#include "crc_forgery.h"
#include "expect_bytes.h"
#include "expect_raises.h"
#include "format/crc32.h"
#include "format/distribution_check.h"
#include "lzh/lzh_decoder.h"
#include "lzh/lzh_encoder.h"
#include "message_window.h"
#include "base/errors.h"
#include "runtime/setup_state.h"
#include "screens/progress_meter.h"
#include "unpack_fixture.h"

namespace {

// A 5000-byte image, 3000 bytes of main program and one 2000-byte file, its CRC-32 (zlib's) and its stream.
const TBytes Image = Pattern(5000, 4);
const uint32_t ImageCrc = 0x19FF5E20;
const TBytes Stream = LzhEncode(Image.data(), Image.size());

// The block of a distribution of the image Bytes: its length, CRC-32 and the system's SHA-256 (held
// against libcrypto's in the archive tests).
TIntegrity IntegrityOf(const TBytes& Bytes) {
  TIntegrity Integrity{};
  Integrity.ImageSize = static_cast<int32_t>(Bytes.size());
  Integrity.ImageCrc = Crc32(0, Bytes.data(), Bytes.size());
  Integrity.VolumeCount = 1;
  Integrity.HasDigests = true;
  TDigest Digest;
  DigestBegin(Digest);
  DigestAdd(Digest, Bytes.data(), static_cast<uint32_t>(Bytes.size()));
  DigestEnd(Digest, Integrity.ImageDigest);
  return Integrity;
}

// Another image of the same length and CRC-32, the change in its last block.
const TBytes ForgedImage = SameCrcForgery(Image, 4500);

class Work : public testing::Test {
 protected:
  std::string DestDir;
  void SetUp() override {
    DestDir = MakeScratchFolder("unpack");
    SetupState.DestDir = DestDir;
    SetupConfig.MainExeName = "Glimmerix.Exe";
    SetupConfig.StagingName = "Glimmeri._CA";
    ResetTransfer();
    SetUpMeterCanvas();
    SetupExtension = TSetupExtension{};
    VouchedVolumes = {0, false};
  }
  void TearDown() override {
    TearDownMeterCanvas();
    ReleaseFileDirectory();
    SetupExtension = TSetupExtension{};
    VouchedVolumes = {0, false};
    RemoveTree(DestDir);
  }
  std::string InDest(const std::string& Name) const { return DestDir + "\\" + Name; }
};

// With and without an integrity block: a sound stream is installed the same way.
TEST_F(Work, DecodesFlushesDeletesTheStagingFileAndSplits) {
  for (bool Block : {false, true}) {
    SCOPED_TRACE(Block ? "with an integrity block" : "without one");
    ResetTransfer();
    SetupExtension.HasIntegrity = Block;
    SetupExtension.Integrity = IntegrityOf(Image);
    TotalSize = 5000;
    WriteFileBytes(InDest("Glimmeri._CA"), Stream);
    SetFileDirectory({{"data.bin", 3000, 2000}});

    UnpackWork(nullptr);

    EXPECT_EQ(RunFlag, 1);
    EXPECT_EQ(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("Glimmerix.Exe")), TBytes(Image.begin(), Image.begin() + 3000)));
    EXPECT_EQ(GetFileAttributesA(InDest("Glimmerix.Ex_").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), TBytes(Image.begin() + 3000, Image.end())));
    EXPECT_EQ(Unpack.ImageCrc, ImageCrc);
    EXPECT_EQ(Unpack.ImageHandle, nullptr);
    EXPECT_EQ(Unpack.StagingHandle, nullptr);
  }
}

// The stage runs the decoder's loop with StagingSource and ImageSink compiled in; any other pair goes
// through LzhDecode. Both ways must take and give the same bytes and stop at the same place, across the
// source's and the sink's 64 KB blocks (the stream is about three of them), also when a Cancel lands in a
// drain.
const TBytes LargeImage = [] {
  TBytes Bytes(300000);
  uint32_t X = 1;
  for (uint8_t& Byte : Bytes) Byte = static_cast<uint8_t>('a' + ((X = X * 1103515245u + 12345u) >> 27));
  return Bytes;
}();
const TBytes LargeStream = LzhEncode(LargeImage.data(), LargeImage.size());

void CalledStagingSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) { StagingSource(Buffer, Count, Done); }

const UINT WM_TEST_CANCEL = WM_APP + 1;
HWND CancelWindow;

LRESULT CALLBACK CancelWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (Msg != WM_TEST_CANCEL) return DefWindowProcA(Window, Msg, wParam, lParam);
  RunFlag = 0;   // what a Cancel answered Yes does inside the pump
  return 0;
}

// At the first block's meter update: a Cancel queued, and the tick moved so that the next byte served drains.
void CancelAfterTheFirstBlock(int32_t, int32_t, bool) {
  if (MeterWatch == nullptr) return;
  MeterWatch = nullptr;
  PostMessageA(CancelWindow, WM_TEST_CANCEL, 0, 0);
  ++TestTick;
}

TEST_F(Work, TheCompiledInSourceAndSinkTakeGiveAndStopAsTheCallbacksDo) {
  CancelWindow = MakeMessageWindow("UnpackWorkCancel", CancelWndProc);
  for (bool Cancelled : {false, true}) {
    TUnpackState Ends[2];
    for (int Called = 0; Called < 2; ++Called) {
      SCOPED_TRACE(std::string(Cancelled ? "cancelled, " : "") + (Called ? "through LzhDecode" : "compiled in"));
      ResetTransfer();
      if (Called) SetupState.ByteSource = CalledStagingSource;
      if (Cancelled) MeterWatch = CancelAfterTheFirstBlock;
      TotalSize = static_cast<int32_t>(LargeImage.size());
      WriteFileBytes(InDest("Glimmeri._CA"), LargeStream);
      SetFileDirectory({{"data.bin", 3000, TotalSize - 3000}});
      UnpackWork(nullptr);
      MeterWatch = nullptr;
      Ends[Called] = Unpack;
      EXPECT_EQ(RunFlag, Cancelled ? 0 : 1);
      if (Cancelled) {
        EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("Glimmerix.Ex_")),
                              TBytes(LargeImage.begin(), LargeImage.begin() + ImageBlockSize)))
            << "the first block and nothing after it, under the work name";
        EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
      } else {
        EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), TBytes(LargeImage.begin() + 3000, LargeImage.end())));
        EXPECT_EQ(Unpack.WrittenTotal, 4 * static_cast<int32_t>(ImageBlockSize));
      }
      DeleteFileA(InDest("Glimmerix.Exe").c_str());
      DeleteFileA(InDest("Glimmerix.Ex_").c_str());
      DeleteFileA(InDest("data.bin").c_str());
    }
    EXPECT_EQ(Ends[0].ReadPos, Ends[1].ReadPos);
    EXPECT_EQ(Ends[0].ReadFill, Ends[1].ReadFill);
    EXPECT_EQ(Ends[0].WritePos, Ends[1].WritePos);
    EXPECT_EQ(Ends[0].ImageBytes, Ends[1].ImageBytes);
    EXPECT_EQ(Ends[0].EmptyCalls, Ends[1].EmptyCalls);
  }
  DestroyWindow(CancelWindow);
}

// Streams that cannot give the product's image: whatever the decoder made of the bytes, nothing is split.
struct TDamage {
  const char* Label;
  size_t StreamCut;        // bytes taken off the stream's end
  int32_t TotalSize;       // the trailer's, with the last entry's size to match
  bool Block;              // an integrity block for the 5000-byte image
  int32_t BlockImageSize;  // what it says of the image, when not 5000
  uint32_t BlockCrcFlip;   // bits flipped in its image CRC
  bool Forged;             // the block describes ForgedImage instead
  int Vouched;             // the gathering found: 0 no volume matched its SHA-256, 1 every one did, 2 every
                           // one did but another volume went in unchecked
  const char* Message;     // the error's, or its beginning followed by "*"
};

const TDamage DamageCases[] = {
    {"StreamLastByteMissing", 1, 5000, false, 0, 0, false, 0,
     "The distribution is damaged: the volumes end before the image's 5000 bytes are unpacked."},
    {"StreamCutShort", 10, 5000, false, 0, 0, false, 0,
     "The distribution is damaged: the volumes end before the image's 5000 bytes are unpacked."},
    {"TotalSizeInflated", 0, 2000000000, false, 0, 0, false, 0,
     "The distribution is damaged: the volumes end before the image's 2000000000 bytes are unpacked."},
    {"ImageCrcWrong", 0, 5000, true, 0, 1, false, 0, "The distribution is damaged: the unpacked image has CRC 0x*"},
    {"ImageSizeWrong", 0, 5000, true, 4999, 0, false, 0,
     "The distribution is damaged: the volumes unpack to 5000 bytes, the image should be 4999."},
    // Volumes that all matched their SHA-256s leave the image's CRC-32 and length to check the decoder.
    {"ImageCrcWrongVolumesVouched", 0, 5000, true, 0, 1, false, 1,
     "The distribution is damaged: the unpacked image has CRC 0x*"},
    {"ImageSizeWrongVolumesVouched", 0, 5000, true, 4999, 0, false, 1,
     "The distribution is damaged: the volumes unpack to 5000 bytes, the image should be 4999."},
    // The same length and CRC-32, other bytes: only the SHA-256 tells, unless every volume vouched for
    // the stream (see VolumesThatAllMatchedVouchForTheImage).
    {"ImageOfTheSameCrcForged", 0, 5000, true, 0, 0, true, 0,
     "The distribution is damaged: the unpacked image is not the one this distribution was made with (its "
     "SHA-256 differs)."},
    {"ImageOfTheSameCrcForgedAVolumeUnchecked", 0, 5000, true, 0, 0, true, 2,
     "The distribution is damaged: the unpacked image is not the one this distribution was made with (its "
     "SHA-256 differs)."},
};

class WorkDamaged : public Work, public testing::WithParamInterface<TDamage> {};

TEST_P(WorkDamaged, RaisesBeforeTheSplitAndLeavesNoImage) {
  const TDamage& Case = GetParam();
  SetupExtension.HasIntegrity = Case.Block;
  SetupExtension.Integrity = IntegrityOf(Case.Forged ? ForgedImage : Image);
  if (Case.BlockImageSize) SetupExtension.Integrity.ImageSize = Case.BlockImageSize;
  SetupExtension.Integrity.ImageCrc ^= Case.BlockCrcFlip;
  VouchedVolumes = {Case.Vouched > 0 ? 1u : 0u, Case.Vouched == 2};
  TotalSize = Case.TotalSize;
  WriteFileBytes(InDest("Glimmeri._CA"), TBytes(Stream.begin(), Stream.end() - Case.StreamCut));
  SetFileDirectory({{"data.bin", 3000, Case.TotalSize - 3000}});
  ExpectRaises<EDamagedDistribution>([] { UnpackWork(nullptr); }, Case.Message);
  EXPECT_EQ(RunFlag, 1) << "RunFlag stays Cancel's";
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmerix.Exe").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmerix.Ex_").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Unpack.ImageHandle, nullptr);
  EXPECT_EQ(Unpack.StagingHandle, nullptr);
  // Stopped a few calls after the stream ran out, not after TotalSize bytes of filler.
  EXPECT_LE(Unpack.EmptyCalls, LzhReadAheadBytes + 1);
  EXPECT_LT(Unpack.WrittenTotal, 2 * 5000);
}

INSTANTIATE_TEST_SUITE_P(Image, WorkDamaged, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<TDamage>& Info) { return Info.param.Label; });

// Nobody cancelled: the run must not end in the aborted message. The box says why; the staging file goes.
// Once every volume matched its SHA-256 the image's is not computed: a block that describes another image
// of the same length and CRC-32 lets this one through, where the volumes' digests would have refused any
// stream but the vendor's.
TEST_F(Work, VolumesThatAllMatchedVouchForTheImage) {
  SetupExtension.HasIntegrity = true;
  SetupExtension.Integrity = IntegrityOf(ForgedImage);
  VouchedVolumes = {1, false};
  TotalSize = 5000;
  WriteFileBytes(InDest("Glimmeri._CA"), Stream);
  SetFileDirectory({{"data.bin", 3000, 2000}});
  UnpackWork(nullptr);
  EXPECT_EQ(Unpack.ImageDigest.Hash, 0u) << "no digest begun";
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), TBytes(Image.begin() + 3000, Image.end())));
}

TEST_F(Work, AnImageThatCannotBeMadeRaisesWhy) {
  CreateDirectoryA(InDest("Glimmerix.Ex_").c_str(), nullptr);
  WriteFileBytes(InDest("Glimmeri._CA"), Pattern(10, 1));
  SetFileDirectory({{"data.bin", 3000, 2000}});
  ExpectRaises<EInOutError>([] { UnpackWork(nullptr); }, "File access denied: *\\Glimmerix.Ex_");
  EXPECT_EQ(RunFlag, 1);
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Unpack.ImageHandle, nullptr);
}

// Without its staging file there is nothing to decode: the work raises rather than split an empty image,
// and the image it began goes with the failure; an earlier install's main program stays.
TEST_F(Work, AMissingStagingFileRaisesAndLeavesNoImage) {
  WriteFileBytes(InDest("Glimmerix.Exe"), Pattern(10, 1));
  SetFileDirectory({{"data.bin", 3000, 2000}});
  ExpectRaises<EInOutError>([] { UnpackWork(nullptr); }, "File not found");
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmerix.Ex_").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("Glimmerix.Exe")), Pattern(10, 1)));
  EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
