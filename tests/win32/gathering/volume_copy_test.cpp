// The gathering stage's copy loop on Wine: the CRC computed as the blocks pass, and a volume held against
// the integrity block: a wrong length copies nothing, a wrong CRC or SHA-256 is cut off the staging file
// again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <random>
#include <string>
#include "archive/gathering_stage.h"
#include "archive/platform_digest.h"
#include "archive/setup_extension.h"
#include "crc_forgery.h"
#include "expect_bytes.h"
#include "expect_raises.h"
#include "format/crc32.h"
#include "lzh/lzh_decoder.h"
#include "message_window.h"
#include "scratch_files.h"
#include "base/setup_config.h"
#include "screens/progress_meter.h"

namespace {

TBytes Noise(size_t Size, uint32_t Seed) {
  std::mt19937 Random(Seed);
  TBytes Bytes(Size);
  for (uint8_t& Byte : Bytes) Byte = static_cast<uint8_t>(Random());
  return Bytes;
}

uint32_t CrcOf(const TBytes& Bytes) { return Crc32(0, Bytes.data(), Bytes.size()); }

// The system's SHA-256 of Bytes (held against libcrypto's in the archive tests).
void DigestOf(const TBytes& Bytes, uint8_t (&Value)[DigestSize]) {
  TDigest Digest;
  DigestBegin(Digest);
  DigestAdd(Digest, Bytes.data(), static_cast<uint32_t>(Bytes.size()));
  DigestEnd(Digest, Value);
}

class VolumeCopy : public testing::Test {
 protected:
  std::string Folder;
  HANDLE Staging = INVALID_HANDLE_VALUE;
  const TSetupConfig Configured = SetupConfig;
  void SetUp() override {
    Folder = MakeScratchFolder("gathering");
    SetupExtension = TSetupExtension{};
    SetupConfig.VolumeName = "Glimmeri.002";
    Meter.DC = CreateCompatibleDC(nullptr);   // the meter draws into nothing visible
    Meter.LastPercent = -1;
    RunFlag = 1;
  }
  void TearDown() override {
    if (Staging != INVALID_HANDLE_VALUE) CloseHandle(Staging);
    DeleteDC(Meter.DC);
    Meter.DC = nullptr;
    SetupExtension = TSetupExtension{};
    SetupConfig = Configured;
    RemoveTree(Folder);
  }
  // The staging file, holding Before already (the volumes gathered so far).
  void OpenStaging(const TBytes& Before) {
    WriteFileBytes(Folder + "\\staging", Before);
    Staging = CreateFileA((Folder + "\\staging").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    SetFilePointer(Staging, 0, nullptr, FILE_END);
  }
  HANDLE OpenVolume(const TBytes& Bytes) {
    WriteFileBytes(Folder + "\\volume", Bytes);
    return CreateFileA((Folder + "\\volume").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  TBytes StagingBytes() {
    FlushFileBuffers(Staging);
    return ReadFileBytes(Folder + "\\staging");
  }
};

// The CRCs are zlib's of the same noise (0: Crc32's of the whole volume in one piece); with a digest, the
// SHA-256 is the system's of the whole volume too.
TEST_F(VolumeCopy, CopyLoopComputesTheCrcBlockByBlock) {
  const struct {
    size_t Size;
    uint32_t Crc;
  } Volumes[] = {{0, 0x00000000},    {1, 0x0A0FC457}, {2048, 0x591C0258},
                 {2049, 0xACA5C5E5}, {7000, 0xB118B914}, {300000, 0}};
  for (const auto& [Size, Crc] : Volumes) {
    for (bool Digested : {false, true}) {
      SCOPED_TRACE(std::to_string(Size) + (Digested ? " digested" : ""));
      const TBytes Volume = Noise(Size, static_cast<uint32_t>(Size) + 1);
      OpenStaging(TBytes(3, 0xEE));
      HANDLE File = OpenVolume(Volume);
      int32_t Copied = 3;
      TDigest Digest = {0, 0};
      if (Digested) DigestBegin(Digest);
      EXPECT_EQ(CopyVolume(File, Staging, Copied, DrawAlways, Digested ? &Digest : nullptr),
                Crc != 0 ? Crc : Crc32(0, Volume.data(), Volume.size()));
      CloseHandle(File);
      if (Digested) {
        uint8_t Value[DigestSize], Expected[DigestSize];
        DigestEnd(Digest, Value);
        DigestOf(Volume, Expected);
        EXPECT_EQ(std::memcmp(Value, Expected, DigestSize), 0) << "the SHA-256 of every byte copied";
      }
      EXPECT_EQ(Copied, static_cast<int32_t>(3 + Size));
      TBytes Expected(3, 0xEE);
      Expected.insert(Expected.end(), Volume.begin(), Volume.end());
      EXPECT_TRUE(SameBytes(StagingBytes(), Expected));
      CloseHandle(Staging);
      Staging = INVALID_HANDLE_VALUE;
    }
  }
}

// Volume 2 of a distribution whose block says 5000 bytes with the CRC (and, with Digests, the SHA-256)
// of Right.
struct TVolumeCase {
  const char* Label;
  bool Block;
  bool Digests;
  int Change;   // 0 the right bytes, 1 one byte flipped, 2 one byte short, 3 forged with Right's CRC
  const char* Problem;
};

const char* const ForgedText =
    "The distribution is damaged: Glimmeri.002 is not the volume this distribution was made with (its SHA-256 "
    "differs).";

const TVolumeCase VolumeCases[] = {
    {"RightVolume", true, true, 0, ""},
    {"FlippedByte", true, true, 1, "The distribution is damaged: Glimmeri.002 has CRC 0x*"},
    {"ShortVolume", true, true, 2, "The distribution is damaged: Glimmeri.002 is 4999 bytes, it should be 5000."},
    {"ForgedWithTheRightCrc", true, true, 3, ForgedText},
    {"RightVolumeOlderBlock", true, false, 0, ""},
    {"FlippedByteOlderBlock", true, false, 1, "The distribution is damaged: Glimmeri.002 has CRC 0x*"},
    // What a block of CRCs alone cannot tell: the reason the block carries digests.
    {"ForgedWithTheRightCrcOlderBlock", true, false, 3, ""},
    {"FlippedByteWithoutBlock", false, false, 1, ""},
    {"ShortVolumeWithoutBlock", false, false, 2, ""},
};

class VolumeCheck : public VolumeCopy, public testing::WithParamInterface<TVolumeCase> {};

TEST_P(VolumeCheck, IsHeldAgainstTheBlock) {
  const TVolumeCase& Case = GetParam();
  const TBytes Right = Noise(5000, 77);
  TBytes Volume = Right;
  if (Case.Change == 1) Volume[2500] ^= 0x10;
  if (Case.Change == 2) Volume.pop_back();
  if (Case.Change == 3) Volume = SameCrcForgery(Right, 4100);   // in the third block of the copy
  SetupExtension.HasIntegrity = Case.Block;
  SetupExtension.Integrity.VolumeCount = 3;
  SetupExtension.Integrity.VolumeSize[1] = 5000;
  SetupExtension.Integrity.VolumeCrc[1] = CrcOf(Right);
  SetupExtension.Integrity.HasDigests = Case.Digests;
  DigestOf(Right, SetupExtension.Integrity.VolumeDigest[1]);
  const TBytes Before = Noise(3000, 5);   // volume 1, gathered already
  OpenStaging(Before);
  HANDLE File = OpenVolume(Volume);
  int32_t Copied = 3000;

  VouchedVolumes = {2, false};   // volume 2 matched in an earlier try: this one decides again
  const std::string Problem = AppendVolume(File, Staging, 2, Copied, DrawOnChangeUpTo100).c_str();
  CloseHandle(File);

  EXPECT_PRED2(MessageMatches, Problem, std::string(Case.Problem));
  TBytes Joined = Before;
  if (Problem.empty()) Joined.insert(Joined.end(), Volume.begin(), Volume.end());
  EXPECT_TRUE(SameBytes(StagingBytes(), Joined)) << "a wrong volume leaves the staging file as it was before it";
  EXPECT_EQ(Copied, static_cast<int32_t>(Joined.size()));
  EXPECT_EQ(SetFilePointer(Staging, 0, nullptr, FILE_CURRENT), Joined.size()) << "the next volume goes on here";
  EXPECT_EQ(VouchedVolumes.Matched, Problem.empty() && Case.Block && Case.Digests ? 2u : 0u)
      << "only a volume whose SHA-256 matched vouches for its bytes";
  EXPECT_EQ(VouchedVolumes.Unchecked, !Case.Block);
}

INSTANTIATE_TEST_SUITE_P(Volume2, VolumeCheck, testing::ValuesIn(VolumeCases),
                         [](const testing::TestParamInfo<TVolumeCase>& Info) { return Info.param.Label; });

// A cancel during the copy is not a wrong disk: the part copied stays for the abort to delete.
const UINT WM_TEST_CANCEL = WM_APP + 2;
LRESULT CALLBACK CancelWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (Msg == WM_TEST_CANCEL) {
    RunFlag = 0;
    return 0;
  }
  return DefWindowProcA(Window, Msg, wParam, lParam);
}

TEST_F(VolumeCopy, CancelDuringACheckedCopyIsNoWrongDisk) {
  HWND Window = MakeMessageWindow("GatheringCancelTest", CancelWndProc);
  const TBytes Volume = Noise(6000, 3);
  SetupExtension.HasIntegrity = true;
  SetupExtension.Integrity.VolumeCount = 2;
  SetupExtension.Integrity.VolumeSize[1] = 6000;
  SetupExtension.Integrity.VolumeCrc[1] = CrcOf(Volume);
  OpenStaging(TBytes());
  HANDLE File = OpenVolume(Volume);
  int32_t Copied = 0;
  PostMessageA(Window, WM_TEST_CANCEL, 0, 0);   // taken by the pump after the first block
  EXPECT_EQ(AppendVolume(File, Staging, 2, Copied, DrawOnChangeUpTo100), "");
  CloseHandle(File);
  EXPECT_EQ(RunFlag, 0);
  EXPECT_TRUE(SameBytes(StagingBytes(), TBytes(Volume.begin(), Volume.begin() + 2048)));
  DestroyWindow(Window);
}

}  // namespace
