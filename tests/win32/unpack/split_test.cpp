// The split of a decoded image: every packed file in its place by the placement rules, the image cut back
// to the main program, and each failure of the split raised instead of skipped.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include "archive/distribution_paths.h"
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/split_image.h"
#include "archive/unpack_stage.h"
#include "expect_bytes.h"
#include "expect_raises.h"
#include "base/errors.h"
#include "base/paths.h"
#include "format/damaged_setup.h"
#include "runtime/setup_state.h"
#include "unpack_fixture.h"

namespace {

const size_t MainSize = 3000;

class Split : public testing::Test {
 public:   // the failure table's cases use the helpers too
  std::string DestDir, WindowsDir;
  TBytes Image;
  std::vector<TEntryLayout> Entries;
  std::vector<TBytes> Payloads;

  void SetUp() override {
    DestDir = MakeScratchFolder("unpack");
    WindowsDir = MakeScratchFolder("unpack");
    CreateDirectoryA(Help().c_str(), nullptr);
    UseFolders(DestDir, WindowsDir);
    SetupConfig.MainExeName = "Glimmerix.Exe";
    Image = Pattern(MainSize, 1);
    Entries.clear();
    Payloads.clear();
  }
  void TearDown() override {
    SplitWatch = nullptr;
    ReleaseWorkFile(ImageWorkSlot);   // a stopped split, as a killed run, leaves them held
    ReleaseWorkFile(SplitWorkSlot);
    ReleaseFileDirectory();
    RemoveTree(DestDir);
    RemoveTree(WindowsDir);
  }
  void UseFolders(const std::string& Dest, const std::string& Windows) {
    SetupState.DestDir = Dest;
    std::strncpy(SetupState.WindowsDir, Windows.c_str(), sizeof SetupState.WindowsDir - 1);
  }
  std::string Help() const { return WindowsDir + "\\Help"; }
  std::string InDest(const std::string& Name) const { return DestDir + "\\" + Name; }
  std::string InHelp(const std::string& Name) const { return Help() + "\\" + Name; }

  // Appends a packed file of Size bytes to the image and the directory.
  void Pack(const char* Name, size_t Size) {
    Payloads.push_back(Pattern(Size, static_cast<uint8_t>(Payloads.size() + 2)));
    Entries.push_back({Name, static_cast<int32_t>(Image.size()), static_cast<int32_t>(Size)});
    Image.insert(Image.end(), Payloads.back().begin(), Payloads.back().end());
  }
  // The decoded image, where the unpack stage leaves it: under its work name beside the main program.
  void WriteImage(size_t CutShortBy = 0) {
    WriteFileBytes(ImageWorkPath().c_str(), TBytes(Image.begin(), Image.end() - static_cast<long>(CutShortBy)));
    SetFileDirectory(Entries);
  }
  TBytes MainProgram() const { return TBytes(Image.begin(), Image.begin() + MainSize); }
  TBytes ImageLeft() const { return ReadFileBytes(ImagePath().c_str()); }
  static bool Exists(const std::string& Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(Split, PlacesEveryEntryAndCutsTheImageAtTheFirstOffset) {
  WriteFileBytes(InDest("empty.dat"), Pattern(10, 0));     // replaced by the empty entry
  WriteFileBytes(InDest("NOTES.LIB"), Pattern(10, 0));     // an earlier installation's: kept
  WriteFileBytes(InDest("guide.hlp"), Pattern(10, 0));     // does not matter: help goes to the help folder
  Pack("empty.dat", 0);
  Pack("block.bin", 65536);       // one whole block of the split's copy
  Pack("blockplus.bin", 65537);   // a block and one byte
  Pack("README", 5);
  Pack("guide.hlp", 100);
  Pack("notes.lib", 10);
  Pack("user.DTP", 7);
  WriteImage();

  SplitImage();

  EXPECT_EQ(ReadFileBytes(InDest("empty.dat")), TBytes());
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("block.bin")), Payloads[1]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("blockplus.bin")), Payloads[2]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("README")), Payloads[3]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InHelp("guide.hlp")), Payloads[4]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("guide.hlp")), Pattern(10, 0)));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("notes.lib")), Pattern(10, 0)));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("user.dtp")), Payloads[6])) << "written when absent";
  EXPECT_TRUE(SameBytes(ImageLeft(), MainProgram()));
  EXPECT_FALSE(Exists(ImageWorkPath().c_str())) << "renamed into the main program's place";
  EXPECT_EQ(FileDirectory.Head, nullptr);
  EXPECT_EQ(FileDirectory.Tail, nullptr);
}

