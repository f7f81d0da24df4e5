// The stage's work as a whole: decode, final flush, staging file deleted, split; and its two ways of
// failing before anything is decoded.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include "archive/file_directory.h"
#include "archive/unpack_stage.h"
#include "lzh/lzh_decoder.h"
#include "screens/progress_meter.h"
#include "setup/errors.h"
#include "setup/setup_state.h"
#include "unpack_fixture.h"

namespace {

// What the decoder makes of an input that ends at once: every missing byte reads as 0, so an empty
// staging file still decodes to TotalSize bytes, the same ones each time.
TBytes DecodedFromNothing;
void NothingSource(uint8_t*, uint16_t, uint16_t& Done) { Done = 0; }
void CollectSink(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  DecodedFromNothing.insert(DecodedFromNothing.end(), Buffer, Buffer + Count);
  Done = Count;
}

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
  }
  void TearDown() override {
    TearDownMeterCanvas();
    ReleaseFileDirectory();
    RemoveTree(DestDir);
  }
  std::string InDest(const std::string& Name) const { return DestDir + "\\" + Name; }
};

TEST_F(Work, DecodesFlushesDeletesTheStagingFileAndSplits) {
  TotalSize = 5000;
  DecodedFromNothing.clear();
  RunFlag = 1;
  LzhDecode(TotalSize, NothingSource, CollectSink);
  DecodedFromNothing.resize(5000);
  WriteFileBytes(InDest("Glimmeri._CA"), TBytes());
  SetFileDirectory({{"data.bin", 3000, 2000}});

  UnpackWork(nullptr);

  EXPECT_EQ(RunFlag, 1);
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadFileBytes(InDest("Glimmerix.Exe")), TBytes(DecodedFromNothing.begin(), DecodedFromNothing.begin() + 3000));
  EXPECT_EQ(ReadFileBytes(InDest("data.bin")), TBytes(DecodedFromNothing.begin() + 3000, DecodedFromNothing.end()));
  EXPECT_EQ(Unpack.ImageHandle, nullptr);
  EXPECT_EQ(Unpack.StagingHandle, nullptr);
}

TEST_F(Work, AnImageThatCannotBeMadeAbortsAndLeavesTheStagingFile) {
  CreateDirectoryA(InDest("Glimmerix.Exe").c_str(), nullptr);
  WriteFileBytes(InDest("Glimmeri._CA"), Pattern(10, 1));
  SetFileDirectory({{"data.bin", 3000, 2000}});
  UnpackWork(nullptr);
  EXPECT_EQ(RunFlag, 0);
  EXPECT_EQ(ReadFileBytes(InDest("Glimmeri._CA")), Pattern(10, 1));
  EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
}

// This used to decode nothing, split an empty image and report success.
TEST_F(Work, AMissingStagingFileRaisesAndClosesTheImage) {
  SetFileDirectory({{"data.bin", 3000, 2000}});
  try {
    UnpackWork(nullptr);
    ADD_FAILURE() << "the work went on without its staging file";
  } catch (const EInOutError& Error) {
    EXPECT_EQ(Error.Code, ERROR_FILE_NOT_FOUND);
  }
  EXPECT_TRUE(DeleteFileA(InDest("Glimmerix.Exe").c_str())) << "the image is closed on the way out";
  EXPECT_EQ(GetFileAttributesA(InDest("data.bin").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
