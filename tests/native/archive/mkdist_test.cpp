// mkdist driven as a vendor drives it: build, list, verify and extract round trips for each way of
// cutting volumes, and the refusals, which must leave the output folder as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include "archive/trailer_check.h"
#include "archive/trailer_layout.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<uint8_t>;

// A file that cannot be opened reads as empty bytes, with no error. A missing file and an empty
// one look alike here, so a check on an empty file has to test its existence separately.
TBytes ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return TBytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, so a test can write into "target", "many" or "other" before
// that folder exists. An existing file is replaced whole, which the breakages rely on to write
// back a changed copy.
void WriteFile(const fs::path& Path, const TBytes& Bytes) {
  fs::create_directories(Path.parent_path());
  std::ofstream Out(Path, std::ios::binary);
  Out.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Half random, half repeated text, so the stream neither vanishes nor stays the size of the input.
TBytes Content(size_t Size, unsigned Seed) {
  // The standard fixes the sequence mt19937 gives for a seed, so the bytes are the same on every
  // run. The inputs use different seeds, so an extraction that swapped two files would show.
  std::mt19937 Random(Seed);
  TBytes Bytes(Size);
  // Bytes 0 to 1023 of each 2048 are random and the rest is text. A 700-byte file is therefore all
  // random, and 2100 bytes hold 1024 random, 1024 of text and 52 random.
  for (size_t I = 0; I < Size; ++I)
    Bytes[I] = I % 2048 < 1024 ? static_cast<uint8_t>(Random()) : static_cast<uint8_t>("glimmer "[I % 8]);
  return Bytes;
}

// ExitCode is -1 when the shell did not exit normally. Output holds stdout and stderr together, in
// the order they were written to the file.
struct TRun {
  int ExitCode;
  std::string Output;
};

// Gives each test its own folder under the system's temporary one, with the same inputs in "in".
// Run starts mkdist with Root as the working folder, so the tests' arguments are paths relative to
// Root.
class Mkdist : public testing::Test {
 protected:
  fs::path Root;

  void SetUp() override {
    const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
    std::string Name = Info->name();
    // The name of a parameterized test contains a slash, as in "BuildListVerifyExtract/OneVolume".
    // Left in, it would make Root a nested path, and TearDown would remove just the inner folder.
    std::replace(Name.begin(), Name.end(), '/', '_');
    Root = fs::temp_directory_path() / ("mkdist-test-" + std::to_string(getpid()) + "-" + Name);
    // Process ids are reused, so a run that was killed before TearDown may have left a folder of
    // the same name.
    fs::remove_all(Root);
    fs::create_directories(Root / "in");
    // A program whose end holds no trailer: zeros, as a linker's padding leaves it.
    TBytes Program = Content(3000, 1);
    // The first two bytes are overwritten, not inserted, so the program is 3000 + 64 = 3064 bytes
    // long. The disk-size cases depend on that length.
    Program[0] = 'M';
    Program[1] = 'Z';
    Program.insert(Program.end(), 64, 0);
    WriteFile(Root / "in/setup.exe", Program);
    WriteFile(Root / "in/main.exe", Content(5000, 2));
    WriteFile(Root / "in/Glimmerix.dll", Content(9000, 3));
    WriteFile(Root / "in/guide.hlp", Content(2100, 4));
    // An empty file: it has an entry in the trailer but adds nothing to the image, so the entry
    // after it starts at the same offset.
    WriteFile(Root / "in/notes.lib", Content(0, 5));
    WriteFile(Root / "in/abcdefghijklmno.txt", Content(700, 6));   // 19 characters
  }

  void TearDown() override { fs::remove_all(Root); }

  TRun Run(const std::string& Arguments) {
    fs::path Output = Root / "output.txt";
    std::string Command = "cd '" + Root.string() + "' && '" MKDIST_PATH "' " + Arguments + " >'" + Output.string() + "' 2>&1";
    int Status = std::system(Command.c_str());
    TBytes Text = ReadFile(Output);
    // std::system returns a wait status, not an exit code. The -1 for an abnormal end matches none
    // of the codes 0, 1 and 2 that tests ask for.
    return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, std::string(Text.begin(), Text.end())};
  }

  // The order of the files fixes the image the tests expect: main.exe takes bytes 0 to 4999, then
  // the entries start at 5000, 14000, 16100 and 16100, and the image ends at 16800.
  std::string Build(const std::string& Extra) {
    return "build --setup in/setup.exe --main in/main.exe --out dist " + Extra +
           " in/Glimmerix.dll in/guide.hlp in/notes.lib in/abcdefghijklmno.txt";
  }
};

