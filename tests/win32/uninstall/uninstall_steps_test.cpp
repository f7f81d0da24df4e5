// The uninstaller's file step over a scratch destination: a file as shipped goes, a changed one stays and
// is named, a file it cannot remove (held open by another) is reported and the rest goes on, and never
// said removed; looking first counts and touches nothing. And the running main program is told by its
// path.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "archive/platform_digest.h"
#include "format_tools/uninstall_block_writer.h"
#include "scratch_files.h"
#include "base/setup_config.h"
#include "uninstall/uninstall_state.h"
#include "uninstall/uninstall_steps.h"

namespace {

// Sets up a scratch folder whose files partly differ from an encoded list of shipped sizes and
// digests, then runs the uninstaller's steps over it. The fixture decodes that list into the
// global UninstallState, which the steps read and in which they leave their report, so a test
// checks both the disk and the Removed, Kept and Failed lists. The counting pass has to come
// before the removal, which changes the very files it counts. The last test needs no fixture and
// puts only a program's path and name into the global settings.
TShippedFile Shipped(const std::string& Name, const std::string& Bytes) {
  TShippedFile File{Name, static_cast<uint32_t>(Bytes.size()), {}};
  TDigest Digest{};
  DigestBegin(Digest);
  DigestAdd(Digest, reinterpret_cast<const uint8_t*>(Bytes.data()), static_cast<uint32_t>(Bytes.size()));
  DigestEnd(Digest, File.Digest);
  return File;
}

bool Exists(const std::string& Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Listed(const TReportList& List) { return std::string(List.Chars, List.Length); }

class UninstallFiles : public testing::Test {
 protected:
  std::string Folder;
  std::vector<uint8_t> List;

  void Put(const std::string& Name, const std::string& Bytes) {
    ASSERT_TRUE(WriteFileBytes(Folder + "\\" + Name, TBytes(Bytes.begin(), Bytes.end())));
  }

  void SetUp() override {
    Folder = MakeScratchFolder("uninstall");
    // Gone.Txt is listed but never put on the disk, and it shows up in none of the expected
    // reports: a missing file is neither removed, kept nor failed.
    List = EncodeUninstallList({Shipped("Lark.Dat", "data as shipped"), Shipped("Held.Dat", "held open"),
                                Shipped("Lark.Lib", "library as shipped"), Shipped("Gone.Txt", "never installed")});
    Put("Lark.Dat", "data as shipped");
    Put("Held.Dat", "held open");
    Put("Lark.Lib", "library the user added to");
    Put("Mine.Txt", "the user's own");
    TUninstallState& State = UninstallState;
    State.Folder = TText(Folder + "\\");
    State.Self = TText(Folder + "\\UnInstal.Exe");
    State.WindowsDir = TText(Folder + "\\windows");
    ASSERT_EQ(DecodeUninstallList(List.data(), List.size(), State.List), "");
    // The state is global and outlives a test, so entries of an earlier run would otherwise add to
    // these counts.
    ClearReport(State.Report);
  }
  void TearDown() override { RemoveTree(Folder); }
};

TEST_F(UninstallFiles, RemovesWhatIsAsShippedKeepsWhatChangedAndReportsWhatItCouldNotRemove) {
  // Lark.Lib is 25 bytes on the disk against 18 in the list, and Gone.Txt is absent, which leaves
  // two of the four entries.
  EXPECT_EQ(RemoveShippedFiles(LookOnly), 2) << "the data file and the held one are as shipped";
  EXPECT_TRUE(Exists(Folder + "\\Lark.Dat")) << "looking touches nothing";
  EXPECT_EQ(UninstallState.Report.Removed.Count + UninstallState.Report.Kept.Count, 0);

  // Another program holds the file open without sharing its deletion.
  HANDLE Held = CreateFileA((Folder + "\\Held.Dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  // Without a valid handle nothing would hold the file, and its removal would simply succeed.
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  RemoveShippedFiles(RemoveNow);
  CloseHandle(Held);
  // Runs after the removal, so Mine.Txt follows Lark.Lib in Kept. Held.Dat is still there too, but
  // it is in the list and so is not named as added.
  NoteAddedFiles();

  EXPECT_FALSE(Exists(Folder + "\\Lark.Dat"));
  EXPECT_TRUE(Exists(Folder + "\\Held.Dat"));
  EXPECT_TRUE(Exists(Folder + "\\Lark.Lib"));
  EXPECT_TRUE(Exists(Folder + "\\Mine.Txt"));
  const TUninstallReport& Report = UninstallState.Report;
  EXPECT_EQ(Listed(Report.Removed), "  Lark.Dat\r\n") << "never the file it could not remove";
  EXPECT_EQ(Listed(Report.Kept), "  Lark.Lib (changed since it was installed)\r\n"
                                 "  Mine.Txt (not installed by the setup program)\r\n");
  EXPECT_EQ(Report.Failed.Count, 1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the reason after the colon open.
  EXPECT_EQ(Listed(Report.Failed).rfind("  Held.Dat: ", 0), 0u) << Listed(Report.Failed);
}

TEST(UninstallRunning, TellsTheMainProgramOfItsFolderByItsPath) {
  char Self[MAX_PATH] = "";
  ASSERT_GT(GetModuleFileNameA(nullptr, Self, MAX_PATH), 0u);
  const std::string Path = Self;
  SetupConfig.MainExeName = TText(Path.substr(Path.rfind('\\') + 1));
  UninstallState.MainExe = TText(Path);
  EXPECT_TRUE(MainProgramRunning()) << "this test's own program runs";
  // Only the folder differs from the path above, so a comparison by file name alone would fail
  // here.
  UninstallState.MainExe = TText("C:\\Elsewhere\\" + Path.substr(Path.rfind('\\') + 1));
  EXPECT_FALSE(MainProgramRunning()) << "a program of that name in another folder is another product's";
}

}  // namespace