TEST_F(Split, AnEmptyDirectoryLeavesTheImageWhole) {
  WriteImage();
  SplitImage();
  EXPECT_TRUE(SameBytes(ImageLeft(), Image));
}

// Where the files are made the names are held to the installable-name rule once more, before the first file.
TEST_F(Split, RefusesTwoNamesForOneFileBeforeWritingAny) {
  WriteFileBytes(InDest("Glimmerix.Exe"), Pattern(10, 0));   // an earlier install's
  Pack("readme.txt", 10);
  Pack("README.TXT", 20);
  WriteImage();
  ExpectRaises<EDamagedSetup>(SplitImage, "The setup file is damaged: the name \"README.TXT\" of entry 2 is the "
                                          "same file as \"readme.txt\" of entry 1.");
  EXPECT_FALSE(Exists(InDest("readme.txt")));
  EXPECT_FALSE(Exists(ImageWorkPath().c_str())) << "the image goes with the failure";
  EXPECT_TRUE(SameBytes(ImageLeft(), Pattern(10, 0))) << "the earlier main program stays";
}

// A run that stops part way through a file (killed, or a write that fails): the file is not there under its
// own name, an earlier install's file of that name is as it was, and a later run puts every file in place
// whole, over the work file the stopped one left.
struct TStopped {};

