// The product block: its bytes as a fixture, a full round trip into the configuration record, and every
// way a block can be malformed, each refused with the damaged-setup text.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "bmp_bytes.h"
#include "builders.h"
#include "expect_bytes.h"
#include "format/extension_area.h"
#include "format/product_block.h"
#include "format/trailer_layout.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/setup_layout.h"
#include "format_tools/trailer_writer.h"

namespace {

using TBytes = std::vector<uint8_t>;

// Puts product blocks together byte by byte or through EncodeProduct, hands them to the decoder,
// and checks either the values that come out or the exact refusal text. A raw field is four header
// bytes (number, zero, length with its low byte first) and then the value, so a test can also hold
// blocks that break the rules. Sound blocks go on into a TSetupConfig, where the tests look at
// what was set and what stayed. Names that must fit each other have their own table, and the last
// test sends a block through a whole setup file.
TBytes Field(int Number, const std::string& Value) {
  TBytes Bytes = {static_cast<uint8_t>(Number), 0, static_cast<uint8_t>(Value.size()),
                  static_cast<uint8_t>(Value.size() >> 8)};
  for (char C : Value) Bytes.push_back(static_cast<uint8_t>(C));
  return Bytes;
}

// Joins the fields just as they are given, neither sorted nor rid of repeats, so that a test can
// put field 6 ahead of field 5 or give it twice.
TBytes Fields(std::initializer_list<TBytes> Parts) {
  TBytes Bytes;
  for (const TBytes& Part : Parts) Bytes.insert(Bytes.end(), Part.begin(), Part.end());
  return Bytes;
}

// A logo of Bits bits per pixel with a full colour table, every pixel of colour 1.
std::string Logo(int Bits) { return DibBytes(204, 66, Bits, 40, 0, '\x11'); }

// Overwrites four bytes at offset At of a copy, low byte first. The offsets used are those of the
// 40-byte BITMAPINFOHEADER: 0 its own size, 4 width, 8 height, 14 bits per pixel, 16 compression,
// 32 colours listed. The bit count is only two bytes wide, so writing 32 at 14 also puts zeros
// into the low half of the compression field, which leaves an uncompressed bitmap uncompressed. At
// + 4 must not pass the end of Dib.
std::string With(std::string Dib, size_t At, uint32_t Value) {
  Put32(reinterpret_cast<uint8_t*>(&Dib[At]), Value);
  return Dib;
}

// Together too long for one path: 233 characters of folder, a backslash and a name of 64 make 298,
// above 259. The folder alone still has room for a 19-character name (233 + 1 + 19 = 253), so it
// is the long name that breaks the pair. Both strings must stay defined above the table that uses
// them, since objects of one file are initialised from top to bottom.
const std::string Long64(64, 'm');
const std::string Folder233 = "C:\\" + std::string(230, 'f');

TEST(ProductBlock, BytesFollowTheLayout) {
  TProductSettings Settings{};
  // The initialisers are Present, Color and Bytes. A colour field is written from Color and a text
  // field from Bytes; the other one stays at its empty value here.
  Settings.Values[FieldTitleColor] = {true, 0x00123456, ""};
  Settings.Values[FieldProductName] = {true, 0, "Lark"};
  const TBytes Expected = {3, 0, 4, 0, 0x56, 0x34, 0x12, 0x00,   // TitleColor, little-endian
                           6, 0, 4, 0, 'L',  'a',  'r',  'k'};   // ProductName
  EXPECT_TRUE(SameBytes(EncodeProduct(Settings), Expected));
  EXPECT_TRUE(EncodeProduct(TProductSettings{}).empty()) << "a block that sets nothing is empty";
}

// Goes through the ProductFields table instead of a list of its own, so a field added there is
// tested here too, provided the values made below suit its kind.
TEST(ProductBlock, EveryFieldRoundTripsIntoTheRecord) {
  TProductSettings Settings{};
  for (const TProductField& Each : ProductFields) {
    TProductValue& Value = Settings.Values[Each.Number];
    Value.Present = true;
    // Code page and language travel in Color as numbers, and each needs a value its own rule
    // accepts. Colours are multiplied by the field's number so that no two fields share one and a
    // mix-up shows: field 1 gets 0x00010203 and field 3 gets 0x00030609.
    Value.Color = Each.Kind == CodePageKind   ? 1251
                  : Each.Kind == LanguageKind ? 0x05
                                              : 0x00010203u * static_cast<uint32_t>(Each.Number);
    // The field's number is part of each text for the same reason. The form follows the kind: a
    // folder needs its drive and backslash, and only messages and the licence get a line break and
    // a tab, which a one-line text may not have.
    Value.Bytes = Each.Kind == LogoKind       ? Logo(8)
                  : Each.Kind == FolderKind   ? "D:\\Lark " + std::to_string(Each.Number)
                  : Each.Kind == MessageKind || Each.Kind == LicenseKind ? "Line\r\nand\ttab \xA9 " + std::to_string(Each.Number)
                                              : "Lark" + std::to_string(Each.Number);
    // A text with inserts must hold each of them once or it is refused, so a field with two
    // inserts gets " %1 %2" at its end.
    for (int Insert = 1; Insert <= Each.Inserts; ++Insert) Value.Bytes += " %" + std::to_string(Insert);
  }
  Settings.Values[FieldShortcutName].Bytes = "\xC3rka 4";   // a shortcut's name may leave ASCII
  TProductSettings Read;
  ASSERT_EQ(DecodeProduct(EncodeProduct(Settings), Read), "");
  for (const TProductField& Each : ProductFields) {
    EXPECT_TRUE(Read.Values[Each.Number].Present) << Each.Name;
    // Each value is compared on the member that its kind carries through the block. Settings has
    // both members filled for every field, so comparing both would ask for something the block
    // does not hold.
    if (Each.Kind == ColorKind || Each.Kind == CodePageKind || Each.Kind == LanguageKind)
      EXPECT_EQ(Read.Values[Each.Number].Color, Settings.Values[Each.Number].Color) << Each.Name;
    else EXPECT_EQ(Read.Values[Each.Number].Bytes, Settings.Values[Each.Number].Bytes) << Each.Name;
  }

  TSetupConfig Config{};
  // Set before the block is applied, so that a write to it by ApplyProductSettings would show in
  // the check below.
  Config.DiskCount = 3;
  ApplyProductSettings(Read, Config);
  EXPECT_EQ(Config.GradientFrom, 0x00010203u);
  EXPECT_EQ(Config.TitleColor, 0x00030609u);
  EXPECT_EQ(Config.DiskCount, 3) << "the volumes set it, never the product block";
  EXPECT_EQ(Config.ShortcutName, "\xC3rka 4");
  EXPECT_STREQ(Config.ProductName, "Lark6");
  EXPECT_STREQ(Config.DefaultDestDir, "D:\\Lark 9");
  EXPECT_STREQ(Config.BannerTitle, "Lark11");
  EXPECT_STREQ(Config.SuccessText, "Line\r\nand\ttab \xA9 15");
}

// The setup program keeps the block's values as texts that end in a zero, apart from the block.
TEST(ProductBlock, TextsAreCopiedEachWithAZeroAfterIt) {
  // Holds a plain text, an empty one and one with a line break, in ascending field order as the
  // decoder demands.
  const TBytes Payload = Fields({Field(6, "Lark"), Field(11, ""), Field(16, "Licence\r\n")});
  TDecodedProduct Product;
  ASSERT_EQ(DecodeProduct(Payload.data(), Payload.size(), Product), "");
  // Filled with '#' so that a zero which was not written is seen as a '#' below. The size is 4
  // bytes of "Lark", none of the empty title, 9 of "Licence\r\n" and one zero for each of the
  // ProductFieldLimit slots, whether the field is present or not.
  std::vector<char> Texts(ProductTextsSize(Product), '#');
  EXPECT_EQ(Texts.size(), 4u + 0u + 9u + ProductFieldLimit) << "every value's bytes and a zero each";
  // Also points the values at their copies, which the range checks below rely on. Texts must
  // therefore live as long as Product and the record filled from it.
  CopyProductTexts(Product, Texts.data());
  for (int Number : {FieldProductName, FieldBannerTitle, FieldLicense}) {
    const std::string_view Bytes = Product.Values[Number].Bytes;
    EXPECT_GE(Bytes.data(), Texts.data());
    EXPECT_LT(Bytes.data(), Texts.data() + Texts.size());
    // Reads one byte past the view on purpose. That byte lies inside Texts, and the record's plain
    // C strings depend on it being zero.
    EXPECT_EQ(Bytes.data()[Bytes.size()], '\0');
  }
  EXPECT_EQ(Product.Values[FieldProductName].Bytes, "Lark");
  EXPECT_EQ(Product.Values[FieldLicense].Bytes, "Licence\r\n");
  TSetupConfig Config{};
  ApplyDecodedProduct(Product, Config);
  EXPECT_STREQ(Config.ProductName, "Lark");
  EXPECT_STREQ(Config.BannerTitle, "");
}

TEST(ProductBlock, WhatIsLeftOutKeepsTheRecordsValue) {
  TProductSettings Settings{};
  // Present with no bytes, which differs from a field left out: this one replaces the record's
  // title, while the absent product name leaves the record's own in place.
  Settings.Values[FieldBannerTitle] = {true, 0, ""};
  TProductSettings Read;
  ASSERT_EQ(DecodeProduct(EncodeProduct(Settings), Read), "");
  TSetupConfig Config{};
  Config.ProductName = "Glimmerix";
  Config.BannerTitle = "Glimmerix Installation";
  ApplyProductSettings(Read, Config);
  EXPECT_STREQ(Config.ProductName, "Glimmerix");
  EXPECT_STREQ(Config.BannerTitle, "") << "an empty title is a value: the background draws none";
  EXPECT_FALSE(Read.Values[FieldLicense].Present);
}

// Names that are each sound but cannot work together, as a block applied over the record gives them.
struct TClash {
  const char* Label;
  // In the order main program, staging file, volume 1, destination folder.
  TProductNames Names;
  // The number of the field the refusal blames, or 0 when the names go together.
  int Field;
  const char* Words;
};

// Names are compared without regard to case. VolumeName is volume 1 itself, and the later volumes
// take its stem with .002, .003 and so on, so "Lark.002" as volume 1 meets volume 2. While it is
// unpacked the image bears the main program's name with its last character replaced by _, or by ~
// where it is _ already: Lark.Exe gives lark.ex_, and Lark.Ex_ gives Lark.Ex~. A clash between
// volumes or with the setup program blames VolumeName; one that involves the staging file or the
// main program blames that name.
const TClash Clashes[] = {
    {"Sound", {"Glimmerix.Exe", "Glimmeri._CA", "Glimmeri.001", "C:\\Program Files\\Glimmerix"}, 0, ""},
    {"VolumeIsTheSetupProgram", {"Lark.Exe", "Lark._CA", "Setup.exe", "C:\\Lark"}, FieldVolumeName,
     "VolumeName \"Setup.exe\" gives the setup program and volume 1 one name (Setup.exe)"},
    {"Volume2IsTheSetupProgram", {"Lark.Exe", "Lark._CA", "setup.001", "C:\\Lark"}, 0, ""},
    {"Volume1IsVolume2", {"Lark.Exe", "Lark._CA", "Lark.002", "C:\\Lark"}, FieldVolumeName,
     "VolumeName \"Lark.002\" gives volume 1 and volume 2 one name (Lark.002)"},
    {"Volume3AnyCase", {"Lark.Exe", "Lark._CA", "Lark.003", "C:\\Lark"}, FieldVolumeName,
     "VolumeName \"Lark.003\" gives volume 1 and volume 3 one name (Lark.003)"},
    {"StagingIsTheSetupProgram", {"Lark.Exe", "setup.EXE", "Lark.001", "C:\\Lark"}, FieldStagingName,
     "StagingName \"setup.EXE\" gives the setup program and the staging file one name (setup.EXE)"},
    {"StagingIsVolume2", {"Lark.Exe", "LARK.002", "Lark.001", "C:\\Lark"}, FieldStagingName,
     "StagingName \"LARK.002\" gives volume 2 and the staging file one name (LARK.002)"},
    {"StagingIsTheImageWhileUnpacked", {"Lark.Exe", "lark.ex_", "Lark.001", "C:\\Lark"}, FieldStagingName,
     "StagingName \"lark.ex_\" gives the image while it is unpacked and the staging file one name (lark.ex_)"},
    {"Volume1IsTheImageWhileUnpacked", {"Lark.Ex_", "Lark._CA", "Lark.Ex~", "C:\\Lark"}, FieldMainExeName,
     "MainExeName \"Lark.Ex_\" gives volume 1 and the image while it is unpacked one name (Lark.Ex~)"},
    {"MainIsTheSetupProgram", {"Setup.Exe", "Lark._CA", "Lark.001", "C:\\Lark"}, FieldMainExeName,
     "MainExeName \"Setup.Exe\" gives the setup program and the main program one name (Setup.Exe)"},
    {"MainIsVolume2", {"lark.002", "Lark._CA", "Lark.001", "C:\\Lark"}, FieldMainExeName,
     "MainExeName \"lark.002\" gives volume 2 and the main program one name (lark.002)"},
    {"NoRoomForTheMainProgram", {std::string_view(Long64), "Lark._CA", "Lark.001", Folder233}, FieldDefaultDestDir,
     " leaves no room for a name of 64 characters (the longest of the main "
     "program's, the staging file's and an entry's) within 259 characters"},
    {"RoomForTheMainProgram", {std::string_view(Long64), "Lark._CA", "Lark.001", "C:\\Lark"}, 0, ""},
};

class ProductNames : public testing::TestWithParam<TClash> {};

TEST_P(ProductNames, GoTogetherOrNameTheFieldToBlame) {
  const TClash& Case = GetParam();
  // Starts at a value no row expects, so a sound set of names passes only if the call itself
  // writes 0.
  int Field = -1;
  const std::string Words(ProductNamesClash(Case.Names, Field));
  EXPECT_EQ(Field, Case.Field);
  // A folder too long to write out in the table is quoted before the words.
  const std::string Folder = Case.Field == FieldDefaultDestDir ? "DefaultDestDir '" + std::string(Case.Names.DefaultDestDir) + "'" : "";
  EXPECT_EQ(Words, Folder + Case.Words);
}

// The label becomes part of the test's name, so it must be unique in its table and made of
// letters, digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Cases, ProductNames, testing::ValuesIn(Clashes),
                         [](const testing::TestParamInfo<TClash>& Info) { return Info.param.Label; });

