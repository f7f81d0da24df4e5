// The lzh command from outside: its round trip through files and standard streams, and its one-line
// errors with a non-zero exit code that leave an existing output file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct TRun {
  int Exit;
  std::string Out;
  std::string Err;
};

std::string Slurp(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

void Spit(const std::string& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

class LzhCommandTest : public testing::Test {
 protected:
  std::string Dir;

  void SetUp() override {
    std::string Pattern = testing::TempDir() + "lzh_command_XXXXXX";
    ASSERT_NE(mkdtemp(&Pattern[0]), nullptr);
    Dir = Pattern + "/";
  }
  void TearDown() override { std::system(("rm -rf '" + Dir + "'").c_str()); }

  // Runs the command line Args (shell words) with its output streams caught in files.
  TRun Run(const std::string& Args) {
    std::string Line = std::string("'") + LZH_COMMAND + "' " + Args + " >'" + Dir + "out.txt' 2>'" + Dir + "err.txt'";
    int Status = std::system(Line.c_str());
    return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, Slurp(Dir + "out.txt"), Slurp(Dir + "err.txt")};
  }
};

TEST_F(LzhCommandTest, EncodeThenDecodeGivesTheFileBack) {
  std::string Text;
  for (int I = 0; I < 2000; ++I) Text += "line " + std::to_string(I % 37) + "\n";
  Spit(Dir + "in", Text);
  TRun Encode = Run("encode '" + Dir + "in' '" + Dir + "in.lzh'");
  EXPECT_EQ(Encode.Exit, 0) << Encode.Err;
  EXPECT_NE(Encode.Out.find(std::to_string(Text.size())), std::string::npos) << Encode.Out;
  TRun Decode = Run("decode " + std::to_string(Text.size()) + " '" + Dir + "in.lzh' '" + Dir + "back'");
  EXPECT_EQ(Decode.Exit, 0) << Decode.Err;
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
  EXPECT_EQ(Run("decode 0 '" + Dir + "empty' '" + Dir + "zero'").Exit, 0);
  EXPECT_EQ(Slurp(Dir + "zero"), "");
  // Zero bits decode to something; the overrun of a last match is not written.
  EXPECT_EQ(Run("decode 1000 '" + Dir + "empty' '" + Dir + "thousand'").Exit, 0);
  EXPECT_EQ(Slurp(Dir + "thousand").size(), 1000u);
}

TEST_F(LzhCommandTest, HelpAndUsage) {
  TRun Help = Run("--help");
  EXPECT_EQ(Help.Exit, 0);
  EXPECT_NE(Help.Out.find("lzh decode SIZE IN OUT"), std::string::npos);
  EXPECT_EQ(Run("").Exit, 2);
  EXPECT_EQ(Run("decode 5 onlyone").Exit, 2);
}

struct TErrorCase {
  const char* Name;
  const char* Args;      // $D is the test's folder
  const char* Message;   // part of the one-line error
};

const TErrorCase ErrorCases[] = {
    {"MissingInput", "encode $Dnothing $Dout", "'$Dnothing': cannot open for reading"},
    {"UnreadableInput", "encode $D $Dout", "cannot read"},
    {"MissingStream", "decode 10 $Dnothing $Dout", "'$Dnothing': cannot open for reading"},
    {"UnwritableOutput", "encode $Dkept $Dno/such/folder", "'$Dno/such/folder': cannot open for writing"},
    {"SizeNotANumber", "decode ten $Dkept $Dout", "SIZE 'ten' is not a whole number"},
    {"SizeNegative", "decode -1 $Dkept $Dout", "SIZE '-1' is not a whole number"},
    {"SizeFraction", "decode 1.5 $Dkept $Dout", "SIZE '1.5'"},
    {"SizeTooLarge", "decode 2147483648 $Dkept $Dout", "SIZE '2147483648'"},
    {"SizeEmpty", "decode '' $Dkept $Dout", "SIZE ''"},
};

std::string Expand(std::string Text, const std::string& Dir) {
  for (size_t At; (At = Text.find("$D")) != std::string::npos;) Text.replace(At, 2, Dir);
  return Text;
}

class LzhCommandErrorTest : public LzhCommandTest, public testing::WithParamInterface<TErrorCase> {};

TEST_P(LzhCommandErrorTest, FailsWithOneLineAndKeepsTheOutput) {
  Spit(Dir + "kept", "stream");
  Spit(Dir + "out", "was here");
  TRun Result = Run(Expand(GetParam().Args, Dir));
  EXPECT_EQ(Result.Exit, 1);
  EXPECT_EQ(Result.Err.rfind("lzh: ", 0), 0u) << Result.Err;
  EXPECT_NE(Result.Err.find(Expand(GetParam().Message, Dir)), std::string::npos) << Result.Err;
  EXPECT_EQ(Result.Err.find('\n'), Result.Err.size() - 1) << Result.Err;
  EXPECT_EQ(Slurp(Dir + "out"), "was here");
}

INSTANTIATE_TEST_SUITE_P(Lzh, LzhCommandErrorTest, testing::ValuesIn(ErrorCases),
                         [](const testing::TestParamInfo<TErrorCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