struct TCut {
  const char* Label;
  const char* Options;
  // The number of volumes the build must produce, also where Options leaves the cutting to the
  // disk size.
  size_t Volumes;
  int64_t DiskSize;   // 0: no disk limit to check
};

// DiskSize needs three disks of 12 sectors. SETUP.EXE is a little over 3064 bytes and takes 7
// sectors, which leaves 2560 bytes for volume 1. The inputs hold 9632 random bytes that do not
// compress, more than the 2560 + 6144 = 8704 of two volumes. Changing the size of an input can
// change the count.
const TCut Cuts[] = {
    {"OneVolume", "", 1, 0},
    {"TwoVolumes", "--volumes 2", 2, 0},
    {"ThreeVolumes", "--volumes 3", 3, 0},
    {"DiskSize", "--disk-size 6144", 3, 6144},
};

class MkdistRoundTrip : public Mkdist, public testing::WithParamInterface<TCut> {};

// Rounds up to whole 512-byte sectors, the space a file takes on a disk: 3064 becomes 3575 / 512 =
// 6 sectors, or 3072 bytes, while 3072 stays as it is.
int64_t InSectors(int64_t Bytes) { return (Bytes + 511) / 512 * 512; }

TEST_P(MkdistRoundTrip, BuildListVerifyExtract) {
  const TCut& Cut = GetParam();
  TRun Built = Run(Build(Cut.Options));
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_NE(Built.Output.find("DiskCount = " + std::to_string(Cut.Volumes)), std::string::npos) << Built.Output;

  const char* Names[] = {"Glimmeri.001", "Glimmeri.002", "Glimmeri.003"};
  // Checks both ways: with two volumes, 001 and 002 must exist and 003 must not. The count that
  // follows allows one more file, SETUP.EXE, so a leftover working file fails the test.
  for (size_t I = 0; I < 3; ++I) EXPECT_EQ(fs::exists(Root / "dist" / Names[I]), I < Cut.Volumes) << Names[I];
  EXPECT_EQ(std::distance(fs::directory_iterator(Root / "dist"), fs::directory_iterator()), Cut.Volumes + 1);

  // SETUP.EXE is the program unchanged, then the trailer.
  TBytes Program = ReadFile(Root / "in/setup.exe");
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  ASSERT_EQ(Setup.size(), Program.size() + TrailerSize(4));
  EXPECT_TRUE(std::equal(Program.begin(), Program.end(), Setup.begin()));
  TTrailer Trailer;
  ASSERT_EQ(ParseTrailer(Setup.data(), Setup.size(), Trailer), "");
  EXPECT_EQ(TrailerProblem(Trailer), "");
  // The main program fills the first 5000 bytes of the image without an entry of its own, so the
  // first listed file starts right after it.
  EXPECT_EQ(Trailer.Entries[0].Offset, 5000);
  EXPECT_EQ(Trailer.Entries[3].Name, "abcdefghijklmno.txt");
  EXPECT_EQ(Trailer.TotalSize, 5000 + 9000 + 2100 + 0 + 700);

  if (Cut.DiskSize != 0) {
    // The first disk carries SETUP.EXE as well as volume 1, so their sizes are rounded separately
    // and then added. The later disks hold one volume each.
    EXPECT_LE(InSectors(static_cast<int64_t>(Setup.size())) +
                  InSectors(static_cast<int64_t>(fs::file_size(Root / "dist/Glimmeri.001"))),
              Cut.DiskSize);
    for (size_t I = 1; I < Cut.Volumes; ++I)
      EXPECT_LE(InSectors(static_cast<int64_t>(fs::file_size(Root / "dist" / Names[I]))), Cut.DiskSize);
  }

  TRun Listed = Run("list dist/SETUP.EXE");
  ASSERT_EQ(Listed.ExitCode, 0) << Listed.Output;
  for (const char* Expected : {"4 entries, TotalSize 16800", "Glimmerix.dll", "Windows Help folder",
                               "kept when it exists", "abcdefghijklmno.txt"})
    EXPECT_NE(Listed.Output.find(Expected), std::string::npos) << Expected << "\n" << Listed.Output;

  // The extraction names the main program Glimmerix.Exe, whatever the input was called, and puts
  // the .hlp file into a Help subfolder.
  TRun Verified = Run("verify dist --extract target");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_EQ(ReadFile(Root / "target/Glimmerix.Exe"), ReadFile(Root / "in/main.exe"));
  EXPECT_EQ(ReadFile(Root / "target/Glimmerix.dll"), ReadFile(Root / "in/Glimmerix.dll"));
  EXPECT_EQ(ReadFile(Root / "target/Help/guide.hlp"), ReadFile(Root / "in/guide.hlp"));
  // ReadFile would return the same empty bytes for a missing file, so this entry is checked by
  // existence and size.
  EXPECT_TRUE(fs::exists(Root / "target/notes.lib"));
  EXPECT_EQ(fs::file_size(Root / "target/notes.lib"), 0u);
  EXPECT_EQ(ReadFile(Root / "target/abcdefghijklmno.txt"), ReadFile(Root / "in/abcdefghijklmno.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cuts, MkdistRoundTrip, testing::ValuesIn(Cuts),
                         [](const testing::TestParamInfo<TCut>& Info) { return Info.param.Label; });

TEST_F(Mkdist, ExtractKeepsAnExistingLibraryAsAnInstallDoes) {
  ASSERT_EQ(Run(Build("")).ExitCode, 0);
  // The packed notes.lib is empty, so an extraction that overwrote this one would leave no bytes
  // instead of three.
  WriteFile(Root / "target/notes.lib", {'o', 'l', 'd'});
  TRun Verified = Run("verify dist --extract target");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_EQ(ReadFile(Root / "target/notes.lib"), (TBytes{'o', 'l', 'd'}));
}

TEST_F(Mkdist, RebuildWithFewerVolumesRemovesTheStaleOnes) {
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  TRun Built = Run(Build("--volumes 2"));
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_FALSE(fs::exists(Root / "dist/Glimmeri.003"));
  // The two volumes left must form a complete distribution by themselves.
  EXPECT_EQ(Run("verify dist").ExitCode, 0);
}

TEST_F(Mkdist, ReplaceTrailerTakesAnEarlierSetupFile) {
  ASSERT_EQ(Run(Build("")).ExitCode, 0);
  fs::rename(Root / "dist/SETUP.EXE", Root / "in/old-setup.exe");
  TRun Built = Run("build --setup in/old-setup.exe --main in/main.exe --out dist2 --replace-trailer in/guide.hlp");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  TBytes Program = ReadFile(Root / "in/setup.exe");
  TBytes Setup = ReadFile(Root / "dist2/SETUP.EXE");
  // The old file ended in a trailer of four entries. Had it been kept under the new one, the file
  // would be longer by TrailerSize(4).
  ASSERT_EQ(Setup.size(), Program.size() + TrailerSize(1));
  EXPECT_TRUE(std::equal(Program.begin(), Program.end(), Setup.begin()));
}

struct TRefusal {
  const char* Label;
  // Changes the inputs after SetUp and before the run. It is called without a null check, so a
  // case with nothing to prepare passes Nothing.
  void (*Prepare)(const fs::path& Root);
  const char* Arguments;
  const char* Message;
};

void Nothing(const fs::path&) {}

// Several cases sit right at a limit. The second 2 GiB case makes main.exe 2100 bytes short of it,
// and guide.hlp's 2100 bytes reach it exactly. On a 3072-byte disk, SETUP.EXE passes 3072 bytes
// once its trailer is added and needs a seventh sector. With 4096-byte disks, volume 1 gets 512
// bytes, so three volumes hold 8704, less than the 8932 random bytes of the three inputs.
const TRefusal Refusals[] = {
    {"NoFilesBesidesMain", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist", "at least one entry"},
    {"TooManyEntries",
     [](const fs::path& Root) {
       // Makes 256 files, one more than the trailer may list; their names differ, so no other rule
       // refuses them first.
       for (int I = 0; I < 256; ++I) WriteFile(Root / "many" / ("f" + std::to_string(I)), {1});
     },
     "build --setup in/setup.exe --main in/main.exe --out dist many/*", "at most 255 entries"},
    {"NameOf20Characters", [](const fs::path& Root) { WriteFile(Root / "in/abcdefghijklmnop.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/abcdefghijklmnop.txt", "has 20 characters"},
    {"NameWithBackslash", [](const fs::path& Root) { WriteFile(Root / "in/a\\b.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/a\\b.txt'", "not a bare Windows file name"},
    {"NameWithColon", [](const fs::path& Root) { WriteFile(Root / "in/c:x.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/c:x.txt'", "not a bare Windows file name"},
    {"NameWithQuestionMark", [](const fs::path& Root) { WriteFile(Root / "in/what?.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/what?.txt'", "not a bare Windows file name"},
    {"NamesDifferingInCase", [](const fs::path& Root) { WriteFile(Root / "other/GUIDE.HLP", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp other/GUIDE.HLP", "apart from letter case"},
    {"ImageOf2GiB", [](const fs::path& Root) { fs::resize_file(Root / "in/main.exe", uintmax_t(1) << 31); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "below 2147483648 bytes"},
    {"ImageOf2GiBWithTheFiles",
     [](const fs::path& Root) { fs::resize_file(Root / "in/main.exe", (uintmax_t(1) << 31) - 2100); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "below 2147483648 bytes"},
    {"MoreThanThreeDisks", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --disk-size 4096 in/Glimmerix.dll in/guide.hlp",
     "at most 3 volumes"},
    {"SetupFillsTheDisk", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --disk-size 3072 in/guide.hlp", "no room for volume 1"},
    {"FourVolumes", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist --volumes 4 in/guide.hlp",
     "at most 3"},
    {"ProgramWithTrailer",
     [](const fs::path& Root) {
       TBytes Program = ReadFile(Root / "in/setup.exe");
       // A trailer that agrees with itself: the name is 5 characters long, and the entry's 10
       // bytes from offset 3000 end at the TotalSize of 3010.
       TBytes Trailer = EncodeTrailer({3010, {{5, "a.txt", 3000, 10}}});
       Program.insert(Program.end(), Trailer.begin(), Trailer.end());
       WriteFile(Root / "in/setup.exe", Program);
     },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "--replace-trailer"},
    {"MissingFile", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist in/missing.txt",
     "in/missing.txt: cannot be read"},
    {"MissingProgram", Nothing, "build --setup in/none.exe --main in/main.exe --out dist in/guide.hlp",
     "in/none.exe: cannot be read"},
    {"FolderAsFile", [](const fs::path& Root) { fs::create_directories(Root / "in/folder.txt"); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/folder.txt", "in/folder.txt: cannot be read"},
};

class MkdistRefusal : public Mkdist, public testing::WithParamInterface<TRefusal> {};

// The refusal is one line naming the problem, and an earlier distribution in DIR stays as it was.
TEST_P(MkdistRefusal, LeavesTheFolderAsItWas) {
  // Stands for an earlier distribution. Its short contents cannot be mistaken for a build's
  // output, so a file that was rewritten shows.
  WriteFile(Root / "dist/SETUP.EXE", {'o', 'l', 'd'});
  WriteFile(Root / "dist/Glimmeri.001", {'v', '1'});
  GetParam().Prepare(Root);
  TRun Refused = Run(GetParam().Arguments);
  EXPECT_NE(Refused.ExitCode, 0);
  EXPECT_NE(Refused.Output.find(GetParam().Message), std::string::npos) << Refused.Output;
  // Exactly one line break means that neither a usage text nor a second message came with the
  // refusal.
  EXPECT_EQ(std::count(Refused.Output.begin(), Refused.Output.end(), '\n'), 1) << Refused.Output;
  std::vector<std::string> Left;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Root / "dist"))
    Left.push_back(Entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(Left.begin(), Left.end());
  EXPECT_EQ(Left, (std::vector<std::string>{"Glimmeri.001", "SETUP.EXE"}));
  EXPECT_EQ(ReadFile(Root / "dist/SETUP.EXE"), (TBytes{'o', 'l', 'd'}));
}

INSTANTIATE_TEST_SUITE_P(Refusals, MkdistRefusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<TRefusal>& Info) { return Info.param.Label; });

// Here the output folder does not exist beforehand: the missing input must be found before the
// folder is made, or the folder must be removed again.
TEST_F(Mkdist, RefusalLeavesNoFolderBehind) {
  TRun Refused = Run("build --setup in/setup.exe --main in/main.exe --out fresh --volumes 2 in/missing.txt");
  EXPECT_EQ(Refused.ExitCode, 1);
  EXPECT_FALSE(fs::exists(Root / "fresh"));
}

// A distribution broken after it was built: verify names what the setup program would trip over.
struct TBreakage {
  const char* Label;
  void (*Break)(const fs::path& Dist);
  const char* Message;
};

// Bytes must not exceed the file's size: the subtraction is unsigned and would wrap to a huge
// length.
void TruncateBy(const fs::path& Path, uintmax_t Bytes) { fs::resize_file(Path, fs::file_size(Path) - Bytes); }

// The last two cases differ in one byte. A setup file ends in a count byte and a four-byte
// TotalSize: with all five zero it carries no trailer, while a count of 0 with a TotalSize of 9 is
// a trailer that lists nothing.
const TBreakage Breakages[] = {
    {"VolumeTwoMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.002"); },
     "volume 2 is missing, but volume 3 is there"},
    {"VolumeOneMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.001"); }, "volume 1 is missing"},
    {"LastVolumeMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.003"); },
     "end before the image is complete"},
    {"VolumeCutShort", [](const fs::path& Dist) { TruncateBy(Dist / "Glimmeri.003", 1); },
     "end before the image is complete"},
    {"ForeignBytesAfterTheStream",
     [](const fs::path& Dist) {
       TBytes Volume = ReadFile(Dist / "Glimmeri.003");
       // The bytes go to the last volume, because in an earlier one they would land in the middle
       // of the stream instead of after its end.
       Volume.insert(Volume.end(), 4096, 0x5A);
       WriteFile(Dist / "Glimmeri.003", Volume);
     },
     "bytes after the end of the stream"},
    {"TrailerOffsetTampered",
     [](const fs::path& Dist) {
       TBytes Setup = ReadFile(Dist / "SETUP.EXE");
       // Steps back over the 5 closing bytes and the last 28-byte entry, then to byte 20 of that
       // entry, the low byte of its Offset. The true value 16100 is even, so flipping the lowest
       // bit gives 16101, one past the end of the entry before.
       Setup[Setup.size() - 5 - 28 + 20] ^= 1;   // the last entry's Offset
       WriteFile(Dist / "SETUP.EXE", Setup);
     },
     "The setup file is damaged: entry 4 starts at"},
    {"TrailerNameWithFolder",
     [](const fs::path& Dist) {
       TBytes Setup = ReadFile(Dist / "SETUP.EXE");
       // Byte 0 of an entry is the length of the name and the name starts at byte 1, so this
       // replaces its second character, the "b".
       Setup[Setup.size() - 5 - 28 + 2] = '\\';
       WriteFile(Dist / "SETUP.EXE", Setup);
     },
     "is not a bare file name"},
    {"SetupWithoutTrailer", [](const fs::path& Dist) { WriteFile(Dist / "SETUP.EXE", {'M', 'Z', 0, 0, 0, 0, 0}); },
     "carries no trailer"},
    {"TrailerWithoutEntries", [](const fs::path& Dist) { WriteFile(Dist / "SETUP.EXE", {'M', 'Z', 0, 9, 0, 0, 0}); },
     "The setup file is damaged: it lists no files."},
};

class MkdistVerify : public Mkdist, public testing::WithParamInterface<TBreakage> {};

TEST_P(MkdistVerify, NamesTheBreakage) {
  // Three volumes, because several breakages remove or change Glimmeri.003.
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  GetParam().Break(Root / "dist");
  TRun Verified = Run("verify dist --extract target");
  EXPECT_EQ(Verified.ExitCode, 1) << Verified.Output;
  EXPECT_NE(Verified.Output.find(GetParam().Message), std::string::npos) << Verified.Output;
  // A distribution that fails the check must not leave even an empty target folder, although
  // extraction was asked for.
  EXPECT_FALSE(fs::exists(Root / "target"));
}

INSTANTIATE_TEST_SUITE_P(Breakages, MkdistVerify, testing::ValuesIn(Breakages),
                         [](const testing::TestParamInfo<TBreakage>& Info) { return Info.param.Label; });

TEST_F(Mkdist, ListRefusesADamagedTrailerAfterShowingIt) {
  ASSERT_EQ(Run(Build("")).ExitCode, 0);
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  // The lowest byte comes first, and 16800 is even, so the flipped bit makes it 16801, the number
  // the message must name.
  Setup[Setup.size() - 4] ^= 1;   // TotalSize
  WriteFile(Root / "dist/SETUP.EXE", Setup);
  TRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_EQ(Listed.ExitCode, 1);
  // The entries must still be printed, so that a damaged file can be looked into; the exit code
  // and the message then report the damage.
  EXPECT_NE(Listed.Output.find("guide.hlp"), std::string::npos) << Listed.Output;
  EXPECT_NE(Listed.Output.find("but the image is 16801 bytes long"), std::string::npos) << Listed.Output;
}

TEST_F(Mkdist, EveryCommandHasHelp) {
  for (const char* Command : {"--help", "build --help", "list --help", "verify --help"}) {
    TRun Help = Run(Command);
    EXPECT_EQ(Help.ExitCode, 0) << Command;
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // output begins with the usage text.
    EXPECT_EQ(Help.Output.rfind("Usage: mkdist", 0), 0u) << Help.Output;
  }
  // Wrong usage, such as an option without its value or an unknown command, exits with 2, apart
  // from the 1 of a refused build or a failed check.
  EXPECT_EQ(Run("build --setup").ExitCode, 2);
  EXPECT_EQ(Run("frobnicate").ExitCode, 2);
}

}  // namespace