// Checks the names in the record, where those of a block and those already there meet. Each clash
// is made by changing one name of a set that has just passed. When staging file and main program
// are alike, neither field is blamed and the staging file's spelling is quoted.
TEST(ProductBlock, AMainProgramNamedLikeTheStagingFileCannotRun) {
  TSetupConfig Config{};
  Config.MainExeName = "Glimmerix.Exe";
  Config.StagingName = "Glimmeri._CA";
  Config.VolumeName = "Glimmeri.001";
  Config.DefaultDestDir = "C:\\Program Files\\Glimmerix";
  EXPECT_EQ(AppliedNamesProblem(Config), "");
  Config.MainExeName = "GLIMMERI._ca";
  EXPECT_EQ(AppliedNamesProblem(Config), "The setup file is damaged: its product configuration names the staging "
                                         "file and the main program alike (Glimmeri._CA).");
  // Puts the main program's name back first, so that the volume's name is the only thing wrong in
  // the next check.
  Config.MainExeName = "Glimmerix.Exe";
  Config.VolumeName = "SETUP.EXE";
  EXPECT_EQ(AppliedNamesProblem(Config), "The setup file is damaged: its product configuration's VolumeName "
                                         "\"SETUP.EXE\" gives the setup program and volume 1 one name (SETUP.EXE).");
}

