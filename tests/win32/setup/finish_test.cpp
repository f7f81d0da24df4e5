// The completion question and the abort clean-up, run in-process with their real message boxes answered
// by the dialog driver: the exact texts and captions, and which files each abort point removes. The
// launch of the installed program, seen by a marker program standing in for it.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "dialog_driver.h"
#include "scratch_files.h"
#include "runtime/setup_state.h"
#include "setup/setup_sequence.h"

namespace {

const char Folder[] = "C:\\GLXFINISH";

bool Exists(const std::string& Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Touch(const std::string& Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(File);
}

struct TAnswerCase {
  const char* Name;
  int Button;
  bool Yes;
};

const TAnswerCase AnswerCases[] = {{"Yes", IDYES, true}, {"No", IDNO, false}};

class CompletionTest : public testing::TestWithParam<TAnswerCase> {};

TEST_P(CompletionTest, AsksWithTheProductNameAndReportsTheAnswer) {
  bool Said = !GetParam().Yes;
  RunScript({Answer("Glimmerix", "Glimmerix has been successfully installed.\r\n\r\nDo you wish to run Glimmerix?",
                    GetParam().Button)},
            [&] { Said = AskCompletion(); });
  EXPECT_EQ(Said, GetParam().Yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, CompletionTest, testing::ValuesIn(AnswerCases),
                         [](const testing::TestParamInfo<TAnswerCase>& Info) { return std::string(Info.param.Name); });

struct TCleanUpCase {
  int LastStageRun;
  bool StagingDeleted;
  bool ImageDeleted;
};

// The gathering stage (3) begins the staging file, the unpack stage (4) the image under its work name. The
// main program is never deleted: an earlier install's stays, and one the split renamed into place is whole.
const TCleanUpCase CleanUpCases[] = {
    {0, false, false}, {1, false, false}, {2, false, false},
    {3, true, false},  {4, true, true},   {5, true, true},
};

class AbortCleanUpTest : public testing::TestWithParam<TCleanUpCase> {
 protected:
  void SetUp() override {
    CreateDirectoryA(Folder, nullptr);
    SetupState.DestDir = Folder;
    SetupState.BackgroundWnd = nullptr;
    Touch(Staging());
    Touch(Image());
    Touch(Main());
    Touch(Other());
  }
  void TearDown() override {
    for (const std::string& Path : {Staging(), Image(), Main(), Other()}) DeleteFileA(Path.c_str());
    RemoveDirectoryA(Folder);
  }
  static std::string Staging() { return std::string(Folder) + "\\Glimmeri._CA"; }
  static std::string Image() { return std::string(Folder) + "\\Glimmerix.Ex_"; }
  static std::string Main() { return std::string(Folder) + "\\Glimmerix.Exe"; }
  static std::string Other() { return std::string(Folder) + "\\ReadMe.Txt"; }
};

TEST_P(AbortCleanUpTest, RemovesOnlyWhatTheStagesRunSoFarHaveBegun) {
  RunScript({Answer("Glimmerix", "The Installation process has been terminated.", IDOK)},
            [&] { AbortCleanUp(GetParam().LastStageRun); });
  EXPECT_EQ(Exists(Staging()), !GetParam().StagingDeleted);
  EXPECT_EQ(Exists(Image()), !GetParam().ImageDeleted);
  EXPECT_TRUE(Exists(Main()));
  EXPECT_TRUE(Exists(Other()));
}

INSTANTIATE_TEST_SUITE_P(Stages, AbortCleanUpTest, testing::ValuesIn(CleanUpCases),
                         [](const testing::TestParamInfo<TCleanUpCase>& Info) {
                           return "AfterStage" + std::to_string(Info.param.LastStageRun);
                         });

// A folder that carries the staging file's name is not a file and stays.
TEST_F(AbortCleanUpTest, LeavesAFolderOfTheStagingName) {
  DeleteFileA(Staging().c_str());
  CreateDirectoryA(Staging().c_str(), nullptr);
  RunScript({Answer("Glimmerix", "The Installation process has been terminated.", IDOK)}, [] { AbortCleanUp(5); });
  EXPECT_TRUE(Exists(Staging()));
  RemoveDirectoryA(Staging().c_str());
}

std::string Upper(std::string Text) {
  CharUpperBuffA(&Text[0], static_cast<DWORD>(Text.size()));
  return Text;
}

// The process's current folder is somewhere else, as it may be: the program is started in DestDir all
// the same, shown with SW_SHOW.
TEST(Launch, StartsTheInstalledProgramInTheDestinationShown) {
  const std::string Dest = MakeScratchFolder("launch-dest");
  const std::string Elsewhere = MakeScratchFolder("launch-elsewhere");
  ASSERT_TRUE(CopyFileA(WindowsPath(LAUNCH_MARKER).c_str(), (Dest + "\\Glimmerix.Exe").c_str(), FALSE));
  SetCurrentDirectoryA(Elsewhere.c_str());
  SetupState.DestDir = Dest;
  HANDLE Started = CreateEventA(nullptr, TRUE, FALSE, "GlxLaunchMarker");

  LaunchInstalledProgram();
  ASSERT_EQ(WaitForSingleObject(Started, 20000), WAIT_OBJECT_0) << "the marker program did not start";
  const TBytes Marker = ReadFileBytes(Dest + "\\started.txt");
  EXPECT_EQ(Upper(std::string(Marker.begin(), Marker.end())),
            Upper("folder=" + Dest + "\r\nprogram=" + Dest + "\\Glimmerix.Exe\r\nshow=5\r\n"));
  EXPECT_EQ(ReadFileBytes(Elsewhere + "\\started.txt"), TBytes());

  CloseHandle(Started);
  SetCurrentDirectoryA("C:\\");
  RemoveTree(Dest);
  RemoveTree(Elsewhere);
}

}  // namespace
