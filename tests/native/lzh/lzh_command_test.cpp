// The lzh command from outside: its round trip through files and standard streams, and its one-line
// errors with a non-zero exit code that leave an existing output file as it was and no temporary file.
#include <gtest/gtest.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include "tool_run.h"

namespace {

// A file that cannot be opened reads as an empty text, just as an empty file does.
std::string Slurp(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// command started next reads it. Earlier content is replaced.
void Spit(const std::string& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

// A set makes the comparison independent of readdir's order. Names starting with a dot are kept,
// so a hidden leftover would show too.
std::set<std::string> FolderNames(const std::string& Dir) {
  std::set<std::string> Names;
  if (DIR* Folder = opendir(Dir.c_str())) {
    while (dirent* Entry = readdir(Folder))
      if (std::string(Entry->d_name) != "." && std::string(Entry->d_name) != "..") Names.insert(Entry->d_name);
    closedir(Folder);
  }
  return Names;
}

class LzhCommandTest : public testing::Test {
 protected:
  std::string Dir;

  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer.
    std::string Pattern = testing::TempDir() + "lzh_command_XXXXXX";
    ASSERT_NE(mkdtemp(&Pattern[0]), nullptr);
    Dir = Pattern + "/";
  }
  void TearDown() override { std::system(("rm -rf '" + Dir + "'").c_str()); }

  // Waits until the folder holds Count names, for at most 30 s.
  bool WaitForNames(size_t Count) {
    // The watch is set before the folder is first listed: a file created between the listing and
    // poll leaves its event queued, and poll returns at once instead of missing it.
    int Watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(Watch, Dir.c_str(), IN_CREATE);
    // One deadline for the whole wait, so events that do not bring the count up cannot prolong it.
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (FolderNames(Dir).size() < Count) {
      auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
      pollfd Event = {Watch, POLLIN, 0};
      // A negative timeout would make poll wait without end, so a deadline already passed is
      // caught first.
      if (Left.count() <= 0 || poll(&Event, 1, static_cast<int>(Left.count())) <= 0) break;
      char Buffer[4096];
      // Takes the queued events out; left there, they would make each later poll return at once
      // and the loop spin.
      if (read(Watch, Buffer, sizeof Buffer) < 0) break;
    }
    close(Watch);
    // The folder decides, not the way the loop ended: a name that came just at the deadline still
    // counts.
    return FolderNames(Dir).size() >= Count;
  }

  // Runs the command line Args (shell words) with its output streams caught apart.
  TToolRun Run(const std::string& Args) { return RunTool(Dir, std::string("'") + LZH_COMMAND + "' " + Args, ErrorsApart); }
};

TEST_F(LzhCommandTest, EncodeThenDecodeGivesTheFileBack) {
  std::string Text;
  // The numbers repeat after 37 lines, which gives the encoder matches to find. 37 lines take 10 *
  // 7 + 27 * 8 = 286 bytes, so the text has 54 * 286 + 2 * 7 = 15458.
  for (int I = 0; I < 2000; ++I) Text += "line " + std::to_string(I % 37) + "\n";
  Spit(Dir + "in", Text);
  TToolRun Encode = Run("encode '" + Dir + "in' '" + Dir + "in.lzh'");
  EXPECT_EQ(Encode.ExitCode, 0) << Encode.Errors;
  EXPECT_NE(Encode.Output.find(std::to_string(Text.size())), std::string::npos) << Encode.Output;
  TToolRun Decode = Run("decode " + std::to_string(Text.size()) + " '" + Dir + "in.lzh' '" + Dir + "back'");
  EXPECT_EQ(Decode.ExitCode, 0) << Decode.Errors;
  EXPECT_EQ(Slurp(Dir + "back"), Text);
}

TEST_F(LzhCommandTest, DashStandsForTheStandardStreams) {
  Spit(Dir + "in", "abcabcabcabcabc");
  std::string Command = std::string("'") + LZH_COMMAND + "'";
  EXPECT_EQ(std::system((Command + " encode - - <'" + Dir + "in' >'" + Dir + "in.lzh' 2>/dev/null").c_str()), 0);
  EXPECT_EQ(std::system((Command + " decode 15 - - <'" + Dir + "in.lzh' >'" + Dir + "back'").c_str()), 0);
  EXPECT_EQ(Slurp(Dir + "back"), "abcabcabcabcabc");
}

TEST_F(LzhCommandTest, DecodeWritesExactlySizeBytes) {
  Spit(Dir + "empty", "");
  EXPECT_EQ(Run("decode 0 '" + Dir + "empty' '" + Dir + "zero'").ExitCode, 0);
  EXPECT_EQ(Slurp(Dir + "zero"), "");
  // Fewer bytes than the stream holds: the overrun of a last match is not written.
  Spit(Dir + "in", std::string(5000, 'z'));
  ASSERT_EQ(Run("encode '" + Dir + "in' '" + Dir + "in.lzh'").ExitCode, 0);
  EXPECT_EQ(Run("decode 4999 '" + Dir + "in.lzh' '" + Dir + "short'").ExitCode, 0);
  EXPECT_EQ(Slurp(Dir + "short"), std::string(4999, 'z'));
}

// The temporary output has a name of its own: a file called like it before is never written or taken.
TEST_F(LzhCommandTest, TemporaryOutputNeverTakesAnExistingFile) {
  Spit(Dir + "in", "abcabcabcabcabc");
  Spit(Dir + "in.lzh.partial", "somebody's file");
  ASSERT_EQ(Run("encode '" + Dir + "in' '" + Dir + "in.lzh'").ExitCode, 0);
  EXPECT_EQ(Slurp(Dir + "in.lzh.partial"), "somebody's file");
  // The exact set also shows that the run's own temporary file is gone.
  EXPECT_EQ(FolderNames(Dir), (std::set<std::string>{"in", "in.lzh", "in.lzh.partial"}));
  struct stat Status;
  ASSERT_EQ(stat((Dir + "in.lzh").c_str(), &Status), 0);
  // umask can only be read by setting it, so the old value is put back at once. With a mask of 022
  // the expected mode is 0644.
  mode_t Mask = umask(0);
  umask(Mask);
  EXPECT_EQ(Status.st_mode & 0777, 0666 & ~Mask) << "the mode of any newly made file";
}

// Interrupted while it waits for its input: the temporary file goes, an existing output stays.
TEST_F(LzhCommandTest, SignalsRemoveTheTemporaryOutput) {
  for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
    Spit(Dir + "out", "was here");
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    pid_t Pid = fork();
    if (Pid == 0) {
      dup2(Pipe[0], 0);
      close(Pipe[0]);
      close(Pipe[1]);
      // Started without a shell, so Pid is lzh itself and the signal reaches it directly.
      execl(LZH_COMMAND, LZH_COMMAND, "decode", "100", "-", (Dir + "out").c_str(), static_cast<char*>(nullptr));
      // _exit leaves the copied test process without flushing its buffers or running its exit
      // handlers a second time.
      _exit(127);
    }
    close(Pipe[0]);
    // The temporary file is there once lzh waits for the stream's first byte.
    ASSERT_TRUE(WaitForNames(2)) << "no temporary output appeared";
    kill(Pid, Signal);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    // The write end stays open until lzh has ended. Closed earlier, it would give lzh the end of
    // its input, and lzh could finish on its own before the signal arrives.
    close(Pipe[1]);
    // lzh must die of the signal itself; cleaning up and then exiting with a code does not pass.
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << Status;
    EXPECT_EQ(FolderNames(Dir), (std::set<std::string>{"out"}));
    EXPECT_EQ(Slurp(Dir + "out"), "was here");
  }
}

TEST_F(LzhCommandTest, HelpAndUsage) {
  TToolRun Help = Run("--help");
  EXPECT_EQ(Help.ExitCode, 0);
  EXPECT_NE(Help.Output.find("lzh decode SIZE IN OUT"), std::string::npos);
  EXPECT_EQ(Run("").ExitCode, 2);
  EXPECT_EQ(Run("decode 5 onlyone").ExitCode, 2);
}

struct TErrorCase {
  const char* Name;
  const char* Args;      // $D is the test's folder
  const char* Message;   // part of the one-line error
  int Exit;              // 1 a failure, 2 a wrong command line
};

// Dir ends in a slash, so $Dout becomes the path of "out" in the folder. 2147483648 is one more
// than the largest signed 32-bit number.
const TErrorCase ErrorCases[] = {
    {"MissingInput", "encode $Dnothing $Dout", "'$Dnothing': cannot open for reading", 1},
    {"FolderAsInput", "encode $D $Dout", "'$D': is a folder, not a file", 1},
    {"FolderAsStream", "decode 10 $D $Dout", "'$D': is a folder, not a file", 1},
    {"MissingStream", "decode 10 $Dnothing $Dout", "'$Dnothing': cannot open for reading", 1},
    {"UnwritableOutput", "encode $Dkept $Dno/such/folder", "'$Dno/such/folder': cannot open for writing", 1},
    {"SizeBeyondTheStream", "decode 1000 $Dkept $Dout", "'$Dkept': the stream ends before 1000 bytes are decoded", 1},
    {"SizeNotANumber", "decode ten $Dkept $Dout", "SIZE 'ten' is not a whole number", 2},
    {"SizeNegative", "decode -1 $Dkept $Dout", "SIZE '-1' is not a whole number", 2},
    {"SizeFraction", "decode 1.5 $Dkept $Dout", "SIZE '1.5'", 2},
    {"SizeTooLarge", "decode 2147483648 $Dkept $Dout", "SIZE '2147483648'", 2},
    {"SizeEmpty", "decode '' $Dkept $Dout", "SIZE ''", 2},
};

// Each search starts again at the front, so the loop ends only if Dir does not itself contain $D.
std::string Expand(std::string Text, const std::string& Dir) {
  for (size_t At; (At = Text.find("$D")) != std::string::npos;) Text.replace(At, 2, Dir);
  return Text;
}

// Each row runs as a test of its own, with a fresh folder from SetUp.
class LzhCommandErrorTest : public LzhCommandTest, public testing::WithParamInterface<TErrorCase> {};

TEST_P(LzhCommandErrorTest, FailsWithOneLineAndKeepsTheOutput) {
  Spit(Dir + "kept", "stream");
  Spit(Dir + "out", "was here");
  TToolRun Result = Run(Expand(GetParam().Args, Dir));
  EXPECT_EQ(Result.ExitCode, GetParam().Exit);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(Result.Errors.rfind("lzh: ", 0), 0u) << Result.Errors;
  EXPECT_NE(Result.Errors.find(Expand(GetParam().Message, Dir)), std::string::npos) << Result.Errors;
  // The first line break must be the last character, hence exactly one line. With no output both
  // sides are npos and agree; the prefix check above catches that case.
  EXPECT_EQ(Result.Errors.find('\n'), Result.Errors.size() - 1) << Result.Errors;
  EXPECT_EQ(Slurp(Dir + "out"), "was here");
  EXPECT_EQ(FolderNames(Dir), (std::set<std::string>{"kept", "out"})) << "no temporary file";
}

// The row's Name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lzh, LzhCommandErrorTest, testing::ValuesIn(ErrorCases),
                         [](const testing::TestParamInfo<TErrorCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
