// The uninstall block and the uninstaller's own area: the bytes as a fixture, a round trip through a whole
// uninstaller file, and a table of damaged ones, each refused with what is wrong.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "expect_bytes.h"
#include "format/byte_order.h"
#include "format/uninstall_block.h"
#include "format_tools/product_settings.h"
#include "format_tools/uninstall_block_writer.h"

namespace {

using TBytes = std::vector<uint8_t>;

// The digest is one repeated byte, not computed from any content. A different fill for each file
// makes a digest attached to the wrong file show up.
TShippedFile Shipped(const std::string& Name, uint32_t Size, uint8_t Fill) {
  TShippedFile File{Name, Size, {}};
  for (uint8_t& Byte : File.Digest) Byte = Fill;
  return File;
}

// The four extensions cover the placement rules: the .Hlp goes to the Help folder and the .Lib is
// kept. The damage table computes offsets from these name lengths (8, 10, 8), so a renamed or
// reordered file means new offsets there.
const std::vector<TShippedFile> Files = {Shipped("Lark.Exe", 45568, 0x11), Shipped("ReadMe.Txt", 1976, 0x22),
                                         Shipped("Lark.Hlp", 127333, 0x33), Shipped("Lark.Lib", 49164, 0x44)};
const TBytes Program(1000, 'p');

// The uninstall block comes second, behind a product block, so a reader has to look it up by its
// kind and cannot just take the first block.
TBytes Uninstaller(const TBytes& List) {
  TProductSettings Product{};
  Product.Values[FieldProductName] = {true, 0, "Lark"};
  return AssembleUninstaller(Program, {{ProductBlock, EncodeProduct(Product)}, {UninstallBlock, List}});
}

// The file's size is passed twice: once as the number of bytes in hand, once as the length of the
// whole file. They differ only when the end of a file is read alone.
std::string AreaProblem(const TBytes& File) {
  TExtensionArea Area;
  return std::string(ReadUninstallerArea(File.data(), File.size(), File.size(), Area));
}

TEST(UninstallBlock, BytesFollowTheLayout) {
  const TBytes Bytes = EncodeUninstallList({Shipped("A.Hlp", 0x01020304, 0xAB)});
  TBytes Expected = {1, 0, 0, 0, 1, 0, 0, 0,          // version 1, one file
                     1, 0, 5, 0, 4, 3, 2, 1};          // Help folder, not kept, 5 letters, the size
  Expected.insert(Expected.end(), DigestSize, 0xAB);
  Expected.insert(Expected.end(), {'A', '.', 'H', 'l', 'p'});
  EXPECT_TRUE(SameBytes(Bytes, Expected));
  // Index 9 is the kept flag: eight header bytes, then the place byte, then the flag. The
  // lower-case name shows that the extension's case does not matter.
  EXPECT_EQ(EncodeUninstallList({Shipped("b.lib", 1, 0)})[9], 1) << "a .LIB is kept";
}

TEST(UninstallBlock, RoundTripsThroughTheUninstallersFile) {
  const TBytes File = Uninstaller(EncodeUninstallList(Files));
  EXPECT_EQ(File.size() % 8, 0u) << "padded as the setup file is";
  TExtensionArea Area;
  ASSERT_EQ(ReadUninstallerArea(File.data(), File.size(), File.size(), Area), "");
  const TBlockSpan Block = FindExtensionBlock(Area, UninstallBlock);
  ASSERT_NE(Block.Payload, nullptr);
  std::string Problem;
  // The same payload is read in two ways: here into a full list with digests, and below by
  // stepping through it one file at a time with At as the cursor.
  const std::vector<TShippedFile> Read = DecodeUninstallFiles(TBytes(Block.Payload, Block.Payload + Block.Length), Problem);
  ASSERT_EQ(Problem, "");
  ASSERT_EQ(Read.size(), Files.size());
  for (size_t I = 0; I < Files.size(); ++I) {
    EXPECT_EQ(Read[I].Name, Files[I].Name);
    EXPECT_EQ(Read[I].Size, Files[I].Size);
    EXPECT_TRUE(SameBytes(TBytes(Read[I].Digest, Read[I].Digest + DigestSize),
                          TBytes(Files[I].Digest, Files[I].Digest + DigestSize)));
  }
  TUninstallList List;
  ASSERT_EQ(DecodeUninstallList(Block.Payload, Block.Length, List), "");
  size_t At = 0;
  TUninstallFile Each;
  std::string Places;
  while (NextUninstallFile(List, At, Each)) Places += std::string(Each.Name) + (Each.Place == InHelpFolder ? " help" : "") + (Each.Kept ? " kept" : "") + ";";
  EXPECT_EQ(Places, "Lark.Exe;ReadMe.Txt;Lark.Hlp help;Lark.Lib kept;");
  // Read from its last bytes alone, as the uninstaller reads a file larger than what it holds in memory.
  const size_t Tail = File.size() - Program.size() / 2;
  // The pointer lands 500 bytes into the file, so half the program is left out while the area is
  // complete. The third argument still gives the full file's length.
  EXPECT_EQ(ReadUninstallerArea(File.data() + File.size() - Tail, Tail, File.size(), Area), "");
}

// A null function means that stage is left alone. Problem is compared as the beginning of the
// message, so a row may stop before the details.
struct TDamage {
  const char* Name;
  std::function<void(TBytes& List)> ToList;   // applied to the payload before it is put into the file
  std::function<void(TBytes& File)> ToFile;   // applied to the whole file afterwards
  const char* Problem;
};

const size_t First = UninstallHeaderSize;   // where the first file begins in the payload

// A file's record is 40 fixed bytes (8 of fields, 32 of digest) and its name. The third therefore
// starts 2 * 40 + 18 bytes after First, and the fourth 3 * 40 + 26, with its kept flag one byte
// on. CountBeyondTheFiles announces five files where four follow, so reading runs out in the
// fifth. NameTwice differs only in case, which still counts as the same name.
const TDamage Damages[] = {
    {"NoArea", nullptr, [](TBytes& F) { F = Program; }, "it carries no uninstall block (mkdist build appends one)"},
    {"NoUninstallBlock", nullptr,
     [](TBytes& F) { F = AssembleUninstaller(Program, {{ProductBlock, {}}}); },
     "it carries no uninstall block (mkdist build appends one)"},
    {"ByteFlippedInTheBlock", nullptr, [](TBytes& F) { F[Program.size() + 20] ^= 1; },
     "its extension area fails its CRC check"},
    {"AreaLongerThanTheFile", nullptr, [](TBytes& F) { Put32(&F[F.size() - 20], 1u << 20); },
     "its extension area claims 1048576 bytes, more than the file holds"},
    {"NewerLayout", [](TBytes& L) { L[0] = 2; }, nullptr,
     "its uninstall block has layout version 2; this uninstaller reads version 1"},
    {"ReservedHeaderField", [](TBytes& L) { L[6] = 1; }, nullptr,
     "its uninstall block has a nonzero reserved field in its header"},
    {"NoFiles", [](TBytes& L) { L = EncodeUninstallList({}); }, nullptr,
     "its uninstall block lists 0 files, not 1 to 256"},
    {"CountBeyondTheFiles", [](TBytes& L) { L[4] = 5; }, nullptr, "its uninstall block ends inside its file 5"},
    {"CutInsideAName", [](TBytes& L) { L.pop_back(); }, nullptr, "its uninstall block ends inside its file 4"},
    {"BytesAfterTheLastFile", [](TBytes& L) { L.push_back(0); }, nullptr,
     "its uninstall block has bytes after its last file"},
    {"UnknownPlace", [](TBytes& L) { L[First] = 2; }, nullptr, "its uninstall block's file 1 has place 2, not 0 or 1"},
    {"HelpFileInTheDestination", [](TBytes& L) { L[First + 2 * 40 + 18] = 0; }, nullptr,
     "its uninstall block's file 3 (Lark.Hlp) is not placed as the install places it"},
    {"LibraryNotKept", [](TBytes& L) { L[First + 3 * 40 + 26 + 1] = 0; }, nullptr,
     "its uninstall block's file 4 (Lark.Lib) is not placed as the install places it"},
    {"NameWithABackslash", [](TBytes& L) { L[First + 40 + 1] = '\\'; }, nullptr,
     "its uninstall block's file 1 is not a file name: it "},
    {"NameTwice", [](TBytes& L) { L = EncodeUninstallList({Files[0], Shipped("LARK.EXE", 1, 0)}); }, nullptr,
     "its uninstall block lists LARK.EXE twice"},
};

class DamagedUninstaller : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedUninstaller, IsRefused) {
  TBytes List = EncodeUninstallList(Files);
  // List damage goes in before the file is assembled, so the CRC matches the damaged bytes and the
  // block's own checks are reached. File damage comes afterwards and meets the checks on the area
  // first.
  if (GetParam().ToList) GetParam().ToList(List);
  TBytes File = Uninstaller(List);
  if (GetParam().ToFile) GetParam().ToFile(File);
  const std::string Problem = AreaProblem(File);
  EXPECT_EQ(Problem.substr(0, std::string(GetParam().Problem).size()), GetParam().Problem) << Problem;
  // An empty Problem in a row would match any message as a prefix; this line still demands a
  // refusal.
  EXPECT_FALSE(Problem.empty());
}

// The row names become part of the test names, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, DamagedUninstaller, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) { return std::string(Info.param.Name); });

}  // namespace
