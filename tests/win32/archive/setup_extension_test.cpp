// The start-up read of the extension area from real files, and the trailer read at the logical end of a
// signed setup file.
#include <gtest/gtest.h>
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "product/product_extension.h"
#include "builders.h"
#include "code_page_cases.h"
#include "expect_raises.h"
#include "format/crc32.h"
#include "format/damaged_setup.h"
#include "format/setup_tail.h"
#include "format/trailer_layout.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/trailer_writer.h"
#include "pe_header.h"
#include "scratch_files.h"
#include "base/errors.h"
#include "setup_file_fixture.h"

namespace {

// SetupFile encodes this trailer and takes the checksum from the same bytes; the tests then expect
// its total of 30 and the name "a.txt" back.
const TTrailer Sample = TrailerOf(30, {{5, "a.txt", 20, 10}});

// Program, an area with an integrity block for Sample (two volumes), the trailer; a certificate table
// of 40 bytes after it when Signed.
TBytes SetupFile(bool Signed) {
  // Encoded first, because the integrity block needs the trailer's CRC and the extension area its
  // length.
  TBytes Trailer = EncodeTrailer(Sample);
  TIntegrity Integrity{};
  Integrity.ImageSize = Sample.TotalSize;
  Integrity.TrailerCrc = Crc32(0, Trailer.data(), Trailer.size());
  Integrity.VolumeCount = 2;
  Integrity.VolumeSize[0] = 100;
  Integrity.VolumeSize[1] = 200;
  TBytes File = PeHeader(0, 0);
  TBytes Area = EncodeExtensionArea({{IntegrityBlock, EncodeIntegrity(Integrity)}, {77, {'z'}}},
                                    static_cast<uint32_t>(File.size()), Trailer.size());
  File.insert(File.end(), Area.begin(), Area.end());
  File.insert(File.end(), Trailer.begin(), Trailer.end());
  if (Signed) {
    // The certificate table's offset is known only now that area and trailer are in place.
    // PeHeader gives 512 bytes whatever its arguments, so the new header overwrites the old one
    // without moving anything. The trailer then ends 40 bytes before the end of the file.
    TBytes Header = PeHeader(static_cast<uint32_t>(File.size()), 40);
    std::copy(Header.begin(), Header.end(), File.begin());
    File.insert(File.end(), 40, 0xEE);
  }
  return File;
}

class SetupExtensionRead : public SetupFileTest {};

TEST_F(SetupExtensionRead, PlainAndSignedFilesGiveTheBlocksAndTheTrailer) {
  for (bool Signed : {false, true}) {
    WriteFileBytes(Path, SetupFile(Signed));
    ReadSetupExtensionFrom(Path);
    EXPECT_TRUE(SetupExtension.HasArea) << Signed;
    ASSERT_TRUE(SetupExtension.HasIntegrity) << Signed;
    EXPECT_EQ(SetupExtension.Integrity.VolumeCount, 2);
    EXPECT_EQ(SetupExtension.Integrity.VolumeSize[1], 200u);
    const std::vector<TExtensionBlock> Blocks = ExtensionBlocksOf(SetupExtension.Area);
    ASSERT_EQ(Blocks.size(), 2u);
    EXPECT_EQ(Blocks[1].Type, 77);
    ReadSetupTrailer();
    EXPECT_EQ(TotalSize, 30);
    ASSERT_NE(FileDirectory.Head, nullptr);
    EXPECT_EQ(FileDirectory.Head->Name, "a.txt");
    ReleaseFileDirectory();
  }
  EXPECT_TRUE(DeleteFileA(Path.c_str())) << "the readers let go of the file";
}

TEST_F(SetupExtensionRead, FileWithoutAreaHasNone) {
  TBytes File = PeHeader(0, 0);
  TBytes Trailer = EncodeTrailer(Sample);
  File.insert(File.end(), Trailer.begin(), Trailer.end());
  WriteFileBytes(Path, File);
  ReadSetupExtensionFrom(Path);
  EXPECT_FALSE(SetupExtension.HasArea);
  EXPECT_FALSE(SetupExtension.HasIntegrity);
}

TEST_F(SetupExtensionRead, DamageIsRefusedBeforeAnythingElse) {
  TBytes Flipped = SetupFile(false);
  Flipped[530] ^= 1;   // inside the integrity block
  WriteFileBytes(Path, Flipped);
  ExpectRaises<EDamagedSetup>([&] { ReadSetupExtensionFrom(Path); },
                              "The setup file is damaged: its extension area fails its CRC check.");
  TBytes Tampered = SetupFile(false);
  Tampered[Tampered.size() - 4] += 1;   // TotalSize
  WriteFileBytes(Path, Tampered);
  ExpectRaises<EDamagedSetup>(
      [&] { ReadSetupExtensionFrom(Path); },
      "The setup file is damaged: its trailer is not the one its integrity block was made for.");
  TBytes Reserved = SetupFile(false);
  Reserved[Reserved.size() - TrailerSize(1) - ExtensionFooterSize + 7] = 1;   // the footer's zero field
  WriteFileBytes(Path, Reserved);
  ExpectRaises<EDamagedSetup>([&] { ReadSetupExtensionFrom(Path); },
                              "The setup file is damaged: its extension area has a nonzero reserved field in its footer.");
  EXPECT_TRUE(DeleteFileA(Path.c_str())) << "the reader let go of the file";
}

// A file whose end moved after it was written holds no trailer where its logical end says: the start-up
// refuses it once the names are known, before any window. The plain build's zero end carries none.
struct TMovedEnd {
  const char* Label;
  TBytes (*Make)();
  bool Refused;
};

TBytes Appended(TBytes File, size_t Count) {
  File.insert(File.end(), Count, 0);
  return File;
}

const TMovedEnd MovedEnds[] = {
    {"Sound", [] { return SetupFile(false); }, false},
    {"Signed", [] { return SetupFile(true); }, false},
    {"PlainBuild", [] { return Appended(PeHeader(0, 0), 64); }, false},
    {"CutByOneByte", [] { TBytes File = SetupFile(false); File.pop_back(); return File; }, true},
    {"LengthenedByOneByte", [] { return Appended(SetupFile(false), 1); }, true},
    {"ByteAfterTheCertificateTable", [] { return Appended(SetupFile(true), 1); }, true},
};

TEST_F(SetupExtensionRead, FileWhoseEndMovedIsRefusedByItsTrailer) {
  for (const TMovedEnd& Case : MovedEnds) {
    SCOPED_TRACE(Case.Label);
    WriteFileBytes(Path, Case.Make());
    ReadSetupExtensionFrom(Path);
    if (Case.Refused)
      ExpectRaises<EDamagedSetup>([] { CheckSetupTrailer(); },
                                  "The setup file is damaged: its end holds no sound trailer, as when the file is cut "
                                  "short or lengthened (*");
    else
      CheckSetupTrailer();
  }
}

// A program larger than the bounded tail the reader holds: the blocks are found all the same.
TEST_F(SetupExtensionRead, LargeFileIsReadThroughItsTail) {
  TBytes File = SetupFile(false);
  File.insert(File.begin() + 0x200, SetupTailSpan + 1000, 0xCC);
  WriteFileBytes(Path, File);
  ReadSetupExtensionFrom(Path);
  ASSERT_TRUE(SetupExtension.HasIntegrity);
  EXPECT_EQ(SetupExtension.Integrity.VolumeSize[1], 200u);
  EXPECT_EQ(ExtensionBlocksOf(SetupExtension.Area).size(), 2u);
}

}  // namespace

