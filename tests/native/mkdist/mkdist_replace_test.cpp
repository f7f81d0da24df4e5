// mkdist's replace of a distribution, all or nothing: a failure injected at every move leaves the earlier
// distribution whole, a refusal found beforehand moves nothing, and SIGINT or SIGTERM at any point leave no
// temporary folder behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "mkdist_files.h"
#include "mkdist_replace.h"
#include "mkdist_run.h"

namespace fs = std::filesystem;

namespace {

// What a folder holds: each file's bytes, a folder as "<folder>".
using TListing = std::map<std::string, std::string>;

TListing ListFolder(const fs::path& Folder) {
  TListing Listing;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
    std::string Name = Entry.path().filename().string();
    if (Entry.is_directory()) {
      Listing[Name] = "<folder>";
      continue;
    }
    Listing[Name] = ReadText(Entry.path());
  }
  return Listing;
}

const std::vector<std::string> NewNames = {"SETUP.EXE", "Glimmeri.001", "Glimmeri.002"};
const std::vector<std::string> StaleNames = {"Glimmeri.003"};

// An earlier build of three volumes in DIR.
const TListing Earlier = {{"SETUP.EXE", "old setup"},
                          {"Glimmeri.001", "old 1"},
                          {"Glimmeri.002", "old 2"},
                          {"Glimmeri.003", "old 3"},
                          {"ReadMe.Txt", "the vendor's own file"}};

// The rename every move goes through: the FailAt-th call fails (0: none), the SignalAt-th raises
// SIGTERM first, and every call after the failure fails too when FailUndo is set.
struct TRenamePlan {
  int Calls;
  int FailAt;
  bool FailUndo;
  int SignalAt;
};
TRenamePlan Plan;

int PlannedRename(const char* From, const char* To) {
  ++Plan.Calls;
  if (Plan.SignalAt == Plan.Calls) raise(SIGTERM);
  bool Failing = Plan.FailAt != 0 && (Plan.Calls == Plan.FailAt || (Plan.FailUndo && Plan.Calls > Plan.FailAt));
  if (Failing) {
    errno = EIO;
    return -1;
  }
  return std::rename(From, To);
}

class MkdistReplace : public testing::Test {
 protected:
  fs::path Root, Out;

  void SetUp() override {
    Root = TestFolder("mkdist-replace");
    Out = Root / "dist";
    Plan = {0, 0, false, 0};
  }
  void TearDown() override { fs::remove_all(Root); }

  void WriteEarlier() {
    fs::create_directories(Out);
    for (const auto& [Name, Text] : Earlier) WriteText(Out / Name, Text);
  }
  // The new build in the temporary folder, as mkdist build leaves it before the moves.
  void WriteNew(TStaging& Staging) {
    MakeStaging(Staging, Out.string());
    for (const std::string& Name : NewNames) WriteText(Staging.Folder / Name, "new " + Name);
  }
  // Runs the replace with the plan; returns the refusal's text, or empty.
  std::string Replace() {
    TStaging Staging;
    WriteNew(Staging);
    try {
      ReplaceDistribution(Staging, NewNames, StaleNames, PlannedRename);
    } catch (const TToolError& Error) {
      return Error.Message;
    }
    return "";
  }
  static TListing NewDistribution() {
    TListing Listing;
    for (const std::string& Name : NewNames) Listing[Name] = "new " + Name;
    Listing["ReadMe.Txt"] = "the vendor's own file";
    return Listing;
  }
};

TEST_F(MkdistReplace, ReplacesTheFilesAndRemovesTheStaleVolume) {
  WriteEarlier();
  std::vector<std::string> Removed;
  {
    TStaging Staging;
    WriteNew(Staging);
    Removed = ReplaceDistribution(Staging, NewNames, StaleNames, PlannedRename);
  }
  EXPECT_EQ(Removed, StaleNames);
  EXPECT_EQ(ListFolder(Out), NewDistribution()) << "and no temporary folder";
}

// Seven moves: four earlier files aside, three new ones in. A failure at any of them puts everything back.
class MkdistReplaceFailing : public MkdistReplace, public testing::WithParamInterface<int> {};

