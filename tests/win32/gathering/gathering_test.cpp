// The volume gathering stage as the program runs it: the "IProgress" dialog over volumes written into a
// scratch medium, its meter watched update by update, its disk prompts answered by the dialog driver.
// What the meter shows per volume, what the staging file holds and what VolumeName names afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "archive/file_directory.h"
#include "archive/gathering_stage.h"
#include "archive/setup_extension.h"
#include "builders.h"
#include "dialog_driver.h"
#include "expect_bytes.h"
#include "format/crc32.h"
#include "format/trailer_layout.h"
#include "format_tools/trailer_writer.h"
#include "scratch_files.h"
#include "runtime/own_module.h"
#include "runtime/setup_state.h"
#include "screens/progress_meter.h"

namespace {

const int32_t MeterMark = 1330000;   // what the gathering meter shows as 100 %
const char VolumeNames[3][13] = {"Glimmeri.001", "Glimmeri.002", "Glimmeri.003"};

std::string SetupFile;
TText ScratchSetupFile() { return TText(SetupFile); }

struct TUpdate {
  int32_t Done, Total;
  bool Drew;
};
std::vector<TUpdate> Updates;
void Watch(int32_t Done, int32_t Total, bool Drew) { Updates.push_back({Done, Total, Drew}); }

TBytes VolumeBytes(size_t Size, int Number) {
  TBytes Bytes(Size);
  for (size_t I = 0; I < Size; ++I) Bytes[I] = static_cast<uint8_t>(Number * 31 + I * 7 + I / 2048);
  return Bytes;
}

class Gathering : public testing::Test {
 protected:
  std::string Medium, Dest;
  const TSetupConfig Configured = SetupConfig;

