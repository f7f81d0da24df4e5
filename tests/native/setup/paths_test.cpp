// The path rules every stage builds its paths with: the join, the extension replacement, the folder of
// the running program and the uninstaller's command line.
#include <gtest/gtest.h>
#include "setup/paths.h"
#include "setup/uninstall_command.h"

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

}  // namespace
