// The path rules every stage builds its paths with: the join, the extension replacement, the folder of
// the running program, the uninstaller's command line and the uninstall entry's other values.
#include <gtest/gtest.h>
#include <cstdint>
#include "base/paths.h"
#include "base/uninstall_command.h"

namespace {

struct TJoinCase {
  const char* Folder;
  const char* Name;
  const char* Expected;
};

const TJoinCase JoinCases[] = {
    {"", "a.txt", "a.txt"},                    // stays relative to the current folder
    {"C:\\", "a.txt", "C:\\a.txt"},
    {"C:\\dir", "a.txt", "C:\\dir\\a.txt"},
    {"C:", "a.txt", "C:\\a.txt"},              // a drive colon gets a backslash like any other character
    {"C:\\dir\\\\", "a.txt", "C:\\dir\\\\a.txt"},
    {"C:\\dir", "\\a.txt", "C:\\dir\\\\a.txt"},
    {"C:/dir", "../a.txt", "C:/dir\\../a.txt"},
};

class PathJoinTest : public testing::TestWithParam<TJoinCase> {};

TEST_P(PathJoinTest, JoinsWithOneBackslashAndNormalisesNothingElse) {
  const TJoinCase& Case = GetParam();
  EXPECT_EQ(PathJoin(Case.Folder, Case.Name), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathJoinTest, testing::ValuesIn(JoinCases));

struct TExtensionCase {
  const char* Name;
  const char* NewExtension;
  const char* Expected;
};

const TExtensionCase ExtensionCases[] = {
    {"Glimmerix.Exe", ".Exe", "Glimmerix.Exe"},      // the product's own name is unchanged
    {"Glimmerix", ".Exe", "Glimmerix.Exe"},          // no extension: appended
    {"Glimmerix.EX_", ".Exe", "Glimmerix.Exe"},
    {"Glimmeri.001", ".002", "Glimmeri.002"},
    {"Glimmeri.002", ".003", "Glimmeri.003"},
    {"a.b.c", ".Exe", "a.b.Exe"},                    // only the last dot counts
    {"C:\\my.dir\\Prog", ".Exe", "C:\\my.dir\\Prog.Exe"},   // a dot before a backslash is no extension
    {"A.B:Prog", ".Exe", "A.B:Prog.Exe"},            // nor before a colon
    {"Prog.", ".Exe", "Prog.Exe"},
};

class ReplaceExtensionTest : public testing::TestWithParam<TExtensionCase> {};

TEST_P(ReplaceExtensionTest, ReplacesFromTheLastDotOfTheName) {
  const TExtensionCase& Case = GetParam();
  EXPECT_EQ(ReplaceExtension(Case.Name, Case.NewExtension), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceExtensionTest, testing::ValuesIn(ExtensionCases));

TEST(FolderOfTest, CutsAfterTheLastBackslashOrColon) {
  EXPECT_EQ(FolderOf("D:\\SETUP.EXE"), "D:\\");
  EXPECT_EQ(FolderOf("C:\\Disks\\One\\SETUP.EXE"), "C:\\Disks\\One\\");
  EXPECT_EQ(FolderOf("E:SETUP.EXE"), "E:");
  EXPECT_EQ(FolderOf("SETUP.EXE"), "");
}

struct TUninstallCase {
  const char* DestDir;
  const char* Expected;
};

const TUninstallCase UninstallCases[] = {
    {"C:\\Apps\\Glimmerix", "C:\\Apps\\Glimmerix\\UnInstal.Exe"},
    {"C:\\Apps\\Glimmerix\\", "C:\\Apps\\Glimmerix\\UnInstal.Exe"},
    {"C:\\", "C:\\UnInstal.Exe"},
    {"C:\\PROGRAM FILES\\GLIMMERIX", "\"C:\\PROGRAM FILES\\GLIMMERIX\\UnInstal.Exe\""},
    {"D:\\My Apps\\", "\"D:\\My Apps\\UnInstal.Exe\""},
};

class UninstallCommandTest : public testing::TestWithParam<TUninstallCase> {};

TEST_P(UninstallCommandTest, QuotesOnlyAPathWithASpace) {
  const TUninstallCase& Case = GetParam();
  EXPECT_EQ(UninstallCommand(Case.DestDir), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallCommandTest, testing::ValuesIn(UninstallCases));

// The uninstall entry's further values: none without a publisher or a version; with either, the main
// program as the icon, the destination as given, and the image's bytes in KB rounded up.
struct TDetailsCase {
  const char* Name;
  const char* Publisher;
  const char* DisplayVersion;
  const char* DestDir;
  int32_t ImageSize;
  bool Present;
  const char* DisplayIcon;
  uint32_t EstimatedSize;
};

const TDetailsCase DetailsCases[] = {
    {"Neither", "", "", "C:\\Apps", 5000, false, "", 0},
    {"PublisherOnly", "Larkspur Works", "", "C:\\Larkspur", 1, true, "C:\\Larkspur\\Larkspur.Exe", 1},
    {"VersionOnly", "", "2.1", "C:\\", 1024, true, "C:\\Larkspur.Exe", 1},
    {"OneByteOverAKilobyte", "L", "1", "D:\\My Apps\\", 1025, true, "D:\\My Apps\\Larkspur.Exe", 2},
    {"LargestImage", "L", "1", "C:\\L", INT32_MAX, true, "C:\\L\\Larkspur.Exe", 2097152},
};

class UninstallDetailsTest : public testing::TestWithParam<TDetailsCase> {};

TEST_P(UninstallDetailsTest, FollowThePublisherAndVersion) {
  const TDetailsCase& Case = GetParam();
  TSetupConfig Config{};
  Config.MainExeName = "Larkspur.Exe";
  Config.Publisher = Case.Publisher;
  Config.DisplayVersion = Case.DisplayVersion;
  const TUninstallDetails Details = UninstallDetails(Config, Case.DestDir, Case.ImageSize);
  EXPECT_EQ(Details.Present, Case.Present);
  if (!Case.Present) return;
  EXPECT_STREQ(Details.Publisher, Case.Publisher);
  EXPECT_STREQ(Details.DisplayVersion, Case.DisplayVersion);
  EXPECT_EQ(Details.DisplayIcon, Case.DisplayIcon);
  EXPECT_EQ(Details.InstallLocation, Case.DestDir);
  EXPECT_EQ(Details.EstimatedSize, Case.EstimatedSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallDetailsTest, testing::ValuesIn(DetailsCases),
                         [](const testing::TestParamInfo<TDetailsCase>& Info) { return Info.param.Name; });

}  // namespace
