// The volume names as the gathering stage asks for them, and the paths of volumes, staging file and image.
#include <gtest/gtest.h>
#include "archive/distribution_paths.h"
#include "runtime/setup_state.h"

namespace {

class DistributionPaths : public testing::Test {
 protected:
  // Copied while the fixture is constructed, before SetUp runs, and put back by TearDown, so a
  // volume name selected in one test does not reach the next. The folders in SetupState are set
  // afresh for each test instead.
  TSetupConfig Saved = SetupConfig;
  void SetUp() override {
    SetupState.SourceDir = "A:\\";
    SetupState.DestDir = "C:\\Program Files\\Glimmerix";
  }
  void TearDown() override { SetupConfig = Saved; }
};

// Each selection must replace the number left by the one before: "Glimmeri.001" becomes
// "Glimmeri.002", not "Glimmeri.001.002".
TEST_F(DistributionPaths, VolumeNameKeepsTheLastVolumeAskedFor) {
  SelectVolumeName(1);
  EXPECT_EQ(SetupConfig.VolumeName, "Glimmeri.001");
  EXPECT_EQ(VolumePath(), "A:\\Glimmeri.001");
  SelectVolumeName(2);
  EXPECT_EQ(SetupConfig.VolumeName, "Glimmeri.002");
  SelectVolumeName(3);
  EXPECT_EQ(SetupConfig.VolumeName, "Glimmeri.003");
  EXPECT_EQ(VolumePath(), "A:\\Glimmeri.003");
}

TEST_F(DistributionPaths, NameWithoutExtensionGetsOne) {
  SetupConfig.VolumeName = "DISK";
  SelectVolumeName(2);
  EXPECT_EQ(SetupConfig.VolumeName, "DISK.002");
}

TEST_F(DistributionPaths, StagingAndImageInTheDestination) {
  EXPECT_EQ(StagingPath(), "C:\\Program Files\\Glimmerix\\Glimmeri._CA");
  EXPECT_EQ(ImagePath(), "C:\\Program Files\\Glimmerix\\Glimmerix.Exe");
  // A destination that already ends in a backslash must not get a second one.
  SetupState.DestDir = "D:\\";
  EXPECT_EQ(ImagePath(), "D:\\Glimmerix.Exe");
}

}  // namespace