TEST_P(MkdistReplaceFailing, LeavesTheEarlierDistributionWhole) {
  WriteEarlier();
  Plan.FailAt = GetParam();
  std::string Refusal = Replace();
  EXPECT_NE(Refusal.find(": cannot be replaced: Input/output error; the earlier distribution is as it was"),
            std::string::npos)
      << Refusal;
  EXPECT_EQ(Plan.Calls, 2 * GetParam() - 1) << "each move done is moved back";
  EXPECT_EQ(ListFolder(Out), Earlier);
}

INSTANTIATE_TEST_SUITE_P(AtEachMove, MkdistReplaceFailing, testing::Range(1, 8));

TEST_F(MkdistReplace, EarlierFilesThatCannotBePutBackAreKept) {
  WriteEarlier();
  Plan.FailAt = 6;   // the second new file; the moves back fail too
  Plan.FailUndo = true;
  std::string Refusal = Replace();
  EXPECT_NE(Refusal.find("could not put back"), std::string::npos) << Refusal;
  // The four earlier files are still in the temporary folder, which stays for the vendor.
  TListing Left = ListFolder(Out);
  ASSERT_EQ(Left.size(), 3u) << "SETUP.EXE (new), ReadMe.Txt and the temporary folder";
  fs::path Kept;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Out))
    if (Entry.is_directory()) Kept = Entry.path();
  ASSERT_FALSE(Kept.empty());
  EXPECT_EQ(ListFolder(Kept).size(), 6u) << "four earlier files and two new ones";
  EXPECT_NE(Refusal.find(Kept.string()), std::string::npos) << Refusal;
}

struct TInTheWay {
  const char* Label;
  const char* Name;
  const char* Message;
};

const TInTheWay InTheWay[] = {
    {"FolderForAVolume", "Glimmeri.002", "dist/Glimmeri.002: is a folder; nothing was replaced"},
    {"FolderForTheStaleVolume", "Glimmeri.003", "dist/Glimmeri.003: is a folder; nothing was replaced"},
    {"FolderForSetup", "SETUP.EXE", "dist/SETUP.EXE: is a folder; nothing was replaced"},
};

class MkdistReplaceRefusal : public MkdistReplace, public testing::WithParamInterface<TInTheWay> {};

TEST_P(MkdistReplaceRefusal, MovesNothing) {
  WriteEarlier();
  fs::remove(Out / GetParam().Name);
  fs::create_directory(Out / GetParam().Name);
  TListing Before = ListFolder(Out);
  std::string Refusal = Replace();
  EXPECT_NE(Refusal.find(GetParam().Message), std::string::npos) << Refusal;
  EXPECT_EQ(Plan.Calls, 0);
  EXPECT_EQ(ListFolder(Out), Before);
}

INSTANTIATE_TEST_SUITE_P(Replace, MkdistReplaceRefusal, testing::ValuesIn(InTheWay),
                         [](const testing::TestParamInfo<TInTheWay>& Info) { return Info.param.Label; });

bool SetImmutable(const fs::path& Path, bool Set) {
  int File = open(Path.c_str(), O_RDONLY);
  if (File < 0) return false;
  int Flags = 0;
  bool Done = ioctl(File, FS_IOC_GETFLAGS, &Flags) == 0;
  Flags = Set ? (Flags | FS_IMMUTABLE_FL) : (Flags & ~FS_IMMUTABLE_FL);
  Done = Done && ioctl(File, FS_IOC_SETFLAGS, &Flags) == 0;
  close(File);
  return Done;
}

