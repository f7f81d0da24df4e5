// The uninstaller's report: its lists under their headings, the first line that says whether anything
// failed, a list that fills up without a line cut; and the paths and commands it reads and shows.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "format_tools/uninstall_block_writer.h"
#include "uninstall/uninstall_report.h"

namespace {

const TReportWords Words = {"Lark has been removed.", "Lark could not be removed completely.", "Removed:", "Kept:",
                            "Could not remove:"};

std::string TextOf(const TUninstallReport& Report) {
  std::unique_ptr<char[]> Text(new char[ReportTextCapacity + 1]);
  const size_t Length = ReportText(Report, Words, Text.get());
  return std::string(Text.get(), Length);
}

TEST(UninstallReport, ListsEachKindUnderItsHeadingAndSaysWhenSomethingFailed) {
  auto Report = std::make_unique<TUninstallReport>();
  ClearReport(*Report);
  EXPECT_EQ(TextOf(*Report), "Lark has been removed.\r\n") << "no heading over an empty list";
  NoteItem(Report->Removed, "Lark.Exe");
  NoteItem(Report->Removed, "C:\\WINDOWS\\Help\\Lark.Hlp");
  NoteItem(Report->Kept, "Lark.Lib (changed since it was installed)");
  EXPECT_EQ(TextOf(*Report), "Lark has been removed.\r\n\r\nRemoved:\r\n  Lark.Exe\r\n  C:\\WINDOWS\\Help\\Lark.Hlp\r\n"
                             "\r\nKept:\r\n  Lark.Lib (changed since it was installed)\r\n");
  NoteItem(Report->Failed, "Lark.Dat: Access denied");
  EXPECT_EQ(TextOf(*Report).substr(0, 39), "Lark could not be removed completely.\r\n");
  EXPECT_NE(TextOf(*Report).find("\r\nCould not remove:\r\n  Lark.Dat: Access denied\r\n"), std::string::npos);
}

TEST(UninstallReport, AFullListTakesNoMoreLinesAndCutsNone) {
  auto Report = std::make_unique<TUninstallReport>();
  ClearReport(*Report);
  const std::string Item = "C:\\Program Files\\Lark\\" + std::string(200, 'f');
  for (int I = 0; I < 200; ++I) NoteItem(Report->Kept, Item);
  EXPECT_EQ(Report->Kept.Count, 200) << "every item is counted, the ones left out too";
  EXPECT_TRUE(Report->Kept.Full);
  const std::string Kept(Report->Kept.Chars, Report->Kept.Length);
  EXPECT_LE(Kept.size(), ReportListCapacity);
  EXPECT_EQ(Kept.substr(Kept.size() - 7), "  ...\r\n");
  const std::string Line = "  " + Item + "\r\n";
  EXPECT_EQ((Kept.size() - 7) % Line.size(), 0u) << "whole lines only";
  EXPECT_LE(TextOf(*Report).size(), ReportTextCapacity);
}

struct TShownCase {
  const char* Path;
  const char* Folder;
  const char* Shown;
};

const TShownCase ShownCases[] = {
    {"C:\\Lark\\Lark.Exe", "C:\\Lark\\", "Lark.Exe"},
    {"C:\\LARK\\Lark.Exe", "c:\\lark\\", "Lark.Exe"},                          // letter case aside
    {"C:\\WINDOWS\\Help\\Lark.Hlp", "C:\\Lark\\", "C:\\WINDOWS\\Help\\Lark.Hlp"},
    {"C:\\Lark\\Sub\\Lark.Dat", "C:\\Lark\\", "C:\\Lark\\Sub\\Lark.Dat"},    // only what lies in it
    {"C:\\Larkspur\\Lark.Exe", "C:\\Lark", "C:\\Larkspur\\Lark.Exe"},      // a folder without its backslash
    {"C:\\Lark\\", "C:\\Lark\\", "C:\\Lark\\"},
};

class Shown : public testing::TestWithParam<TShownCase> {};

TEST_P(Shown, NamesWhatLiesInTheDestinationByItsName) {
  EXPECT_EQ(ShownPath(GetParam().Path, GetParam().Folder), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Paths, Shown, testing::ValuesIn(ShownCases));

TEST(UninstallEntry, TheProgramIsTheCommandWithoutItsQuotes) {
  EXPECT_EQ(EntryProgram("C:\\Lark\\UnInstal.Exe"), "C:\\Lark\\UnInstal.Exe");
  EXPECT_EQ(EntryProgram("\"C:\\Program Files\\Lark\\UnInstal.Exe\""), "C:\\Program Files\\Lark\\UnInstal.Exe");
  EXPECT_EQ(EntryProgram("  \"C:\\A B\\UnInstal.Exe\" "), "C:\\A B\\UnInstal.Exe");
  EXPECT_EQ(EntryProgram("\""), "\"");
  EXPECT_EQ(EntryProgram(""), "");
}

TEST(UninstallList, KnowsItsFilesLetterCaseAside) {
  TShippedFile File{"Lark.Lib", 1, {}};
  const std::vector<uint8_t> Payload = EncodeUninstallList({File});
  TUninstallList List;
  ASSERT_EQ(DecodeUninstallList(Payload.data(), Payload.size(), List), "");
  EXPECT_TRUE(ListedInBlock(List, "LARK.LIB"));
  EXPECT_FALSE(ListedInBlock(List, "Mine.Txt"));
}

}  // namespace