TEST(ProductBlock, LogosOfEachKindAreTaken) {
  for (int Bits : {4, 8, 24}) {
    EXPECT_EQ(LogoProblem(Logo(Bits)), "") << Bits;
    // The pixels follow the 40-byte header and the colour table of four bytes per colour: 40 + 64
    // = 104 for 4 bits, 40 + 1024 = 1064 for 8 bits. A 24-bit logo has no table, so its pixels
    // start at 40.
    EXPECT_EQ(LogoBitsOffset(Logo(Bits)), Bits == 24 ? 40u : 40u + (4u << Bits)) << Bits;
  }
  std::string Fewer = With(Logo(8), 32, 2);   // two colours listed: a table of 8 bytes
  // Takes out the 254 table entries that are no longer listed (1016 bytes), so the pixels move up
  // to 48, where the shorter table ends.
  Fewer.erase(40 + 8, 4 * 256 - 8);
  EXPECT_EQ(LogoProblem(Fewer), "");
  EXPECT_EQ(LogoBitsOffset(Fewer), 48u);
}

struct TMalformed {
  const char* Label;
  TBytes Payload;
  // Only what follows the opening words that all refusals here share; the test puts those in
  // front.
  const char* Problem;
};

class MalformedProduct : public testing::TestWithParam<TMalformed> {};