TEST_F(Split, AFileIsThereUnderItsNameOnlyWhenWhole) {
  WriteFileBytes(InDest("data.bin"), Pattern(10, 0));   // an earlier install's, and its main program
  WriteFileBytes(InDest("Glimmerix.Exe"), Pattern(20, 0));
  Pack("data.bin", 150000);    // three blocks of the split's 64 KB
  Pack("atlas.lib", 300000);   // five
  WriteImage();
  const std::vector<TEntryLayout> Directory = Entries;
  static int Blocks, StopAfter;   // blocks written, all files together; the one after which the run stops
  Blocks = 0;
  StopAfter = 1;
  SplitWatch = [](int32_t) {
    if (++Blocks == StopAfter) throw TStopped();
  };
  EXPECT_THROW(SplitImage(), TStopped);
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), Pattern(10, 0)));
  EXPECT_EQ(GetFileAttributesA(InDest("atlas.lib").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES) << "the work file";
  EXPECT_TRUE(SameBytes(ImageLeft(), Pattern(20, 0))) << "a stopped run leaves the earlier main program";

  Blocks = 0;
  StopAfter = 5;   // data.bin's three, then two of atlas.lib: the .LIB the next run must not keep
  ReleaseFileDirectory();
  SetFileDirectory(Directory);
  EXPECT_THROW(SplitImage(), TStopped);
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), Payloads[0]));
  EXPECT_EQ(GetFileAttributesA(InDest("atlas.lib").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(SameBytes(ImageLeft(), Pattern(20, 0)));

  SplitWatch = nullptr;
  ReleaseFileDirectory();
  SetFileDirectory(Directory);
  SplitImage();
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("data.bin")), Payloads[0]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("atlas.lib")), Payloads[1]));
  EXPECT_EQ(GetFileAttributesA(InDest("Glimmeri._CA").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(SameBytes(ImageLeft(), MainProgram()));
  EXPECT_FALSE(Exists(ImageWorkPath().c_str()));
}

// A re-install stopped after any block of the split: every file is the earlier install's as it was or the
// new one whole, the main program the earlier one, and a later run puts the new release in place whole.
TEST_F(Split, AReinstallStoppedAnywhereLeavesEachFileOldOrNewWhole) {
  const char* Names[] = {"data.bin", "atlas.dat", "small.txt"};
  Pack(Names[0], 150000);   // three blocks of the split's 64 KB
  Pack(Names[1], 70000);    // two
  Pack(Names[2], 10);       // one
  const std::vector<TEntryLayout> Directory = Entries;
  static int Blocks, StopAfter;
  for (StopAfter = 1; StopAfter <= 6; ++StopAfter) {
    SCOPED_TRACE("stopped after block " + std::to_string(StopAfter));
    WriteFileBytes(InDest("Glimmerix.Exe"), Pattern(20, 0));
    for (size_t I = 0; I < 3; ++I) WriteFileBytes(InDest(Names[I]), Pattern(10 + I, 0));
    WriteImage();
    Blocks = 0;
    SplitWatch = [](int32_t) {
      if (++Blocks == StopAfter) throw TStopped();
    };
    EXPECT_THROW(SplitImage(), TStopped);
    EXPECT_TRUE(SameBytes(ImageLeft(), Pattern(20, 0)));
    for (size_t I = 0; I < 3; ++I) {
      const TBytes Left = ReadFileBytes(InDest(Names[I]));
      EXPECT_TRUE(SameBytes(Left, Pattern(10 + I, 0)) || SameBytes(Left, Payloads[I])) << Names[I];
    }
    SplitWatch = nullptr;
    ReleaseWorkFile(ImageWorkSlot);
    ReleaseWorkFile(SplitWorkSlot);
    ReleaseFileDirectory();
    SetFileDirectory(Directory);
    SplitImage();
    for (size_t I = 0; I < 3; ++I) EXPECT_TRUE(SameBytes(ReadFileBytes(InDest(Names[I])), Payloads[I])) << Names[I];
    EXPECT_TRUE(SameBytes(ImageLeft(), MainProgram()));
    EXPECT_FALSE(Exists(ImageWorkPath().c_str()));
    EXPECT_FALSE(Exists(InDest("Glimmeri._CA")));
    Entries = Directory;
  }
}

// Help files go to DestDir when the help folder refuses them.
class HelpRefused : public Split, public testing::WithParamInterface<const char*> {};

TEST_P(HelpRefused, HelpFileGoesToDestDir) {
  if (std::string(GetParam()) == "NoHelpFolder") {
    RemoveDirectoryA(Help().c_str());
  } else {
    CreateDirectoryA(InHelp("guide.hlp").c_str(), nullptr);
  }
  Pack("guide.hlp", 100);
  WriteImage();
  SplitImage();
  EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("guide.hlp")), Payloads[0]));
  EXPECT_TRUE(SameBytes(ImageLeft(), MainProgram()));
}

INSTANTIATE_TEST_SUITE_P(Split, HelpRefused, testing::Values("NoHelpFolder", "FolderInTheWay"),
                         [](const testing::TestParamInfo<const char*>& Info) { return Info.param; });

// A Windows folder so long that the work file beside the help file would not fit in a path (nor in a text
// of the program): the help folder refuses the file like any other, and it goes to DestDir.
TEST_F(Split, AHelpFolderTooLongForTheWorkFileSendsTheHelpFileToDestDir) {
  const char* KeptStaging = SetupConfig.StagingName;
  const std::string Staging(251, 's');
  SetupConfig.StagingName = Staging.c_str();
  const std::string Dest = "C:\\GL";
  RemoveTree(Dest);
  ASSERT_TRUE(CreateDirectoryA(Dest.c_str(), nullptr));
  UseFolders(Dest, "C:\\" + std::string(sizeof SetupState.WindowsDir - 4, 'w'));
  Pack("guide.hlp", 100);
  WriteImage();
  SplitImage();
  SetupConfig.StagingName = KeptStaging;
  EXPECT_TRUE(SameBytes(ReadFileBytes(Dest + "\\guide.hlp"), Payloads[0]));
  EXPECT_TRUE(SameBytes(ReadFileBytes(Dest + "\\Glimmerix.Exe"), MainProgram()));
  RemoveTree(Dest);
}