namespace {

// The texts of a block in one code page, shown on a system of another: each made over through UTF-16, a
// letter the system's page lacks as its nearest or "?", what is not a text left alone.
TEST(ProductCodePage, TextsAreConvertedIntoTheSystemsCodePage) {
  const std::string Logo = "\xB3\xE4\x80 not a text";
  TDecodedProduct Product{};
  Product.Values[FieldProductName] = {true, 0, "Glimmerix"};
  Product.Values[FieldOkButton] = {true, 0, "Dalej \xB3\xE4"};          // Windows-1250: ł ä
  Product.Values[FieldLicense] = {true, 0, "Licencja\r\n\r\n\xA3\xF3\xBF"};  // Ł ó ż
  Product.Values[FieldCancelButton] = {true, 0, ""};
  Product.Values[FieldLogo] = {true, 0, Logo};
  Product.Values[FieldCodePage] = {true, 1250, ""};
  ConvertToSystemCodePage(Product, 1250, 1252);
  EXPECT_EQ(Product.Values[FieldProductName].Bytes, "Glimmerix");
  EXPECT_EQ(Product.Values[FieldOkButton].Bytes, "Dalej l\xE4") << "ä is in both; ł is l in Windows-1252";
  EXPECT_EQ(Product.Values[FieldLicense].Bytes, "Licencja\r\n\r\nL\xF3z");
  EXPECT_EQ(Product.Values[FieldCancelButton].Bytes, "");
  EXPECT_EQ(Product.Values[FieldLogo].Bytes, Logo);
  EXPECT_EQ(Product.Values[FieldOkButton].Bytes.data()[Product.Values[FieldOkButton].Bytes.size()], '\0');
  EXPECT_FALSE(Product.Values[FieldMainText].Present);

  TDecodedProduct Russian{};
  Russian.Values[FieldOkButton] = {true, 0, "\xC4\xE0\xEB\xE5\xE5"};   // Далее in Windows-1251
  TDecodedProduct Shown = Russian;
  ConvertToSystemCodePage(Shown, 1251, 1251);
  EXPECT_EQ(Shown.Values[FieldOkButton].Bytes, Russian.Values[FieldOkButton].Bytes);
  ConvertToSystemCodePage(Shown, 1251, 1252);
  EXPECT_EQ(Shown.Values[FieldOkButton].Bytes, "?????") << "Windows-1252 has no Cyrillic";
}

// Text (UTF-8) in the code page Page as the system writes it.
std::string SystemEncode(uint32_t Page, const std::string& Text) {
  std::wstring Wide(Text.size() + 1, L'\0');
  Wide.resize(MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), &Wide[0],
                                  static_cast<int>(Wide.size())));
  std::string Bytes(4 * Wide.size() + 1, '\0');
  Bytes.resize(WideCharToMultiByte(Page, 0, Wide.data(), static_cast<int>(Wide.size()), &Bytes[0],
                                   static_cast<int>(Bytes.size()), nullptr, nullptr));
  return Bytes;
}

// The system's own conversions over the table of code pages, 932, 936 and 65001 among them: whatever
// code page Windows runs in, the start-up sees the same refusals.
TEST(ProductCodePage, EachSystemCodePageHoldsItsNamesAndRefusesWhatItLacks) {
  ExpectCodePageCases(SystemCodePages, SystemEncode);
}

// Why a name is never converted with the best fit: it makes the yen sign a \ in 932, so the name is
// refused before anything uses it.
TEST(ProductCodePage, ABestFitWouldMakeTheYenSignABackslash) {
  char Out[64];
  const TConvertedText Fitted = SystemConvert(1252, 932, "Glimmerix \xA5 Edition", true, Out, sizeof Out);
  EXPECT_EQ(std::string(Out, Fitted.Length), "Glimmerix \\ Edition");
  TDecodedProduct Product{};
  Product.Values[FieldProductName] = {true, 0, "Glimmerix \xA5 Edition"};
  ExpectRaises<ESystemCodePage>([&] { ConvertToSystemCodePage(Product, 1252, 932); },
                "This product cannot be installed on this Windows: its ProductName \"Glimmerix ? Edition\" has "
                "U+00A5, which this system's code page (932) cannot hold exactly.");
}

}  // namespace