TEST_P(MalformedProduct, IsRefusedWithItsReason) {
  TProductSettings Settings;
  EXPECT_EQ(DecodeProduct(GetParam().Payload, Settings), std::string("The setup file is damaged: its product ") +
                                                             GetParam().Problem);
}

// One character more than the 255 a title may have.
const std::string Long256(256, 'x');
// A macro because it is joined to the literal before it when the table is compiled. The longest
// folder with room for a 19-character name has 239 characters (239 + 1 + 19 = 259); the table's
// long one has 3 + 237 = 240.
#define DEST_REFUSED \
  "is not a folder the destination dialog takes: a drive letter A to Z, a colon and a backslash first, and " \
  "room for a 19-character name in it within 259 characters."

// Values that contain a zero byte are given with their length, as a string made from the bare
// literal would end at the zero. The limits are tried close by: the bytes E1 04 are 0x04E1, or
// 1249, one below the lowest code page, and EB 04 is 1259, one above the highest. A 4-bit row of
// 204 pixels takes 102 bytes, padded to 104, so a logo needs 40 + 64 + 104 * 66 = 6968 bytes and
// the short one has 6967. A height of -66 marks rows stored top-down.
const TMalformed Malformed[] = {
    {"TornHeader", {6, 0, 4}, "configuration ends inside a field's header."},
    {"TornValue", {6, 0, 9, 0, 'L', 'a'}, "configuration ends inside ProductName."},
    {"FieldZero", Field(0, "x"), "configuration has field 0, which this setup program does not know."},
    {"UnknownField", Field(200, "x"), "configuration has field 200, which this setup program does not know."},
    {"CodePageBelow", Field(FieldCodePage, std::string("\xE1\x04", 2)),
     "configuration's CodePage is 1249; it is a Windows code page 1250 to 1258."},
    {"CodePageAbove", Field(FieldCodePage, std::string("\xEB\x04", 2)),
     "configuration's CodePage is 1259; it is a Windows code page 1250 to 1258."},
    {"CodePageOfFourBytes", Field(FieldCodePage, std::string("\xE2\x04\0\0", 4)),
     "configuration has a CodePage of 4 bytes; a code page has 2."},
    {"InsertLacking", Field(FieldExitCaption, "Exit"),
     "configuration's ExitCaption lacks %1, where the program fills in its value."},
    {"SecondInsertLacking", Field(FieldDiskSpaceText, "Needs %1"),
     "configuration's DiskSpaceText lacks %2, where the program fills in its value."},
    {"InsertThrice", Field(FieldExitCaption, "%1 %1 %1"),
     "configuration's ExitCaption has %1 more than once; the program fills it in once."},
    {"ParticularsNameTwice", Field(FieldVolumeCrcText, "%1 has CRC %2 (%1), not %3"),
     "configuration's VolumeCrcText has %1 more than once; the program fills it in once."},
    {"InsertBeyond", Field(FieldDamagedText, "Damaged: %1 %2"), "configuration's DamagedText has %2; it takes %1 to %1."},
    {"DamagedTooLongToFill", Field(FieldDamagedText, "%1" + std::string(100, 'x')),
     "configuration's DamagedText is longer than 100 characters."},
    {"ParticularsWithoutTheirName", Field(FieldVolumeSizeText, "%2 bytes, should be %3"),
     "configuration's VolumeSizeText lacks %1, where the program fills in its value."},
    {"ParticularsTooLongToFill", Field(FieldStreamEndText, "%1" + std::string(120, 'x')),
     "configuration's StreamEndText is longer than 120 characters."},
    {"OutOfOrder", Fields({Field(6, "Lark"), Field(5, "Lark.Exe")}),
     "configuration has MainExeName out of order or twice."},
    {"Twice", Fields({Field(6, "Lark"), Field(6, "Lark")}), "configuration has ProductName out of order or twice."},
    {"SecondByte", {6, 1, 1, 0, 'L'}, "configuration has a field header whose second byte is not zero."},
    {"ShortColour", Field(1, "abc"), "configuration has a GradientFrom of 3 bytes; a colour has 4."},
    {"ColourTopByte", Field(2, std::string("\0\0\0\1", 4)),
     "configuration's GradientTo is not a colour (its top byte is not zero)."},
    {"LongTitle", Field(11, Long256), "configuration's BannerTitle is longer than 255 characters."},
    {"TitleOnTwoLines", Field(11, "Lark\r\nSetup"),
     "configuration's BannerTitle has a line break or another control character; it is one line."},
    {"ZeroInText", Field(10, std::string("(c)\0Lark", 8)),
     "configuration's CopyrightLine has a line break or another control character; it is one line."},
    {"EmptyProductName", Field(6, ""), "configuration's ProductName is empty."},
    {"KeyInProductName", Field(6, "Lark\\Notes"),
     "configuration's ProductName has a \\ or a control character; it names a registry key."},
    {"FolderInFileName", Field(5, "bin\\Lark.Exe"), "configuration's MainExeName is not a bare file name."},
    {"DotDotVolume", Field(7, ".."), "configuration's VolumeName is not a bare file name."},
    {"DeviceAsMainProgram", Field(5, "nul.exe"), "configuration's MainExeName names the Windows device NUL."},
    {"StagingEndsInDot", Field(8, "Lark._CA."), "configuration's StagingName ends in a dot, which Windows drops."},
    {"MainProgramBeyondAscii", Field(5, "Caf\xE9.exe"),
     "configuration's MainExeName has a character outside printable ASCII."},
    {"ShortcutForbiddenCharacter", Field(4, "Caf\xE9 | Bar"),
     "configuration's ShortcutName has a character that Windows forbids in file names."},
    {"NoDrive", Field(9, "\\Lark"), "configuration's DefaultDestDir " DEST_REFUSED},
    {"LowerDrive", Field(9, "c:\\Lark"), "configuration's DefaultDestDir " DEST_REFUSED},
    {"DriveAlone", Field(9, "C:"), "configuration's DefaultDestDir " DEST_REFUSED},
    {"DriveRelative", Field(9, "C:Glimmerix"), "configuration's DefaultDestDir " DEST_REFUSED},
    {"ConsoleAsVolume", Field(7, "CONIN$.001"), "configuration's VolumeName names the Windows device CONIN$."},
    {"FolderTooLongForANameInIt", Field(9, "C:\\" + std::string(237, 'f')),
     "configuration's DefaultDestDir " DEST_REFUSED},
    {"LoneLineFeed", Field(14, "Wrong disk.\nAgain"),
     "configuration's WrongDiskText has a control character other than a tab or a line break."},
    {"LoneReturn", Field(16, "Licence\r"),
     "configuration's License has a control character other than a tab or a line break."},
    {"LogoTooNarrow", Field(17, With(Logo(4), 4, 200)),
     "configuration's Logo is 200 x 66 pixels; the background shows a logo of 204 x 66."},
    {"LogoTopDown", Field(17, With(Logo(4), 8, uint32_t(-66))),
     "configuration's Logo has its rows top-down; a logo's rows are stored bottom-up."},
    {"Logo32Bits", Field(17, With(Logo(4), 14, 32)),
     "configuration's Logo has 32 bits per pixel; a logo has 4, 8 or 24."},
    {"LogoCompressed", Field(17, With(Logo(8), 16, 1)),
     "configuration's Logo is compressed; a logo is stored uncompressed."},
    {"LogoTooManyColours", Field(17, With(Logo(4), 32, 17)),
     "configuration's Logo lists 17 colours, more than 4 bits can address."},
    {"LogoShort", Field(17, Logo(4).substr(0, 6967)),
     "configuration's Logo holds 6967 bytes of bitmap where its header asks for 6968."},
    {"LogoNoHeader", Field(17, With(Logo(4), 0, 124)),
     "configuration's Logo is not a Windows 3.x bitmap (its header is not the 40-byte BITMAPINFOHEADER)."},
};

