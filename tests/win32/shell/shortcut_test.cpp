// The program shortcut on Wine: the link files that the shell link object saves, read back with the tests'
// link reader, for the names, Programs folders and path lengths the install can meet.
#include <windows.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "base/setup_config.h"
#include "runtime/setup_state.h"
#include "shell/shortcut.h"
#include "shortcut_fixture.h"
#include "shell_link_reader.h"

namespace {

const char MainExe[] = "Glimmerix.Exe";

// The names in Folder, "." and ".." left out.
std::vector<std::string> FolderEntries(const std::string& Folder) {
  std::vector<std::string> Names;
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA((Folder + "\\*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return Names;
  do {
    const std::string Name = Found.cFileName;
    if (Name != "." && Name != "..") Names.push_back(Name);
  } while (FindNextFileA(Search, &Found));
  FindClose(Search);
  return Names;
}

// Every test works in a folder of its own under the temporary folder, with a destination holding the main
// program (as after the unpack stage) and made current (as the destination dialog does), and a Programs
// folder; the Programs value of the shared prefix is put back afterwards.
// Table rows show up in test names and failures by their Name.
template <typename TRow>
std::string RowName(const testing::TestParamInfo<TRow>& Info) {
  return Info.param.Name;
}

class Shortcut : public testing::Test {
 protected:
  void SetUp() override {
    char Temp[MAX_PATH];
    GetTempPathA(MAX_PATH, Temp);
    Root = std::string(Temp) + "glx-lnk-" + std::to_string(GetCurrentProcessId());
    Dest = Root + "\\Dest";
    Programs = Root + "\\Programs";
    RemoveTree(Root);
    ASSERT_TRUE(CreateDirectoryA(Root.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(Dest.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(Programs.c_str(), nullptr));
    WriteFileBytes(Dest + "\\" + MainExe, {'M', 'Z'});
    ASSERT_TRUE(SetCurrentDirectoryA(Dest.c_str()));
    SetupState.DestDir = Dest;
    SetupConfig.MainExeName = MainExe;
    SetupConfig.ShortcutName = "Glimmerix";
    SetProgramsValue(REG_SZ, Programs);
  }

  void TearDown() override {
    SetCurrentDirectoryA("C:\\");
    RemoveTree(Root);
  }

  // The link at Path is a link to the main program in the destination, started there in a normal window,
  // with nothing else set.
  void ExpectLinkToMainProgram(const std::string& Path) {
    TShellLink Link;
    std::string Problem;
    ASSERT_TRUE(ReadShellLink(ReadFileBytes(Path), Link, Problem)) << Path << ": " << Problem;
    EXPECT_EQ(Link.Target, Dest + "\\" + MainExe);
    EXPECT_EQ(Link.WorkingDir, Dest);
    EXPECT_EQ(Link.ShowCommand, static_cast<uint32_t>(SW_SHOWNORMAL));
    EXPECT_EQ(Link.LinkFlags & (HasName | HasArguments | HasIconLocation), 0u);
    EXPECT_EQ(Link.HotKey, 0);
  }

  std::string Root, Dest, Programs;
  TProgramsValueKeeper Keeper;
};

struct TNaming {
  const char* Name;
  const char* GroupName;
  DWORD ValueType;
  const char* ValueEnd;     // appended to the Programs folder in the registry value
  const char* LinkFile;     // also ShortcutName afterwards
};

const TNaming Namings[] = {
    {"Plain", "Glimmerix", REG_SZ, "", "Glimmerix.LNK"},
    {"OwnExtensionKept", "My Tools.lnk", REG_SZ, "", "My Tools.lnk.LNK"},
    {"EmptyName", "", REG_SZ, "", ".LNK"},
    {"FolderWithTrailingBackslash", "Glimmerix", REG_SZ, "\\", "Glimmerix.LNK"},
    {"ExpandableValue", "Glimmerix", REG_EXPAND_SZ, "", "Glimmerix.LNK"},
};

void PrintTo(const TNaming& Row, std::ostream* Out) { *Out << Row.Name; }

class ShortcutNaming : public Shortcut, public testing::WithParamInterface<TNaming> {};

TEST_P(ShortcutNaming, PutsOneLinkToTheMainProgramInThePrograms) {
  const TNaming& Case = GetParam();
  SetupConfig.ShortcutName = Case.GroupName;
  SetProgramsValue(Case.ValueType, Programs + Case.ValueEnd);

  CreateProgramShortcut();

  EXPECT_EQ(SetupConfig.ShortcutName, Case.LinkFile);
  EXPECT_EQ(FolderEntries(Programs), std::vector<std::string>{Case.LinkFile});
  ExpectLinkToMainProgram(Programs + "\\" + Case.LinkFile);
}

INSTANTIATE_TEST_SUITE_P(Names, ShortcutNaming, testing::ValuesIn(Namings), RowName<TNaming>);

TEST_F(Shortcut, ReplacesAnExistingLinkOfTheName) {
  const std::string Path = Programs + "\\Glimmerix.LNK";
  WriteFileBytes(Path, TBytes(4096, 'x'));

  CreateProgramShortcut();

  ExpectLinkToMainProgram(Path);
  EXPECT_LT(ReadFileBytes(Path).size(), 4096u);
}

// Without a Programs folder the bare file name is saved, which lands in the current folder.
struct TNoFolder {
  const char* Name;
  bool ValueMissing;
};

const TNoFolder NoFolders[] = {{"ValueMissing", true}, {"ValueEmpty", false}};

void PrintTo(const TNoFolder& Row, std::ostream* Out) { *Out << Row.Name; }

class ShortcutWithoutPrograms : public Shortcut, public testing::WithParamInterface<TNoFolder> {};

TEST_P(ShortcutWithoutPrograms, LandsInTheDestination) {
  if (GetParam().ValueMissing) {
    DeleteProgramsValue();
  } else {
    SetProgramsValue(REG_SZ, "");
  }

  CreateProgramShortcut();

  EXPECT_TRUE(FolderEntries(Programs).empty());
  ExpectLinkToMainProgram(Dest + "\\Glimmerix.LNK");
}

INSTANTIATE_TEST_SUITE_P(Values, ShortcutWithoutPrograms, testing::ValuesIn(NoFolders), RowName<TNoFolder>);

// The saved path holds at most 254 characters; a longer one is dropped whole, and so is a save into a
// folder that is not there. Either way the call returns quietly.
struct TPathLength {
  const char* Name;
  size_t PathLength;
  const char* ValueEnd;
  bool FolderThere;
  bool LinkMade;
};

const TPathLength PathLengths[] = {
    {"Longest", 254, "", true, true},
    {"LongestBehindTrailingBackslash", 254, "\\", true, true},
    {"OneTooLong", 255, "", true, false},
    {"OneTooLongBehindTrailingBackslash", 255, "\\", true, false},
    {"FolderMissing", 60, "", false, false},
};

// A Programs folder too long for any path (the registry value as long as a text holds, and longer): no
// link, and the run goes on as after any save that fails.
TEST_F(Shortcut, AProgramsFolderTooLongForAPathSkipsTheLink) {
  for (size_t Length : {size_t(300), TextCapacity, TextCapacity + 1, size_t(700)}) {
    SetupConfig.ShortcutName = "Glimmerix";
    SetProgramsValue(REG_SZ, Root + "\\" + std::string(Length - Root.size() - 1, 'p'));
    CreateProgramShortcut();
    EXPECT_EQ(SetupConfig.ShortcutName, "Glimmerix.LNK") << Length;
    EXPECT_TRUE(FolderEntries(Programs).empty()) << Length;
    EXPECT_EQ(FolderEntries(Dest), std::vector<std::string>{MainExe}) << Length;
  }
}

void PrintTo(const TPathLength& Row, std::ostream* Out) { *Out << Row.Name; }

class ShortcutPathLength : public Shortcut, public testing::WithParamInterface<TPathLength> {};

TEST_P(ShortcutPathLength, DecidesWhetherALinkIsMade) {
  const TPathLength& Case = GetParam();
  const std::string Folder = Root + "\\P";
  if (Case.FolderThere) {
    ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), nullptr));
  }
  const size_t NameLength = Case.PathLength - Folder.size() - 1 - 4;
  ASSERT_LT(NameLength, Case.PathLength);
  const std::string GroupName(NameLength, 'n');
  SetupConfig.ShortcutName = GroupName;
  SetProgramsValue(REG_SZ, Folder + Case.ValueEnd);

  CreateProgramShortcut();

  EXPECT_EQ(SetupConfig.ShortcutName, GroupName + ".LNK");
  const std::string Path = Folder + "\\" + GroupName + ".LNK";
  ASSERT_EQ(Path.size(), Case.PathLength);
  if (Case.LinkMade) {
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{GroupName + ".LNK"});
    ExpectLinkToMainProgram(Path);
  } else {
    EXPECT_TRUE(FolderEntries(Folder).empty());
  }
  EXPECT_EQ(FolderEntries(Dest), std::vector<std::string>{MainExe});
}

INSTANTIATE_TEST_SUITE_P(Paths, ShortcutPathLength, testing::ValuesIn(PathLengths), RowName<TPathLength>);

}  // namespace