  void SetUp() override {
    Medium = MakeScratchFolder("gather-medium");
    Dest = MakeScratchFolder("gather-dest");
    SetupState.SourceDir = Medium + "\\";
    SetupState.DestDir = Dest;
    SetupState.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    SetupState.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    // A setup file of its own: a trailer with one entry, no extension area.
    SetupFile = Medium + "\\SETUP.EXE";
    TBytes File(512, 0xCC);
    const TBytes Trailer = EncodeTrailer(TrailerOf(100, {{10, "ReadMe.Txt", 1, 99}}));
    File.insert(File.end(), Trailer.begin(), Trailer.end());
    WriteFileBytes(SetupFile, File);
    SetupFilePath = ScratchSetupFile;
    ReadSetupExtension();   // as the start-up does: the gathering takes the trailer found there
    MeterWatch = Watch;
    Updates.clear();
    Meter.LastPercent = 0;
  }
  void TearDown() override {
    MeterWatch = nullptr;
    SetupFilePath = OwnModulePath;
    SetupConfig = Configured;
    ReleaseFileDirectory();
    RemoveTree(Medium);
    RemoveTree(Dest);
  }
  // Volumes of the given sizes in the medium; a negative size leaves that volume out.
  TBytes PutVolumes(const std::vector<int>& Sizes) {
    TBytes All;
    for (size_t I = 0; I < Sizes.size(); ++I) {
      if (Sizes[I] < 0) continue;
      const TBytes Bytes = VolumeBytes(static_cast<size_t>(Sizes[I]), static_cast<int>(I + 1));
      WriteFileBytes(Medium + "\\" + VolumeNames[I], Bytes);
      All.insert(All.end(), Bytes.begin(), Bytes.end());
    }
    return All;
  }
  INT_PTR Gather(int DiskCount, std::vector<TStep> Script) {
    SetupConfig.DiskCount = DiskCount;
    return RunDialog("IProgress", GatheringDlgProc, std::move(Script));
  }
  TBytes Staging() const { return ReadFileBytes(Dest + "\\Glimmeri._CA"); }
};

struct TMeterCase {
  const char* Name;
  bool Block;                      // an integrity block that lists the volumes
  int DiskCount;
  std::vector<int> Sizes;          // bytes of volumes 1, 2, 3
  std::vector<int> Updates;        // meter updates during each volume: one per block
  std::vector<int> Draws;          // of which drew, during volumes 2 and 3
  int32_t LastPercent;             // the percentage the meter shows at the end
};

// Volume 1 draws whenever the picture (the split or the percentage) differs from the one on the screen,
// also past 100 %; volumes 2 and 3 only on a new percentage up to 100. The count runs on across the
// volumes; it is measured against the fixed 1,330,000 without a block, against the volumes' sum with one.
const TMeterCase MeterCases[] = {
    // 1,400,000 bytes: 684 blocks, the last at 105 %.
    {"PastTheMarkInVolume1", false, 1, {1400000}, {684}, {0}, 105},
    // Volume 1 ends at 75 %; volume 2 draws 76 % to 100 % and nothing after, though it ends at 105 %.
    {"PastTheMarkInVolume2", false, 2, {1000000, 400000}, {489, 196}, {0, 25}, 100},
    // An empty volume adds nothing and draws nothing; volume 3 goes on from volume 1's 10,000 bytes and
    // draws at 2 % and 3 %.
    {"EmptyVolumeBetween", false, 3, {10000, 0, 30000}, {5, 0, 15}, {0, 0, 2}, 3},
    // With the block the same volume 1 ends at 100 %, inside its frame.
    {"BlockVolume1", true, 1, {1400000}, {684}, {0}, 100},
    // Volume 1 ends at 59 % of 1,700,000; volume 2 draws 60 % to 82 %, volume 3 83 % to 100 %.
    {"BlockThreeVolumes", true, 3, {1000000, 400000, 300000}, {489, 196, 147}, {0, 23, 18}, 100},
};

class GatheringMeter : public Gathering, public testing::WithParamInterface<TMeterCase> {};

TEST_P(GatheringMeter, DrawsPerVolumeAsItsModeSays) {
  const TMeterCase& Case = GetParam();
  const TBytes All = PutVolumes(Case.Sizes);
  int32_t Total = MeterMark;
  if (Case.Block) {
    SetupExtension.HasIntegrity = true;
    SetupExtension.Integrity.VolumeCount = static_cast<int>(Case.Sizes.size());
    Total = 0;
    for (size_t I = 0; I < Case.Sizes.size(); ++I) {
      SetupExtension.Integrity.VolumeSize[I] = static_cast<uint32_t>(Case.Sizes[I]);
      SetupExtension.Integrity.VolumeCrc[I] = Crc32(0, All.data() + Total, static_cast<size_t>(Case.Sizes[I]));
      Total += Case.Sizes[I];
    }
  }
  EXPECT_EQ(Gather(Case.DiskCount, {}), 1);
  EXPECT_TRUE(SameBytes(Staging(), All));

  std::vector<int> UpdatesSeen(Case.Sizes.size()), DrawsSeen(Case.Sizes.size());
  int32_t VolumeEnd = 0;
  size_t Next = 0;
  // Volume 1's picture as a redraw after every block would leave it: each update that changes it draws.
  int32_t ShownSplit = MeterNothingDrawn, ShownPercent = -1;
  for (size_t Volume = 0; Volume < Case.Sizes.size(); ++Volume) {
    VolumeEnd += Case.Sizes[Volume];
    for (; Next < Updates.size() && Updates[Next].Done <= VolumeEnd; ++Next) {
      const TUpdate& U = Updates[Next];
      ++UpdatesSeen[Volume];
      EXPECT_EQ(U.Total, Total);
      if (Volume > 0) {
        DrawsSeen[Volume] += U.Drew;
        continue;
      }
      const int32_t Split = MeterSplitX(U.Done, U.Total, Meter.Left, Meter.Width);
      const int32_t Percent = MeterPercent(U.Done, U.Total);
      EXPECT_EQ(U.Drew, Split != ShownSplit || Percent != ShownPercent) << "after " << U.Done << " bytes";
      ShownSplit = Split;
      ShownPercent = Percent;
    }
  }
  EXPECT_EQ(Next, Updates.size());
  EXPECT_EQ(UpdatesSeen, Case.Updates);
  EXPECT_EQ(std::vector<int>(DrawsSeen.begin() + 1, DrawsSeen.end()),
            std::vector<int>(Case.Draws.begin() + 1, Case.Draws.end()));
  ASSERT_FALSE(Updates.empty());
  EXPECT_EQ(Updates.back().Done, static_cast<int32_t>(All.size()));
  EXPECT_EQ(Meter.LastPercent, Case.LastPercent);
  if (Case.Block) {
    // Inside the frame; volume 1 draws its last block's picture, the bar's very end at 100 %.
    EXPECT_LE(Meter.LastSplitX, Meter.Left + Meter.Width);
    if (Case.Sizes.size() == 1) {
      EXPECT_EQ(Meter.LastSplitX, Meter.Left + Meter.Width);
    }
  }
}

void PrintTo(const TMeterCase& Case, std::ostream* Out) { *Out << Case.Name; }

INSTANTIATE_TEST_SUITE_P(Volumes, GatheringMeter, testing::ValuesIn(MeterCases),
                         [](const testing::TestParamInfo<TMeterCase>& Info) { return std::string(Info.param.Name); });

struct TPromptCase {
  const char* Name;
  int DiskCount;
  std::vector<int> Sizes;   // the missing volume has size -1
  const char* Prompt;
  const char* VolumeName;   // after the stage
};

// Cancel at the prompt with the disk still out ends the stage with 0; VolumeName keeps the name of the
// volume asked for, and the staging file holds the volumes copied before it.
const TPromptCase PromptCases[] = {
    {"Disk2", 2, {5000, -1}, "Please Insert Disk number 2", "Glimmeri.002"},
    {"Disk3", 3, {5000, 3000, -1}, "Please Insert Disk number 3", "Glimmeri.003"},
};

class GatheringPrompt : public Gathering, public testing::WithParamInterface<TPromptCase> {};

TEST_P(GatheringPrompt, CancelKeepsTheNameOfTheVolumeAskedFor) {
  const TPromptCase& Case = GetParam();
  const TBytes Copied = PutVolumes(Case.Sizes);
  EXPECT_EQ(Gather(Case.DiskCount, {Answer("Glimmerix", Case.Prompt, IDCANCEL)}), 0);
  EXPECT_EQ(SetupConfig.VolumeName, Case.VolumeName);
  EXPECT_TRUE(SameBytes(Staging(), Copied));
}

void PrintTo(const TPromptCase& Case, std::ostream* Out) { *Out << Case.Name; }

INSTANTIATE_TEST_SUITE_P(Volumes, GatheringPrompt, testing::ValuesIn(PromptCases),
                         [](const testing::TestParamInfo<TPromptCase>& Info) { return std::string(Info.param.Name); });

// Disk 2 in the drive is not this distribution's volume (one byte changed, or short). The integrity block
// of a two-volume distribution says what volume 2 should be; the script answers the boxes and may put the
// right volume in before a prompt is answered.
const char WrongDisk[] = "This is not the appropriate disk.\r\nPlease insert the correct disk and Press Enter";
const char Disk2[] = "Please Insert Disk number 2";

// What the script does at one point, made for disk 2's path and its right bytes.
struct TDisk2 {
  std::string Path;
  TBytes Right;
};
typedef TStep (*TPlanStep)(const TDisk2& Disk);
TStep WrongOk(const TDisk2&) { return Answer("", WrongDisk, IDOK); }
TStep RightIn(const TDisk2& Disk) {
  return [=] {
    WriteFileBytes(Disk.Path, Disk.Right);
    return true;
  };
}
TStep PromptOk(const TDisk2&) { return Answer("Glimmerix", Disk2, IDOK); }
TStep PromptCancel(const TDisk2&) { return Answer("Glimmerix", Disk2, IDCANCEL); }

struct TWrongDiskCase {
  const char* Name;
  bool Short;                    // else one byte changed
  std::vector<TPlanStep> Plan;   // what the script does, in order
  INT_PTR Result;
};

const TWrongDiskCase WrongDiskCases[] = {
    // The wrong-disk box, the prompt again, the right disk in, OK: the install goes on.
    {"ChangedThenRight", false, {WrongOk, RightIn, PromptOk}, 1},
    {"ShortThenRight", true, {WrongOk, RightIn, PromptOk}, 1},
    // As often as it takes: OK with the wrong disk still in gives the wrong-disk box again.
    {"StillWrongThenRight", false, {WrongOk, PromptOk, WrongOk, RightIn, PromptOk}, 1},
    // Cancel once the right disk is in: it is taken, the install goes on.
    {"RightInThenCancel", true, {WrongOk, RightIn, PromptCancel}, 1},
    // Cancel with the wrong disk still in: the stage ends, without another wrong-disk box.
    {"CancelWithTheWrongDisk", false, {WrongOk, PromptCancel}, 0},
};

class GatheringWrongDisk : public Gathering, public testing::WithParamInterface<TWrongDiskCase> {};

TEST_P(GatheringWrongDisk, IsAskedForAgainLikeAMissingOne) {
  const TWrongDiskCase& Case = GetParam();
  const TBytes Right = PutVolumes({5000, 7000});
  const TBytes Volume1(Right.begin(), Right.begin() + 5000);
  const TBytes Volume2(Right.begin() + 5000, Right.end());
  SetupExtension.HasIntegrity = true;
  SetupExtension.Integrity.VolumeCount = 2;
  SetupExtension.Integrity.VolumeSize[0] = 5000;
  SetupExtension.Integrity.VolumeCrc[0] = Crc32(0, Volume1.data(), Volume1.size());
  SetupExtension.Integrity.VolumeSize[1] = 7000;
  SetupExtension.Integrity.VolumeCrc[1] = Crc32(0, Volume2.data(), Volume2.size());
  TBytes Wrong = Volume2;
  if (Case.Short) Wrong.pop_back();
  else Wrong[3500] ^= 0x40;
  const TDisk2 Disk = {Medium + "\\Glimmeri.002", Volume2};
  WriteFileBytes(Disk.Path, Wrong);

  std::vector<TStep> Script;
  for (TPlanStep Step : Case.Plan) Script.push_back(Step(Disk));
  EXPECT_EQ(Gather(2, Script), Case.Result);
  EXPECT_TRUE(SameBytes(Staging(), Case.Result == 1 ? Right : Volume1)) << "a wrong volume is cut off the staging file";
}

void PrintTo(const TWrongDiskCase& Case, std::ostream* Out) { *Out << Case.Name; }

INSTANTIATE_TEST_SUITE_P(Volume2, GatheringWrongDisk, testing::ValuesIn(WrongDiskCases),
                         [](const testing::TestParamInfo<TWrongDiskCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