// A file nobody may change: read-only for users, immutable for root (which ignores the permission).
bool MakeUnchangeable(const fs::path& Path, bool Set) {
  if (!Set && geteuid() == 0) SetImmutable(Path, false);
  fs::permissions(Path, Set ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
  return !Set || geteuid() != 0 || SetImmutable(Path, true);
}

TEST_F(MkdistReplace, AnUnchangeableVolumeMovesNothing) {
  WriteEarlier();
  if (!MakeUnchangeable(Out / "Glimmeri.003", true)) GTEST_SKIP() << "no immutable files on this file system";
  std::string Refusal = Replace();
  MakeUnchangeable(Out / "Glimmeri.003", false);
  EXPECT_NE(Refusal.find("dist/Glimmeri.003: cannot be replaced: "), std::string::npos) << Refusal;
  EXPECT_NE(Refusal.find("; nothing was replaced"), std::string::npos) << Refusal;
  EXPECT_EQ(Plan.Calls, 0);
  EXPECT_EQ(ListFolder(Out), Earlier);
}

// Runs Child in a process of its own and returns the signal that ended it (0 for a normal end).
int EndingSignal(const std::function<void()>& Child) {
  pid_t Pid = fork();
  if (Pid == 0) {
    Child();
    _exit(0);
  }
  int Status = 0;
  waitpid(Pid, &Status, 0);
  return WIFSIGNALED(Status) ? WTERMSIG(Status) : 0;
}

struct TSignalCase {
  const char* Label;
  bool EarlierThere;   // DIR holds an earlier distribution (else the run makes DIR)
  int Signal;
  int SignalAtMove;    // 0: the signal comes while the new files are written
};

const TSignalCase SignalCases[] = {
    {"TermWhileWritingIntoANewFolder", false, SIGTERM, 0},
    {"IntWhileWritingOverAnEarlierBuild", true, SIGINT, 0},
    {"TermWhileMoving", true, SIGTERM, 3},
    {"HangUpWhileWritingOverAnEarlierBuild", true, SIGHUP, 0},
};

class MkdistReplaceSignal : public MkdistReplace, public testing::WithParamInterface<TSignalCase> {};

TEST_P(MkdistReplaceSignal, LeavesNoTemporaryFolder) {
  const TSignalCase& Case = GetParam();
  if (Case.EarlierThere) WriteEarlier();
  int Signal = EndingSignal([&] {
    TStaging Staging;
    WriteNew(Staging);
    if (Case.SignalAtMove == 0) raise(Case.Signal);
    Plan.SignalAt = Case.SignalAtMove;
    ReplaceDistribution(Staging, NewNames, StaleNames, PlannedRename);
  });
  EXPECT_EQ(Signal, Case.Signal);
  if (!Case.EarlierThere) {
    EXPECT_FALSE(fs::exists(Out)) << "the folder this run made goes too";
  } else if (Case.SignalAtMove == 0) {
    EXPECT_EQ(ListFolder(Out), Earlier);
  } else {
    EXPECT_EQ(ListFolder(Out), NewDistribution()) << "the moves end before the signal does its work";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, MkdistReplaceSignal, testing::ValuesIn(SignalCases),
                         [](const testing::TestParamInfo<TSignalCase>& Info) { return Info.param.Label; });

// Killed beyond any handler (SIGKILL): the temporary folder stays, whole, until the next build in DIR,
// which removes it once its process is gone; a running build's folder, one holding earlier files a failed
// replace could not put back, and folders not of mkdist's naming stay.
TEST_F(MkdistReplace, ANextBuildRemovesTheFoldersOfKilledOnes) {
  WriteEarlier();
  pid_t Killed = fork();
  if (Killed == 0) {
    TStaging Staging;
    WriteNew(Staging);
    raise(SIGKILL);
  }
  int Status = 0;
  waitpid(Killed, &Status, 0);
  ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL);
  const std::string Left = ".mkdist-" + std::to_string(Killed) + "-";
  auto Hidden = [&] {
    std::vector<std::string> Names;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Out))
      if (Entry.path().filename().string()[0] == '.') Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
  };
  ASSERT_EQ(Hidden().size(), 1u);
  EXPECT_EQ(Hidden()[0].compare(0, Left.size(), Left), 0) << Hidden()[0];
  const std::string Running = ".mkdist-" + std::to_string(getpid()) + "-abcdef";
  const std::string Kept = ".mkdist-" + std::to_string(Killed) + "-kept00";
  fs::create_directories(Out / Running);
  fs::create_directories(Out / Kept);
  WriteText(Out / Kept / "earlier-SETUP.EXE", "the vendor's");
  fs::create_directories(Out / ".mkdist-notes");

  TStaging Next;
  MakeStaging(Next, Out.string());
  std::vector<std::string> Names = Hidden();
  Names.erase(std::remove(Names.begin(), Names.end(), Next.Folder.filename().string()), Names.end());
  std::vector<std::string> Staying = {Kept, Running, ".mkdist-notes"};
  std::sort(Staying.begin(), Staying.end());
  EXPECT_EQ(Names, Staying);
  for (const auto& [Name, Text] : Earlier) EXPECT_EQ(ReadText(Out / Name), Text) << "the distribution is not touched";
}

}  // namespace