// Each of these leaves a file of the product missing or short: the split raises, so the run never reaches
// the success message. Break packs the entries, puts in place what is in the way and gives the number of
// bytes the image falls short by.
struct TSplitFailure {
  const char* Label;
  size_t (*Break)(Split& Test);
  const char* Message;
};

const TSplitFailure SplitFailureCases[] = {
    {"HelpBlockedInBothPlaces",
     [](Split& Test) -> size_t {
       CreateDirectoryA(Test.InHelp("guide.hlp").c_str(), nullptr);
       CreateDirectoryA(Test.InDest("guide.hlp").c_str(), nullptr);
       Test.Pack("guide.hlp", 100);
       return 0;
     },
     "File access denied: *\\guide.hlp"},
    // A folder where a library goes: not a library to keep, and no file can take its place.
    {"BlockedInDestDir",
     [](Split& Test) -> size_t {
       CreateDirectoryA(Test.InDest("GlxCore.Lib").c_str(), nullptr);
       Test.Pack("GlxCore.Lib", 100);
       return 0;
     },
     "File access denied: *\\GlxCore.Lib"},
    // The earlier main program cannot be replaced (a folder of its name): every file is in place but the
    // main program, and the error names it.
    {"MainProgramBlocked",
     [](Split& Test) -> size_t {
       DeleteFileA(Test.InDest("Glimmerix.Exe").c_str());
       CreateDirectoryA(Test.InDest("Glimmerix.Exe").c_str(), nullptr);
       Test.Pack("data.bin", 100);
       return 0;
     },
     "File access denied: *\\Glimmerix.Exe"},
    {"ImageEndsInsideEntry",
     [](Split& Test) -> size_t {
       Test.Pack("data.bin", 5000);
       return 1;
     },
     "Read beyond end of file"},
    {"ImageEndsAtEntry",
     [](Split& Test) -> size_t {
       Test.Pack("data.bin", 5000);
       return 5000;
     },
     "Read beyond end of file"},
    {"MainProgramShort",
     [](Split& Test) -> size_t {
       Test.Pack("empty.dat", 0);
       return 1;
     },
     "Read beyond end of file"},
    {"TargetOnFullDisk",
     [](Split& Test) -> size_t {
       Test.UseFolders(WindowsPath(UNPACK_FULL_DISK_DIR), Test.WindowsDir);
       Test.Pack("full.bin", 3000);
       return 0;
     },
     "Disk full"},
};

class SplitFailing : public Split, public testing::WithParamInterface<TSplitFailure> {};

// The failed run's image and work file are gone with it; an earlier install's main program stays.
TEST_P(SplitFailing, RaisesTheFileErrorAndLeavesNoWorkFile) {
  const TSplitFailure& Case = GetParam();
  WriteFileBytes(InDest("Glimmerix.Exe"), Pattern(10, 0));
  const size_t CutShortBy = Case.Break(*this);
  WriteImage(CutShortBy);
  ExpectRaises<EInOutError>(SplitImage, Case.Message);
  EXPECT_FALSE(Exists(ImageWorkPath().c_str()));
  EXPECT_FALSE(Exists(PathJoin(SetupState.DestDir, "Glimmeri._CA").c_str()));
  EXPECT_FALSE(Exists(InHelp("Glimmeri._CA")));
  const DWORD Main = GetFileAttributesA(InDest("Glimmerix.Exe").c_str());
  if (Main != INVALID_FILE_ATTRIBUTES && !(Main & FILE_ATTRIBUTE_DIRECTORY)) {
    EXPECT_TRUE(SameBytes(ReadFileBytes(InDest("Glimmerix.Exe")), Pattern(10, 0)));
  }
}

INSTANTIATE_TEST_SUITE_P(Split, SplitFailing, testing::ValuesIn(SplitFailureCases),
                         [](const testing::TestParamInfo<TSplitFailure>& Info) { return Info.param.Label; });

}  // namespace