INSTANTIATE_TEST_SUITE_P(Cases, MalformedProduct, testing::ValuesIn(Malformed),
                         [](const testing::TestParamInfo<TMalformed>& Info) { return Info.param.Label; });

TEST(ProductBlock, SetupLayoutDecodesTheBlockAndRefusesAMalformedOne) {
  // One file of 10 bytes behind a main program of 20, so that the trailer is sound and only the
  // product block can cause a refusal.
  const TTrailer Trailer = TrailerOf(30, {{5, "a.txt", 20, 10}});
  const TBytes TrailerBytes = EncodeTrailer(Trailer);
  // Lays out 512 filler bytes, the extension area and the trailer, in that order. The area's
  // writer is given the number of bytes before and after it, so both must match what is put around
  // it here.
  auto SetupFile = [&](const TBytes& Payload) {
    TBytes File(512, 0);
    TBytes Area = EncodeExtensionArea({{ProductBlock, Payload}}, 512, TrailerBytes.size());
    File.insert(File.end(), Area.begin(), Area.end());
    File.insert(File.end(), TrailerBytes.begin(), TrailerBytes.end());
    return File;
  };
  TSetupLayout Layout;
  TBytes Sound = SetupFile(Field(6, "Lark"));
  ASSERT_EQ(ReadSetupLayout(Sound.data(), Sound.size(), Layout), "");
  EXPECT_TRUE(Layout.HasProduct);
  EXPECT_EQ(Layout.Product.Values[FieldProductName].Bytes, "Lark");
  // The area around this block is intact. Only its content is wrong, so the refusal shows that
  // reading the layout also decodes the block.
  TBytes Bad = SetupFile(Field(6, ""));
  EXPECT_EQ(ReadSetupLayout(Bad.data(), Bad.size(), Layout),
            "The setup file is damaged: its product configuration's ProductName is empty.");
}

}  // namespace
