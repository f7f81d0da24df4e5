// The tests' link file reader on a hand-made file: it must find the fields where the format puts them and
// refuse files that are cut short or point outside themselves, so that the Wine tests can trust it.
#include "shell_link_reader.h"
#include <gtest/gtest.h>

namespace {

// A link to C:\Apps\G.Exe starting in C:\Apps, normal window, no item id list.
const std::vector<uint8_t> HandMadeLink = {
    // 0x00 header size, 0x04 class id {00021401-0000-0000-C000-000000000046}
    0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x46,
    // 0x14 flags: link info, working folder, unicode; 0x18 attributes
    0x92, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00,
    // 0x1C creation, access and write times
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x34 file size, 0x38 icon index, 0x3C show command 1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    // 0x40 hot key, then reserved up to 0x4C
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // 0x4C link info: size 0x3C, header size 0x1C, flags 1, volume id at 0x1C, base path at 0x2D,
    // no network part, suffix at 0x3B
    0x3C, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x2D, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3B, 0x00, 0x00, 0x00,
    // +0x1C volume id: size 0x11, fixed drive, serial, label at 0x10 (empty)
    0x11, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12, 0x10, 0x00, 0x00, 0x00, 0x00,
    // +0x2D local base path "C:\Apps\G.Exe", +0x3B empty suffix
    'C', ':', '\\', 'A', 'p', 'p', 's', '\\', 'G', '.', 'E', 'x', 'e', 0x00, 0x00,
    // 0x88 working folder: 7 UTF-16 characters "C:\Apps"
    0x07, 0x00, 'C', 0, ':', 0, '\\', 0, 'A', 0, 'p', 0, 'p', 0, 's', 0,
    // 0x98 end of the extra data
    0x00, 0x00, 0x00, 0x00};

constexpr size_t StringDataEnd = 0x98;

TEST(ShellLinkReader, FindsTheFieldsOfAHandMadeLink) {
  TShellLink Link;
  std::string Problem;
  ASSERT_TRUE(ReadShellLink(HandMadeLink, Link, Problem)) << Problem;
  EXPECT_EQ(Link.LinkFlags, HasLinkInfo | HasWorkingDir | IsUnicode);
  EXPECT_EQ(Link.ShowCommand, 1u);
  EXPECT_EQ(Link.HotKey, 0);
  EXPECT_EQ(Link.Target, "C:\\Apps\\G.Exe");
  EXPECT_EQ(Link.WorkingDir, "C:\\Apps");
  EXPECT_EQ(Link.Arguments, "");
  EXPECT_EQ(Link.Description, "");
}

TEST(ShellLinkReader, EndsAStringAtAZeroCountedIn) {
  std::vector<uint8_t> Bytes = HandMadeLink;
  Bytes[0x88] = 0x08;
  Bytes.insert(Bytes.begin() + StringDataEnd, {0x00, 0x00});
  TShellLink Link;
  std::string Problem;
  ASSERT_TRUE(ReadShellLink(Bytes, Link, Problem)) << Problem;
  EXPECT_EQ(Link.WorkingDir, "C:\\Apps");
}

TEST(ShellLinkReader, RefusesEveryCutBeforeTheStringDataEnds) {
  for (size_t Length = 0; Length < StringDataEnd; ++Length) {
    const std::vector<uint8_t> Cut(HandMadeLink.begin(), HandMadeLink.begin() + Length);
    TShellLink Link;
    std::string Problem;
    EXPECT_FALSE(ReadShellLink(Cut, Link, Problem)) << "cut at " << Length;
  }
}

struct TDamage {
  const char* Name;
  size_t Offset;
  uint8_t Value;
  const char* Problem;
};

const TDamage Damages[] = {
    {"HeaderSize", 0x00, 0x4D, "header size"},
    {"ClassId", 0x13, 0x47, "class"},
    {"LinkInfoSizeBeyondFile", 0x4D, 0x10, "link info size"},
    {"BasePathOutsideLinkInfo", 0x4C + 0x10, 0x3C, "local base path"},
    {"SuffixWithoutZero", 0x4C + 0x3B, 'x', "common path suffix"},
    {"WorkingFolderLongerThanFile", 0x88, 0x0B, "string data"},
};

class DamagedLink : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedLink, IsRefusedWithItsProblem) {
  std::vector<uint8_t> Bytes = HandMadeLink;
  Bytes[GetParam().Offset] = GetParam().Value;
  TShellLink Link;
  std::string Problem;
  EXPECT_FALSE(ReadShellLink(Bytes, Link, Problem));
  EXPECT_NE(Problem.find(GetParam().Problem), std::string::npos) << Problem;
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedLink, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) { return std::string(Info.param.Name); });

}  // namespace
