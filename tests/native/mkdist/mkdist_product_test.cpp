// The product file as a vendor uses it: mkdist init, an edit, mkdist build --product and mkdist list;
// and every way a product file can be wrong, each a single line naming the file and the line, exit 1,
// nothing written.
#include <gtest/gtest.h>
#include <algorithm>
#include <sys/stat.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "bmp_bytes.h"
#include "builders.h"
#include "dialog_texts.h"
#include "format/product_block.h"
#include "format_tools/language_codes.h"
#include "format_tools/setup_layout.h"
#include "mkdist_run.h"
#include "screens/license_text.h"

namespace fs = std::filesystem;

namespace {

// Runs the mkdist program on small made-up inputs and checks its exit code, its exact output and
// the SETUP.EXE it leaves in dist. The usual path is that a test writes p/product.toml, Build
// hands it to mkdist, LayoutOf reads the product block back out of dist/SETUP.EXE, and list or
// verify runs on the same result. The fixture's folder is the state these steps share, so loops
// with successful builds remove dist between rounds; a leftover would upset the checks that a
// refused build wrote nothing. Wrong product files are rows of a table run as a parameterised
// test, while code pages and languages are walked in plain loops.
class ProductFile : public testing::Test {
 protected:
  // The folder the commands run against. Tests name files relative to it (in/, p/, dist) both in
  // the arguments and in the expected messages, so no expected text depends on where the folder
  // lies on the machine.
  fs::path Root;

  void SetUp() override {
    Root = TestFolder("mkdist-product");
    // 2 + 3000 + 64 = 3066 bytes that begin like a DOS or Windows program and end in zeros. The
    // zeros need std::string(64, '\0'), since a plain literal would end at its first NUL. The size
    // matters later: a rebuilt setup program must have its area start exactly at this length.
    WriteText(Root / "in/setup.exe", "MZ" + std::string(3000, 'p') + std::string(64, '\0'));
    WriteText(Root / "in/Larkspur.Exe", std::string(4000, 'm'));
    WriteText(Root / "in/ReadMe.Txt", std::string(3000, 'r'));
  }

  // Runs after a failed ASSERT too, so a test that stops half way still leaves no folder behind.
  void TearDown() override { fs::remove_all(Root); }

  // The way to call mkdist with a command line of one's own (init, list, verify, or a build with
  // another --out). The result carries the exit code and the printed text, which the tests compare
  // separately.
  TToolRun Run(const std::string& Arguments) { return RunMkdist(Root, Arguments); }

  // Extra is put after the fixed options and before the last entry, so it can carry options,
  // further entries or both, as in "--product p/product.toml in/Glimmerix.Exe". Output goes to
  // dist under Root each time, so callers that build twice have to clear or rename what the first
  // build left.
  TToolRun Build(const std::string& Extra) {
    return Run("build --setup in/setup.exe --main in/Larkspur.Exe --out dist " + Extra + " in/ReadMe.Txt");
  }
};

// One wrong product file and the complaint it must bring. The strings are bare pointers, so
// whatever they point to has to live as long as the tests; literals and the namespace-scope
// strings below do.
struct TBadFile {
  // Becomes the last part of the test's name, for which GoogleTest takes only letters, digits and
  // underscores, and no label twice.
  const char* Label;
  // Null stands for a BannerTitle one character too long, which the test puts together itself from
  // Long256.
  const char* Product;                     // p/product.toml
  // File name to contents. The contents are std::string and not char pointers because the BMP and
  // PNG bytes contain NULs.
  std::map<std::string, std::string> Beside;   // more files in p/
  // Starts with the number of the line at fault, counted from 1, and has no line break at its end;
  // the test adds the prefix and the break.
  const char* Message;                     // after "mkdist build: p/product.toml:"
};

// One character more than the 255 a BannerTitle may have, so the refusal is tested right at the
// limit.
const std::string Long256 = std::string(256, 'x');
// A main program of 64 characters and a default folder with room for 19 but not for it.
const std::string LongMainInShortRoom =
    "MainExeName = \"" + std::string(60, 'm') + ".Exe\"\nDefaultDestDir = 'C:\\" + std::string(230, 'f') + "'\n";
// The folder is 3 + 230 = 233 characters. With a backslash and a 19-character name it comes to
// 253, within 259, so the general check on the folder passes; with the 64-character main program
// it comes to 298, so only this more specific message can appear. Both strings must be defined
// above BadFiles, which keeps pointers from their c_str(): objects of one source file are
// initialised in the order they are written.
const std::string NoRoomMessage = "2: DefaultDestDir 'C:\\" + std::string(230, 'f') +
                                  "' leaves no room for a name of 64 characters (the longest of the main program's, "
                                  "the staging file's and an entry's) within 259 characters";
// A macro and not a string object, because the rows below join it to the literal before it at
// compile time and store the result as a const char*.
#define LOGO_RECIPE " (ImageMagick makes one: convert IN -resize '204x66!' -type truecolor BMP3:logo.bmp)"

// Several rows sit one step past a limit or need a little arithmetic. 32768 line breaks count as
// 65536 characters, one over the viewer's 65535. A 4-bit logo row of 204 pixels takes 102 bytes,
// padded to 104, and 66 rows make the 6864 bytes the cut file lacks. Names clash whatever their
// case, as LARK.EXE with Lark.Exe. Where two keys of a row clash, the line given is the later
// one's. A clash can also be with a name the product file leaves out, as when MainExeName takes
// the name volume 1 has by default.
const TBadFile BadFiles[] = {
    {"UnknownKey", "ProductName = \"Lark\"\nColour = \"#FFFFFF\"\n", {},
     "2: Colour is not a key of a product file"},
    {"TableIsNoKey", "[Dialogs]\nMain = \"x\"\n", {}, "1: Dialogs is not a key of a product file"},
    {"DiskCount", "DiskCount = 2\n", {},
     "1: DiskCount is not set in a product file: mkdist build writes the number of volumes it cuts"},
    {"TextAsNumber", "\n\nProductName = 5\n", {}, "3: ProductName must be a text in quotes, not an integer"},
    {"ColourAsNumber", "GradientFrom = 255\n", {},
     "1: GradientFrom must be a colour written \"#RRGGBB\", not an integer"},
    {"ColourByName", "TitleColor = \"yellow\"\n", {},
     "1: TitleColor must be a colour written \"#RRGGBB\", not \"yellow\""},
    {"LogoAsTable", "Logo = { file = \"logo.bmp\" }\n", {},
     "1: Logo must be the name of a BMP file in quotes, not a table"},
    {"TopmostProblemFirst", "Zebra = 1\nApple = 2\n", {}, "1: Zebra is not a key of a product file"},
    {"Syntax", "ProductName = \"Lark\n", {},
     "1: a text in quotes is not closed on its line (a line break inside is written \\n)"},
    {"LongTitle", nullptr, {}, "1: BannerTitle is longer than 255 characters"},
    {"InsertTwice", "\nExitCaption = \"%1 %1\"\n", {},
     "2: ExitCaption has %1 more than once; the program fills it in once"},
    {"TitleOnTwoLines", "BannerTitle = \"Lark\\nSetup\"\n", {},
     "1: BannerTitle has a line break or another control character; it is one line"},
    {"OutsideTheCodePage", "CopyrightLine = \"(c) Lark\"\nProductName = \"Lark \xE2\x98\x83\"\n", {},
     "2: ProductName has the character U+2603, which the Windows-1252 code page lacks"},
    {"OutsideTheCodePageLater", "SuccessText = \"\"\"\nDone.\n\xE2\x98\x83\"\"\"\n", {},
     "3: SuccessText has the character U+2603, which the Windows-1252 code page lacks"},
    {"FolderInFileName", "MainExeName = 'bin\\Lark.Exe'\n", {}, "1: MainExeName is not a bare file name"},
    {"DeviceAsVolume", "VolumeName = \"COM1.001\"\n", {}, "1: VolumeName names the Windows device COM1"},
    {"StagingIsTheMainProgram", "MainExeName = \"Lark.Exe\"\n\nStagingName = \"LARK.EXE\"\n", {},
     "3: StagingName \"LARK.EXE\" names the staging file and the main program alike"},
    {"NoDrive", "DefaultDestDir = 'Program Files\\Lark'\n", {},
     "1: DefaultDestDir is not a folder the destination dialog takes: a drive letter A to Z, a colon and a "
     "backslash first, and room for a 19-character name in it within 259 characters"},
    {"LicenseMissing", "License = \"none.txt\"\n", {}, "1: License names p/none.txt, which is not there"},
    {"LicenseLongerThanTheViewer", "License = \"big.txt\"\n", {{"big.txt", std::string(32768, '\n')}},
     "1: License big.txt is longer than 65535 characters, each line break counted as two (CR LF), as the licence "
     "viewer holds it"},
    {"DriveAlone", "DefaultDestDir = 'C:'\n", {},
     "1: DefaultDestDir is not a folder the destination dialog takes: a drive letter A to Z, a colon and a "
     "backslash first, and room for a 19-character name in it within 259 characters"},
    {"DriveRelative", "DefaultDestDir = 'C:Glimmerix'\n", {},
     "1: DefaultDestDir is not a folder the destination dialog takes: a drive letter A to Z, a colon and a "
     "backslash first, and room for a 19-character name in it within 259 characters"},
    {"DeviceAsFolder", "DefaultDestDir = 'C:\\Lark\\nul.txt'\n", {},
     "1: DefaultDestDir has a folder \"nul.txt\" that Windows cannot hold: it names the Windows device NUL"},
    {"NoRoomForTheMainProgram", LongMainInShortRoom.c_str(), {}, NoRoomMessage.c_str()},
    {"ConsoleAsStaging", "StagingName = \"CONOUT$\"\n", {}, "1: StagingName names the Windows device CONOUT$"},
    {"VolumeIsTheSetupProgram", "VolumeName = \"Setup.exe\"\n", {},
     "1: VolumeName \"Setup.exe\" gives the setup program and volume 1 one name (Setup.exe)"},
    {"Volume1IsVolume2", "VolumeName = \"Lark.002\"\n", {},
     "1: VolumeName \"Lark.002\" gives volume 1 and volume 2 one name (Lark.002)"},
    {"MainIsTheSetupProgram", "MainExeName = \"setup.EXE\"\n", {},
     "1: MainExeName \"setup.EXE\" gives the setup program and the main program one name (setup.EXE)"},
    {"MainIsVolume1", "MainExeName = \"Glimmeri.001\"\n", {},
     "1: MainExeName \"Glimmeri.001\" gives volume 1 and the main program one name (Glimmeri.001)"},
    {"MainIsVolume3", "VolumeName = \"Lark.001\"\nMainExeName = \"LARK.003\"\n", {},
     "2: MainExeName \"LARK.003\" gives volume 3 and the main program one name (LARK.003)"},
    {"StagingIsVolume1", "VolumeName = \"Lark.001\"\nStagingName = \"LARK.001\"\n", {},
     "2: StagingName \"LARK.001\" gives volume 1 and the staging file one name (LARK.001)"},
    {"LogoWrongSize", "\nLogo = \"small.bmp\"\n", {{"small.bmp", BmpBytes(200, 66, 8)}},
     "2: Logo small.bmp is 200 x 66 pixels; the background shows a logo of 204 x 66" LOGO_RECIPE},
    {"LogoWrongKind", "Logo = \"deep.bmp\"\n", {{"deep.bmp", BmpBytes(204, 66, 32)}},
     "1: Logo deep.bmp has 32 bits per pixel; a logo has 4, 8 or 24" LOGO_RECIPE},
    {"LogoNewerHeader", "Logo = \"v5.bmp\"\n", {{"v5.bmp", BmpBytes(204, 66, 24, 124)}},
     "1: Logo v5.bmp has a 124-byte header; a logo is a Windows 3.x BMP with the 40-byte one" LOGO_RECIPE},
    {"LogoNotABmp", "Logo = \"logo.png\"\n", {{"logo.png", "\x89PNG\r\n\x1A\n" + std::string(100, '\0')}},
     "1: Logo logo.png is not a BMP file"},
    {"LogoCutShort", "Logo = \"cut.bmp\"\n", {{"cut.bmp", BmpBytes(204, 66, 4).substr(0, 3000)}},
     "1: Logo cut.bmp is cut short: its header asks for 6864 bytes of pixels"},
};

// Joins the fixture's folder and helpers with GetParam(), so each row of BadFiles gets a SetUp and
// TearDown of its own and no row sees another's files.
class ProductFileRefusal : public ProductFile, public testing::WithParamInterface<TBadFile> {};

TEST_P(ProductFileRefusal, IsOneLineNamingFileAndLineAndNothingIsWritten) {
  // A reference to the parameter GoogleTest holds for this test; it stays valid for the whole
  // body.
  const TBadFile& Bad = GetParam();
  WriteText(Root / "p/product.toml", Bad.Product ? Bad.Product : "BannerTitle = \"" + Long256 + "\"\n");
  // The product file names its logo and licence by bare name, and the messages look for them in
  // p/, so the extra files go beside product.toml and not into Root.
  for (const auto& [Name, Bytes] : Bad.Beside) WriteText(Root / "p" / Name, Bytes);
  TToolRun Built = Build("--product p/product.toml");
  EXPECT_EQ(Built.ExitCode, 1);
  // Compares the whole output and does not search in it. A second complaint, a warning or a line
  // of progress before the refusal would therefore fail the test.
  EXPECT_EQ(Built.Output, std::string("mkdist build: p/product.toml:") + Bad.Message + "\n");
  // Even the output folder must not appear: the product file has to be checked through before
  // mkdist creates anything.
  EXPECT_FALSE(fs::exists(Root / "dist"));
}

// ValuesIn copies the rows while the program's static objects are set up, so BadFiles has to be
// defined above this line. The lambda names each test by its label, which makes a failure readable
// and lets one row be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, ProductFileRefusal, testing::ValuesIn(BadFiles),
                         [](const testing::TestParamInfo<TBadFile>& Info) { return Info.param.Label; });

// The last line of a product file may be an empty text with no line break after it.
TEST_F(ProductFile, EmptyTextAtTheEndOfTheFileIsRead) {
  // The text ends directly after the closing quotes. Such an end is easily misread, since two
  // quotes might also begin a text in three quotes and nothing follows to tell them apart.
  WriteText(Root / "p/product.toml", "ProductName = \"Lark\"\nCopyrightLine = \"\"");
  TToolRun Built = Build("--product p/product.toml");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  const TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
  EXPECT_TRUE(Layout.Product.Values[FieldCopyrightLine].Present);
  EXPECT_EQ(Layout.Product.Values[FieldCopyrightLine].Bytes, "");
}

// A product file, licence or logo that is no plain file: its own line at once, never a wait for a writer.
TEST_F(ProductFile, FilesThatAreNoPlainFilesAreRefusedAtOnce) {
  // Message is the complete output here, with prefix and line break. A product file that is itself
  // a FIFO is reported without a line number, as none of it was read; a licence or logo is
  // reported at the line of the key that names it.
  const struct {
    const char* Label;
    const char* Product;   // written into p/product.toml unless null (p/product.toml is then a FIFO)
    const char* Odd;       // made in p/ as a FIFO, or as a folder when it ends in "/"
    const char* Message;
  } Cases[] = {
      {"ProductFileIsAFifo", nullptr, "product.toml",
       "mkdist build: p/product.toml: is not a plain file (a FIFO, a device or a socket)\n"},
      {"LicenseIsAFolder", "License = \"lic/\"\n", "lic/",
       "mkdist build: p/product.toml:1: License names p/lic/, which is a folder, not a file\n"},
      {"LicenseIsAFifo", "License = \"lic.txt\"\n", "lic.txt",
       "mkdist build: p/product.toml:1: License names p/lic.txt, which is not a plain file (a FIFO, a device or a "
       "socket)\n"},
      {"LogoIsAFifo", "\nLogo = \"logo.bmp\"\n", "logo.bmp",
       "mkdist build: p/product.toml:2: Logo names p/logo.bmp, which is not a plain file (a FIFO, a device or a "
       "socket)\n"},
  };
  for (const auto& Case : Cases) {
    // Starts each case from an empty p/. Otherwise the FIFO made as product.toml in the first case
    // would still be there in the second, and writing the text into it would block for want of a
    // reader.
    fs::remove_all(Root / "p");
    fs::create_directories(Root / "p");
    if (Case.Product) WriteText(Root / "p/product.toml", Case.Product);
    const std::string Odd = Case.Odd;
    // The trailing slash chooses a folder; without one a FIFO is made. back() needs a text that is
    // not empty, which holds for the four rows above.
    if (Odd.back() == '/') {
      fs::create_directories(Root / "p" / Odd);
    } else {
      ASSERT_EQ(mkfifo((Root / "p" / Odd).c_str(), 0600), 0) << Case.Label;
    }
    // Nothing opens the FIFO for writing, and a plain open for reading waits until someone does.
    // If mkdist opened the file before looking at its type, the test would hang here and not fail
    // with a message.
    TToolRun Built = Build("--product p/product.toml");
    EXPECT_EQ(Built.ExitCode, 1) << Case.Label;
    EXPECT_EQ(Built.Output, Case.Message) << Case.Label;
    EXPECT_FALSE(fs::exists(Root / "dist")) << Case.Label;
  }
}

// The licence's own problems name the licence file and its line.
TEST_F(ProductFile, LicenseProblemsNameTheLicenseFileAndItsLine) {
  const struct {
    const char* Text;
    const char* Message;
  } Cases[] = {
      {"LICENCE\n\nOne \xFF byte.\n", "mkdist build: p/lic.txt:3: has bytes that are not UTF-8\n"},
      {"LICENCE\n\fPage two.\n", "mkdist build: p/lic.txt:2: has a control character other than a tab or a line break\n"},
  };
  // Written once for both cases, since only the licence changes between them. No case builds
  // successfully, so dist needs no clearing either.
  WriteText(Root / "p/product.toml", "License = \"lic.txt\"\n");
  for (const auto& Case : Cases) {
    WriteText(Root / "p/lic.txt", Case.Text);
    TToolRun Built = Build("--product p/product.toml");
    EXPECT_EQ(Built.ExitCode, 1);
    EXPECT_EQ(Built.Output, Case.Message);
    EXPECT_FALSE(fs::exists(Root / "dist"));
  }
}

// Each code page takes its own letters, through the C library's converter, in a text and in the shortcut's
// name alike, and refuses, naming it, one it lacks; the block records the code page and list shows the
// texts back in UTF-8.
struct TCodePageCase {
  // One letter the page has, in UTF-8 and as its single byte, and one it lacks, with the name the
  // refusal must give. For 1250 the bytes C5 82 have to become B3, while C3 B1 must be refused as
  // U+00F1.
  int CodePage;
  const char* Has;       // UTF-8
  const char* HasByte;   // in the code page
  const char* Lacks;     // UTF-8
  const char* LacksName;
};

const TCodePageCase CodePageCases[] = {
    {1250, "\xC5\x82", "\xB3", "\xC3\xB1", "U+00F1"},   // ł; ñ
    {1251, "\xD0\x96", "\xC6", "\xC5\x82", "U+0142"},   // Ж; ł
    {1252, "\xC3\xA9", "\xE9", "\xC5\x82", "U+0142"},   // é; ł
    {1253, "\xCE\xA9", "\xD9", "\xD0\x96", "U+0416"},   // Ω; Ж
    {1254, "\xC4\x9F", "\xF0", "\xC5\x82", "U+0142"},   // ğ; ł
    {1255, "\xD7\x90", "\xE0", "\xD0\x96", "U+0416"},   // א; Ж
    {1256, "\xD8\xA8", "\xC8", "\xD0\x96", "U+0416"},   // ب; Ж
    {1257, "\xC4\x85", "\xE0", "\xD0\x96", "U+0416"},   // ą; Ж
    {1258, "\xE2\x82\xAB", "\xFE", "\xD0\x96", "U+0416"},   // ₫; Ж
};

TEST_F(ProductFile, EachCodePageTakesItsLettersAndRefusesOthersByName) {
  for (const TCodePageCase& Case : CodePageCases) {
    const std::string Page = std::to_string(Case.CodePage);
    // The same letter goes in by three ways: ProductName, ShortcutName and the licence.
    // ProductName stands above CodePage on purpose of the test's reach: the page has to be known
    // before texts are converted, whatever the order of the lines.
    WriteText(Root / "p/product.toml", "ProductName = \"Lark " + std::string(Case.Has) + "\"\nCodePage = " + Page +
                                           "\nLicense = \"lic.txt\"\nShortcutName = \"Lark " + Case.Has + "\"\n");
    // Mixes a bare LF, a CR LF and a last line without a break.
    WriteText(Root / "p/lic.txt", std::string(Case.Has) + "\nline two\r\nend");
    TToolRun Built = Build("--product p/product.toml");
    ASSERT_EQ(Built.ExitCode, 0) << Page << Built.Output;
    const TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
    EXPECT_EQ(Layout.Product.Values[FieldProductName].Bytes, std::string("Lark ") + Case.HasByte) << Page;
    EXPECT_EQ(Layout.Product.Values[FieldShortcutName].Bytes, std::string("Lark ") + Case.HasByte) << Page;
    // The bare LF has become CR LF, the CR LF that was there is not doubled, and no break is added
    // after "end".
    EXPECT_EQ(Layout.Product.Values[FieldLicense].Bytes, std::string(Case.HasByte) + "\r\nline two\r\nend") << Page;
    EXPECT_TRUE(Layout.Product.Values[FieldCodePage].Present);
    // The number of the code page is kept in Color, the block's numeric member, and not in Bytes.
    // Present is checked apart from it, to show that the block really records the page.
    EXPECT_EQ(Layout.Product.Values[FieldCodePage].Color, static_cast<uint32_t>(Case.CodePage));
    TToolRun Listed = Run("list dist/SETUP.EXE");
    // list must use the page from the block to turn the single byte back into UTF-8. The search
    // includes the source column and the padding, so the row must say that the value came from the
    // product file.
    EXPECT_NE(Listed.Output.find("  product file  ProductName      \"Lark " + std::string(Case.Has) + "\"\n"),
              std::string::npos) << Listed.Output;
    EXPECT_NE(Listed.Output.find("  product file  CodePage         " + Page + " (Windows-" + Page + ")\n"),
              std::string::npos) << Listed.Output;
    // Needed for the check at the end of the round: without it the dist of the good build would
    // still be there when the refused builds are held to have written nothing.
    fs::remove_all(Root / "dist");

    WriteText(Root / "p/product.toml", "CodePage = " + Page + "\n\nBannerTitle = \"Lark " + Case.Lacks + "\"\n");
    TToolRun Refused = Build("--product p/product.toml");
    EXPECT_EQ(Refused.ExitCode, 1);
    EXPECT_EQ(Refused.Output, "mkdist build: p/product.toml:3: BannerTitle has the character " +
                                  std::string(Case.LacksName) + ", which the Windows-" + Page + " code page lacks\n");
    WriteText(Root / "p/product.toml", "CodePage = " + Page + "\nLicense = \"lic.txt\"\n");
    WriteText(Root / "p/lic.txt", std::string("one\ntwo ") + Case.Lacks + "\n");
    Refused = Build("--product p/product.toml");
    EXPECT_EQ(Refused.Output, "mkdist build: p/lic.txt:2: has the character " + std::string(Case.LacksName) +
                                  ", which the Windows-" + Page + " code page lacks\n");
    EXPECT_FALSE(fs::exists(Root / "dist"));
  }
  for (const char* Wrong : {"CodePage = 1249", "CodePage = 65001", "CodePage = \"1250\""}) {
    WriteText(Root / "p/product.toml", std::string("\n") + Wrong + "\n");
    TToolRun Refused = Build("--product p/product.toml");
    EXPECT_EQ(Refused.Output, "mkdist build: p/product.toml:2: CodePage must be a Windows code page 1250 to 1258, "
                              "written as a number\n") << Wrong;
  }
}

// init --language writes every text translated, in the language's code page: built back, each text of
// the block is the translation (none left in English but what reads the same), the licence too, none too
// long for its control, and list shows them in UTF-8 again.
struct TLanguageCase {
  // Doubles as the argument of --language and as the name of the folder init writes to.
  const char* Code;
  int CodePage;
  const char* MainCaption;    // UTF-8
  const char* CancelButton;   // UTF-8, in the block's code page below
  const char* CancelBytes;
  const char* LicenseStart;   // the licence's first line, UTF-8
  const char* SuccessEnd;     // the completion question's end, in the block's code page
};

// The byte strings are the expected results, not made by a converter, so a mistake in the
// conversion cannot hide in both sides. Some literals are split, as "\xC3\x87" "A DO": a hex
// escape takes as many hex digits as follow, and the A would otherwise become part of it.
// SuccessEnd follows each language's punctuation: French has a no-break space (A0) before the
// question mark, and Greek uses a semicolon as its question mark.
const TLanguageCase LanguageCases[] = {
    {"de", 1252, "Zielverzeichnis", "Abbrechen", "Abbrechen", "LIZENZVERTRAG F\xC3\x9CR DIE SOFTWARE GLIMMERIX",
     " jetzt starten?"},
    {"es", 1252, "Carpeta de destino", "Cancelar", "Cancelar", "CONTRATO DE LICENCIA DEL SOFTWARE GLIMMERIX", "?"},
    {"fr", 1252, "Dossier de destination", "Annuler", "Annuler", "CONTRAT DE LICENCE DU LOGICIEL GLIMMERIX", "\xA0?"},
    {"pl", 1250, "Folder docelowy", "Anuluj", "Anuluj", "UMOWA LICENCYJNA NA OPROGRAMOWANIE GLIMMERIX", "?"},
    {"ru", 1251, "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB8",
     "\xD0\x9E\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB0", "\xCE\xF2\xEC\xE5\xED\xE0",
     "\xD0\x9B\xD0\x98\xD0\xA6\xD0\x95\xD0\x9D\xD0\x97\xD0\x98\xD0\x9E\xD0\x9D\xD0\x9D\xD0\x9E\xD0\x95", "?"},
    {"it", 1252, "Cartella di destinazione", "Annulla", "Annulla", "CONTRATTO DI LICENZA DEL SOFTWARE GLIMMERIX", "?"},
    {"nl", 1252, "Doelmap", "Annuleren", "Annuleren", "LICENTIEOVEREENKOMST VOOR DE SOFTWARE GLIMMERIX", "?"},
    {"pt", 1252, "Pasta de destino", "Cancelar", "Cancelar", "CONTRATO DE LICEN\xC3\x87" "A DO SOFTWARE GLIMMERIX", "?"},
    {"sv", 1252, "M\xC3\xA5lmapp", "Avbryt", "Avbryt", "LICENSAVTAL F\xC3\x96R PROGRAMVARAN GLIMMERIX", "?"},
    {"da", 1252, "Destinationsmappe", "Annuller", "Annuller", "LICENSAFTALE FOR SOFTWAREN GLIMMERIX", "?"},
    {"nb", 1252, "M\xC3\xA5lmappe", "Avbryt", "Avbryt", "LISENSAVTALE FOR PROGRAMVAREN GLIMMERIX", "?"},
    {"fi", 1252, "Kohdekansio", "Peruuta", "Peruuta", "GLIMMERIX-OHJELMISTON K\xC3\x84YTT\xC3\x96OIKEUSSOPIMUS", "?"},
    {"cs", 1250, "C\xC3\xADlov\xC3\xA1 slo\xC5\xBEka",
     "Storno", "Storno",
     "LICEN\xC4\x8CN\xC3\x8D SMLOUVA K SOFTWARU GLIMMERIX", "?"},
    {"sk", 1250, "Cie\xC4\xBEov\xC3\xBD prie\xC4\x8Dinok",
     "Zru\xC5\xA1i\xC5\xA5", "Zru\x9Ai\x9D",
     "LICEN\xC4\x8CN\xC3\x81 ZMLUVA K SOFTV\xC3\x89RU GLIMMERIX", "?"},
    {"hu", 1250, "C\xC3\xA9lmappa",
     "M\xC3\xA9gse", "M\xE9gse",
     "A GLIMMERIX SZOFTVER LICENCSZERZ\xC5\x90" "D\xC3\x89SE", "?"},
    {"uk", 1251, "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 "
     "\xD0\xB2\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xBD\xD1\x8F",
     "\xD0\x92\xD1\x96\xD0\xB4\xD0\xBC\xD1\x96\xD0\xBD\xD0\xB0", "\xC2\xB3\xE4\xEC\xB3\xED\xE0",
     "\xD0\x9B\xD0\x86\xD0\xA6\xD0\x95\xD0\x9D\xD0\x97\xD0\x86\xD0\x99\xD0\x9D\xD0\x90 "
     "\xD0\xA3\xD0\x93\xD0\x9E\xD0\x94\xD0\x90 \xD0\x9D\xD0\x90 "
     "\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x93\xD0\xA0\xD0\x90\xD0\x9C\xD0\xA3 GLIMMERIX", "?"},
    {"bg", 1251, "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 \xD0\xB7\xD0\xB0 "
     "\xD0\xB8\xD0\xBD\xD1\x81\xD1\x82\xD0\xB0\xD0\xBB\xD0\xB8\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB5",
     "\xD0\x9E\xD1\x82\xD0\xBA\xD0\xB0\xD0\xB7", "\xCE\xF2\xEA\xE0\xE7",
     "\xD0\x9B\xD0\x98\xD0\xA6\xD0\x95\xD0\x9D\xD0\x97\xD0\x98\xD0\x9E\xD0\x9D\xD0\x9D\xD0\x9E "
     "\xD0\xA1\xD0\x9F\xD0\x9E\xD0\xA0\xD0\x90\xD0\x97\xD0\xA3\xD0\x9C\xD0\x95\xD0\x9D\xD0\x98\xD0\x95 "
     "\xD0\x97\xD0\x90 \xD0\xA1\xD0\x9E\xD0\xA4\xD0\xA2\xD0\xA3\xD0\x95\xD0\xA0\xD0\x90 GLIMMERIX", "?"},
    {"el", 1253, "\xCE\xA6\xCE\xAC\xCE\xBA\xCE\xB5\xCE\xBB\xCE\xBF\xCF\x82 "
     "\xCF\x80\xCF\x81\xCE\xBF\xCE\xBF\xCF\x81\xCE\xB9\xCF\x83\xCE\xBC\xCE\xBF\xCF\x8D",
     "\xCE\x86\xCE\xBA\xCF\x85\xCF\x81\xCE\xBF", "\xA2\xEA\xF5\xF1\xEF",
     "\xCE\xA3\xCE\xA5\xCE\x9C\xCE\x92\xCE\x91\xCE\xA3\xCE\x97 \xCE\x91\xCE\x94\xCE\x95\xCE\x99\xCE\x91\xCE\xA3 "
     "\xCE\xA7\xCE\xA1\xCE\x97\xCE\xA3\xCE\x97\xCE\xA3 \xCE\xA4\xCE\x9F\xCE\xA5 "
     "\xCE\x9B\xCE\x9F\xCE\x93\xCE\x99\xCE\xA3\xCE\x9C\xCE\x99\xCE\x9A\xCE\x9F\xCE\xA5 GLIMMERIX", ";"},
    {"tr", 1254, "Hedef Klas\xC3\xB6r",
     "\xC4\xB0ptal", "\xDDptal",
     "GLIMMERIX YAZILIM L\xC4\xB0SANS S\xC3\x96ZLE\xC5\x9EMES\xC4\xB0", "?"},
    {"lt", 1257, "Paskirties aplankas",
     "At\xC5\xA1" "aukti", "At\xF0" "aukti",
     "PROGRAMIN\xC4\x96S \xC4\xAERANGOS GLIMMERIX LICENCIJOS SUTARTIS", "?"},
};

TEST_F(ProductFile, InitInALanguageWritesEveryTextTranslatedInItsCodePage) {
  // The English values, built the same way as the translations, are what each language is compared
  // with. The lambda runs at once and lets the result be const. It uses EXPECT because ASSERT
  // returns without a value and so does not compile in a function that returns one.
  const TProductSettings English = [&] {
    EXPECT_EQ(Run("init en --language en").ExitCode, 0);
    EXPECT_EQ(Build("--product en/product.toml").ExitCode, 0);
    TProductSettings Values = LayoutOf(Root / "dist/SETUP.EXE").Product;
    fs::remove_all(Root / "dist");
    return Values;
  }();
  for (const TLanguageCase& Case : LanguageCases) {
    const std::string Dir = Case.Code;
    TToolRun Made = Run("init " + Dir + " --language " + Case.Code);
    ASSERT_EQ(Made.ExitCode, 0) << Made.Output;
    // rfind with position 0 looks at the start of the text only, so this asks whether the licence
    // begins with the expected words.
    EXPECT_EQ(ReadText(Root / Dir / "license.txt").rfind(Case.LicenseStart, 0), 0u) << Case.Code;
    TToolRun Built = Build("--product " + Dir + "/product.toml");
    ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
    // Looks only for warnings that point into this language's folder, that is, for translated
    // texts too long for their controls. Other output is left alone.
    EXPECT_EQ(Built.Output.find("warning: " + Dir), std::string::npos) << Case.Code << "\n" << Built.Output;
    const TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
    // Points into Layout, which therefore has to outlive it; the fields' Number is the index.
    const TProductValue* Values = Layout.Product.Values;
    EXPECT_EQ(Values[FieldCodePage].Color, static_cast<uint32_t>(Case.CodePage)) << Case.Code;
    EXPECT_EQ(Values[FieldCancelButton].Bytes, Case.CancelBytes) << Case.Code;
    // Language, like CodePage, is a number in Color. It is turned back into the two-letter code
    // for the comparison.
    EXPECT_EQ(LanguageCodeOf(Values[FieldLanguage].Color), Case.Code);
    EXPECT_EQ(Values[FieldSuccessEnd].Bytes, Case.SuccessEnd) << Case.Code;
    // Every text is the language's; only names, the publisher and version, what reads the same in it and
    // the wrong-disk box's empty caption stay.
    for (const TProductField& Field : ProductFields) {
      // Already compared exactly above. It cannot go through the test for being different, since a
      // bare question mark is right in many of the languages.
      if (Field.Number == FieldSuccessEnd) continue;
      // The fields that are not expected to be translated. A field added to ProductFields falls on
      // the other side by default, so a new text left in English in a translation fails here until
      // it is translated or listed.
      const bool Kept = Field.Kind == FileNameKind || Field.Kind == ProductNameKind || Field.Kind == FolderKind ||
                        Field.Kind == ColorKind || Field.Kind == LogoKind || Field.Kind == CodePageKind ||
                        Field.Kind == LanguageKind ||
                        Field.Number == FieldCopyrightLine || Field.Number == FieldOkButton ||
                        Field.Number == FieldPublisher || Field.Number == FieldDisplayVersion ||
                        Field.Number == FieldWrongDiskCaption;
      // Three outcomes: a text must differ from the English, a kept field must equal it, and
      // CodePage and OkButton are left open, since the button may read "OK" in one language and
      // something else in another. Only Bytes is compared, so Language may count as kept although
      // its number differs; that was checked through Color.
      if (!Kept) EXPECT_NE(Values[Field.Number].Bytes, English.Values[Field.Number].Bytes) << Case.Code << " " << Field.Name;
      else if (Field.Kind != CodePageKind && Field.Number != FieldOkButton)
        EXPECT_EQ(Values[Field.Number].Bytes, English.Values[Field.Number].Bytes) << Case.Code << " " << Field.Name;
    }
    TToolRun Listed = Run("list dist/SETUP.EXE");
    // The captions are matched as whole rows. The licence is matched without a closing quote,
    // because the expected start may be only part of its first line, as the single word given for
    // Russian.
    for (const std::string Line : {"  product file  MainCaption      \"" + std::string(Case.MainCaption) + "\"\n",
                                   "  product file  CancelButton     \"" + std::string(Case.CancelButton) + "\"\n",
                                   "beginning \"" + std::string(Case.LicenseStart)})
      EXPECT_NE(Listed.Output.find(Line), std::string::npos) << Line << "in:\n" << Listed.Output;
    fs::remove_all(Root / "dist");
  }
}

// A language without a ready translation: init writes nothing and says how to start from English, with
// the CodePage the language needs when it knows the language.
TEST_F(ProductFile, InitInALanguageItDoesNotKnowSaysHowToStartFromEnglish) {
  // The beginning shared by three of the four answers. What follows depends on how much init
  // knows: the code page of sl and he, that ja fits in none of the pages, or nothing about xx,
  // where it lists the choices.
  const std::string Start = "start from English (mkdist init DIR --language en), translate every text of "
                            "DIR/product.toml and DIR/license.txt, and set CodePage";
  const struct {
    const char* Code;
    std::string Advice;
  } Cases[] = {
      {"sl", Start + " = 1250 (Windows-1250, the code page sl is written in)"},
      {"he", Start + " = 1255 (Windows-1255, the code page he is written in)"},
      {"ja", "ja is written in none of the code pages SETUP.EXE shows (1250 to 1258), so no product file can hold it"},
      {"xx", Start + " to the Windows code page of the language: 1250 (Central European), 1251 (Cyrillic), 1252 "
                     "(Western), 1253 (Greek), 1254 (Turkish), 1255 (Hebrew), 1256 (Arabic), 1257 (Baltic) or 1258 "
                     "(Vietnamese)"},
  };
  for (const auto& Case : Cases) {
    TToolRun Unknown = Run(std::string("init d --language ") + Case.Code);
    // A language init cannot write is answered with exit code 2, unlike the 1 of a refused product
    // file.
    EXPECT_EQ(Unknown.ExitCode, 2);
    // Only the start and the end of the message are compared. The list of languages between "(en,
    // " and the closing bracket is left open, so adding a translation does not break this test.
    EXPECT_EQ(Unknown.Output.rfind(std::string("mkdist init: --language ") + Case.Code + " is not one init knows (en, ", 0), 0u)
        << Unknown.Output;
    EXPECT_NE(Unknown.Output.find("); " + Case.Advice + " (see 'mkdist init --help')\n"), std::string::npos)
        << Unknown.Output;
    EXPECT_FALSE(fs::exists(Root / "d"));
  }
}

// What init writes is what SETUP.EXE has compiled in: built back, the block holds exactly those values.
TEST_F(ProductFile, InitThenBuildGivesTheCompiledInValuesBack) {
  TToolRun Made = Run("init p");
  ASSERT_EQ(Made.ExitCode, 0) << Made.Output;
  for (const char* Name : {"p/product.toml", "p/license.txt", "p/logo.bmp"}) EXPECT_TRUE(fs::exists(Root / Name));
  // A second init in the same folder must stop at the first file it finds. This protects a product
  // file the vendor has edited since.
  TToolRun Again = Run("init p");
  EXPECT_EQ(Again.ExitCode, 1);
  EXPECT_EQ(Again.Output, "mkdist init: p/product.toml: is already there; init writes over nothing\n");

  TToolRun Built = Build("--product p/product.toml");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_EQ(Built.Output.find("warning: p/product.toml"), std::string::npos) << "the compiled-in texts fit:\n" << Built.Output;
  TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
  ASSERT_TRUE(Layout.HasProduct);
  // init writes out each field, so none may be left to its compiled-in value; a field missing from
  // the template would otherwise pass unnoticed, since the fallback is that same value.
  for (const TProductField& Field : ProductFields) EXPECT_TRUE(Layout.Product.Values[Field.Number].Present) << Field.Name;

  // Config starts with zeros and null pointers, so a value that ApplyProductSettings does not fill
  // in shows up wherever the compiled-in one is something else. DiskCount is copied by hand
  // because a product file may not set it.
  TSetupConfig Config{};
  Config.DiskCount = SetupConfig.DiskCount;
  ApplyProductSettings(Layout.Product, Config);
  // Color, Text and Changing are pointers to members of TSetupConfig, null where a field has no
  // such member. Texts are compared with STREQ, by content, since the two sides are different
  // arrays. Fields without a member in the configuration are covered by the checks on Bytes below.
  for (const TProductField& Field : ProductFields) {
    if (Field.Color) EXPECT_EQ(Config.*Field.Color, SetupConfig.*Field.Color) << Field.Name;
    if (Field.Text) EXPECT_STREQ(Config.*Field.Text, SetupConfig.*Field.Text) << Field.Name;
    if (Field.Changing) EXPECT_EQ(Config.*Field.Changing, SetupConfig.*Field.Changing) << Field.Name;
  }
  const TProductValue* Values = Layout.Product.Values;
  EXPECT_EQ(Values[FieldLicense].Bytes, LicenseText);
  // A BMP file begins with a 14-byte file header; the block holds the picture from the header
  // after it on. Hence the stored logo equals the file without its first 14 bytes.
  EXPECT_EQ(Values[FieldLogo].Bytes, ReadText(GLX_LOGO_PATH).substr(14));
  EXPECT_EQ(Values[FieldMainText].Bytes, MAIN_TEXT);
  EXPECT_EQ(Values[FieldOkButton].Bytes, "OK");
  for (const TProductField& Field : ProductFields)
    if (Field.Default) EXPECT_EQ(Values[Field.Number].Bytes, Field.Default) << Field.Name;
}

// Several product files make one distribution in several languages: the first in the product block, each
// further one's texts in a language block of its own; files that differ in more than texts are refused.
TEST_F(ProductFile, SeveralProductFilesAreTheLanguagesOfOneDistribution) {
  // Each language gets its own folder. The code is both the folder and the --language, which is
  // what the Languages line below prints.
  for (const char* Code : {"en", "pl", "ru"})
    ASSERT_EQ(Run(std::string("init ") + Code + " --language " + Code).ExitCode, 0) << Code;
  // The order counts: the first file fills the product block and is what SETUP.EXE falls back to,
  // and the others follow in the order given.
  TToolRun Built = Build("--product en/product.toml --product pl/product.toml --product ru/product.toml");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_NE(Built.Output.find("Languages: en (first), pl from pl/product.toml, ru from ru/product.toml: SETUP.EXE "
                              "shows the one of the user's Windows, else one in its code page, else the first\n"),
            std::string::npos)
      << Built.Output;
  const TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
  // Two and not three: en is in Layout.Product, so Languages[0] is pl and Languages[1] is ru.
  ASSERT_EQ(Layout.Languages.size(), 2u);
  const TProductValue* Polish = Layout.Languages[0].Values;
  EXPECT_EQ(Polish[FieldCancelButton].Bytes, "Anuluj");
  EXPECT_EQ(Polish[FieldCodePage].Color, 1250u);
  EXPECT_EQ(LanguageCodeOf(Polish[FieldLanguage].Color), "pl");
  EXPECT_FALSE(Polish[FieldProductName].Present) << "a language block holds only what differs between languages";
  EXPECT_EQ(Layout.Languages[1].Values[FieldCodePage].Color, 1251u);
  TToolRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_NE(Listed.Output.find("  pl   1250 (Windows-1250)  52 texts and the licence; what it leaves out is compiled in\n"),
            std::string::npos)
      << Listed.Output;
  EXPECT_EQ(Run("verify dist").ExitCode, 0);
  // The refusals below check that there is no SETUP.EXE, so the one just built has to go first.
  fs::remove_all(Root / "dist");

  // Kept unchanged while the file on disk is overwritten. Each edit starts from this text, so one
  // refusal's change does not carry over into the next.
  const std::string PolishFile = ReadText(Root / "pl/product.toml");
  // The Polish file with Key's line set to Line (empty: the key left out).
  auto Edited = [&](const std::string& Key, const std::string& Line) {
    // Finds the break before the key and steps over it, so At is the first character of the key's
    // line. The break in the search keeps a longer key that merely ends in Key from matching. Key
    // has to be in the file, on a line after the first.
    const size_t At = PolishFile.find("\n" + Key + " = ") + 1;
    // Drops the old line with its break, so Line has to bring its own "\n". It replaces a single
    // line, which suits the keys used below but not a text spread over several.
    return PolishFile.substr(0, At) + Line + PolishFile.substr(PolishFile.find('\n', At) + 1);
  };
  // Builds en with the changed pl and expects a complaint about pl alone. The result is called
  // Run, which hides the fixture's Run inside this lambda; Build still uses the member.
  auto Refused = [&](const std::string& Text, const std::string& Message) {
    WriteText(Root / "pl/product.toml", Text);
    TToolRun Run = Build("--product en/product.toml --product pl/product.toml");
    EXPECT_EQ(Run.ExitCode, 1) << Text;
    EXPECT_EQ(Run.Output, "mkdist build: " + Message + "\n");
    EXPECT_FALSE(fs::exists(Root / "dist/SETUP.EXE"));
  };
  Refused(Edited("MainExeName", "MainExeName = \"Other.Exe\"\n"),
          "pl/product.toml: its MainExeName differs from en/product.toml's; the languages of one product differ only "
          "in their texts, licence, CodePage and Language");
  Refused(Edited("GradientFrom", "GradientFrom = \"#00A000\"\n"),
          "pl/product.toml: its GradientFrom differs from en/product.toml's; the languages of one product differ only "
          "in their texts, licence, CodePage and Language");
  // A key that is missing has no line, so the message names the file alone.
  Refused(Edited("Language", ""), "pl/product.toml: has no Language; with several product files each names the "
                                  "language of its texts, so that SETUP.EXE can pick the user's");
  Refused(Edited("Language", "Language = \"en\"\n"),
          "pl/product.toml: its Language \"en\" is en/product.toml's too; each language is given once");
  // Here the value itself is wrong, so a line is named. It is worked out from the text: the breaks
  // before the Language line plus one, so with four breaks before it the line is 5. The test thus
  // holds when the template gains or loses lines.
  Refused(Edited("Language", "Language = \"xx\"\n"),
          "pl/product.toml:" + std::to_string(std::count(PolishFile.begin(), PolishFile.begin() +
                                                         PolishFile.find("\nLanguage = ") + 1, '\n') + 1) +
              ": Language must be a language's two-letter code in quotes, one of af, am, ar, az, be, bg, bs, ca, cs, "
              "cy, da, de, el, en, es, et, eu, fa, fi, fo, fr, ga, gl, he, hi, hr, hu, hy, id, is, it, ja, ka, kk, "
              "ko, lt, lv, mk, ms, nb, nl, nn, no, pl, pt, ro, ru, sk, sl, sq, sr, sv, sw, ta, th, tr, uk, ur, uz, "
              "vi, yi, zh");
}

// A text longer than its control is built all the same, with a warning naming the key's line and the
// control; one that fits, or that shows in a box that grows with it, says nothing.
TEST_F(ProductFile, TextsTooLongForTheirControlsAreWarnedAbout) {
  // Most keys have a text that fits and one that does not, with the width or line count that the
  // warning must give: "Akzeptieren" takes 56 pixels where the OK button shows 53. Backslashes in
  // the folder are doubled twice, once for C++ and once for the product file, where a text in
  // double quotes has escapes of its own.
  const struct {
    const char* Key;
    const char* Text;
    const char* Warning;   // each line after "mkdist build: warning: p/product.toml:2: ", or null for none
  } Cases[] = {
      {"OkButton", "Weiter", nullptr},
      {"OkButton", "Akzeptieren", "OkButton is 56 pixels wide; the OK button of the Program Group dialog shows 53"},
      {"CancelButton", "Abbrechen", nullptr},
      // One text in several controls: each that cuts it is named, in the order of the screens.
      {"CancelButton", "Vorgang abbrechen",
       "CancelButton is 94 pixels wide; the Cancel button of the Destination Directory dialog shows 74\n"
       "CancelButton is 94 pixels wide; the Cancel button of the gathering dialog shows 80\n"
       "CancelButton is 94 pixels wide; the Cancel button of the unpacking dialog shows 80\n"
       "CancelButton is 94 pixels wide; the Cancel button of the Program Group dialog shows 56"},
      {"MainCaption", "Zielverzeichnis", nullptr},
      {"GroupCaption", "Programmgruppe, in die Glimmerix seine Verknüpfung legen soll",
       "GroupCaption is 374 pixels wide; the Program Group dialog's title bar shows 255"},
      {"IProgressText", "Die Dateien von Glimmerix werden installiert.", nullptr},
      {"IProgressText", "Die Dateien von Glimmerix werden jetzt von den Disketten zusammengetragen.",
       "IProgressText takes 2 lines of 240 pixels; the gathering dialog's line shows 1"},
      {"GroupText", "Bitte geben Sie den Namen der Programmgruppe ein. Bitte geben Sie den Namen der "
                    "Programmgruppe ein. Bitte geben Sie den Namen der Programmgruppe ein. Bitte geben Sie den "
                    "Namen der Programmgruppe ein.",
       "GroupText takes 5 lines of 240 pixels; the Program Group dialog's text shows 3"},
      {"DefaultDestDir", "C:\\\\Program Files\\\\Glimmerix Professional Edition for Workgroups",
       "DefaultDestDir is 407 pixels wide; the Destination Directory dialog's folder field shows 272"},
      {"CopyrightLine", "Copyright (C) 2027 Tessaract Software Corporation, all rights reserved",
       "CopyrightLine is 359 pixels wide; the background's notice shows 250 on a screen 640 pixels wide, the rest "
       "runs off its right edge"},
      {"Disk2Prompt", "Bitte legen Sie Diskette 2 ein. Sie liegt der Packung bei, gleich unter der ersten, "
                      "und trägt die Aufschrift Glimmerix 2.",
       nullptr},   // a message box grows with its text
  };
  for (const auto& Case : Cases) {
    WriteText(Root / "p/product.toml", std::string("ProductName = \"Lark\"\n") + Case.Key + " = \"" + Case.Text + "\"\n");
    TToolRun Built = Build("--product p/product.toml");
    EXPECT_EQ(Built.ExitCode, 0) << Built.Output;
    std::string Warned;
    // Puts the prefix before each line of Warning. With "a\nb", End is 1 and two characters are
    // dropped; then find gives npos, min makes End 1 again, and the second min keeps remove_prefix
    // within the one character left. A null Warning becomes an empty text, so the loop does not
    // run and Warned stays empty.
    for (std::string_view Left = Case.Warning ? Case.Warning : ""; !Left.empty();) {
      const size_t End = std::min(Left.find('\n'), Left.size());
      Warned += "mkdist build: warning: p/product.toml:2: " + std::string(Left.substr(0, End)) + "\n";
      Left.remove_prefix(std::min(End + 1, Left.size()));
    }
    // Warnings come before the "Entries" part of the output, so what stands ahead of it must be
    // exactly these lines. With no warning expected, the output has to begin with "Entries".
    EXPECT_EQ(Built.Output.substr(0, Built.Output.find("Entries")), Warned) << Case.Key << " " << Case.Text;
    fs::remove_all(Root / "dist");
  }
}

// A default folder deeper than the one level the destination dialog creates is built with a warning;
// the install works wherever the levels above it are there already.
TEST_F(ProductFile, ADefaultFolderMoreThanOneLevelDeepIsWarnedAbout) {
  // Depth is counted in folders below the drive. A backslash at the end adds no level, and Program
  // Files is let through on C: but not on D:, where nothing promises that it exists.
  const struct {
    const char* Folder;
    const char* Warning;   // after "mkdist build: warning: p/product.toml:1: ", or null for none
  } Cases[] = {
      {"C:\\Larkspur", nullptr},
      {"C:\\Larkspur\\", nullptr},
      {"C:\\Program Files\\Larkspur", nullptr},   // Windows makes the Programs folder itself
      {"D:\\Program Files\\Larkspur", "DefaultDestDir 'D:\\Program Files\\Larkspur' is more than one level deep: "
                                        "SETUP.EXE creates one missing folder, so it installs there only where "
                                        "D:\\Program Files is there already, and otherwise beeps until the user "
                                        "types another folder"},
      {"C:\\Vendor\\Larkspur", "DefaultDestDir 'C:\\Vendor\\Larkspur' is more than one level deep: SETUP.EXE "
                                 "creates one missing folder, so it installs there only where C:\\Vendor is there "
                                 "already, and otherwise beeps until the user types another folder"},
  };
  for (const auto& Case : Cases) {
    // Single quotes make a literal text in the product file, so its backslashes need doubling only
    // for C++.
    WriteText(Root / "p/product.toml", std::string("DefaultDestDir = '") + Case.Folder + "'\n");
    TToolRun Built = Build("--product p/product.toml");
    EXPECT_EQ(Built.ExitCode, 0) << Built.Output;
    const std::string Warned = Case.Warning ? std::string("mkdist build: warning: p/product.toml:1: ") + Case.Warning + "\n" : "";
    // As for the long texts, the part ahead of "Entries" must hold the one warning or nothing.
    EXPECT_EQ(Built.Output.substr(0, Built.Output.find("Entries")), Warned) << Case.Folder;
    fs::remove_all(Root / "dist");
  }
}

// A second product, partly configured: list marks each value's source; volumes take its VolumeName, and
// verify finds them by it; a text outside ASCII goes through the code page and back.
TEST_F(ProductFile, ListShowsWhatTheProductFileSetAndWhatIsCompiledIn) {
  // Sets eight keys and leaves the rest, so both sources show up in list. The colour is written in
  // small letters and the licence mixes CR LF with LF, to see both brought into one form.
  WriteText(Root / "p/product.toml",
            "ProductName = \"Larkspur\"\n"
            "GradientFrom = \"#00a040\"\n"
            "CopyrightLine = \"\xC2\xA9 Larkspur Works\"\n"
            "VolumeName = \"Larkspur.001\"\n"
            "MainExeName = \"Larkspur.Exe\"\n"
            "SuccessText = \"Larkspur is installed.\\n\\nRun \"\n"
            "License = \"licence.txt\"\n"
            "Logo = \"logo.bmp\"\n");
  WriteText(Root / "p/licence.txt", "LARKSPUR LICENCE\r\n\r\nUse it well.\n");
  // A negative height marks a BMP whose rows run from the top down; mkdist takes it and stores the
  // rows the usual way round.
  WriteText(Root / "p/logo.bmp", BmpBytes(204, -66, 24));
  TToolRun Built = Build("--product p/product.toml --volumes 2");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_TRUE(fs::exists(Root / "dist/Larkspur.001"));
  EXPECT_TRUE(fs::exists(Root / "dist/Larkspur.002"));
  EXPECT_FALSE(fs::exists(Root / "dist/Glimmeri.001"));

  TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
  EXPECT_EQ(Layout.Product.Values[FieldCopyrightLine].Bytes, "\xA9 Larkspur Works");
  // The number holds red in its lowest byte, then green, then blue. "#00a040" has red 00, green A0
  // and blue 40, which gives 0x0040A000.
  EXPECT_EQ(Layout.Product.Values[FieldGradientFrom].Color, 0x0040A000u);
  EXPECT_EQ(Layout.Product.Values[FieldLicense].Bytes, "LARKSPUR LICENCE\r\n\r\nUse it well.\r\n");
  // A row is 204 x 3 = 612 bytes, already a multiple of 4 and so without padding. With 66 rows and
  // the 40-byte header that makes 40432, the figure list prints below.
  EXPECT_EQ(Layout.Product.Values[FieldLogo].Bytes.size(), 40u + 612 * 66) << "the rows turned bottom-up";

  TToolRun Listed = Run("list dist/SETUP.EXE");
  ASSERT_EQ(Listed.ExitCode, 0) << Listed.Output;
  // The first column tells where a value comes from: the product file, the program itself, or, for
  // DiskCount, the number of volumes cut. The licence's 34 bytes are 16 + 2, 2 for the blank line,
  // and 12 + 2, counted after the last LF became CR LF.
  for (const char* Line : {
           "  product file  GradientFrom     #00A040\n",
           "  compiled in   GradientTo       #000000\n",
           "  the volumes   DiskCount        2\n",
           "  product file  ProductName      \"Larkspur\"\n",
           "  product file  MainExeName      \"Larkspur.Exe\"\n",
           "  compiled in   StagingName      \"Glimmeri._CA\"\n",
           "  product file  VolumeName       \"Larkspur.001\"\n",
           "  product file  CopyrightLine    \"\xC2\xA9 Larkspur Works\"\n",
           "  product file  SuccessText      \"Larkspur is installed.\\n\\nRun \"\n",
           "  product file  License          34 bytes, 3 lines, beginning \"LARKSPUR LICENCE\"\n",
           "  product file  Logo             204 x 66, 24 bits per pixel, 40432 bytes\n",
           "  compiled in   MainText         \"Please enter the drive and directory folder where you would like "
           "Glimmerix to be located. To accept the default drive and directory simply press ENTER.\"\n",
       })
    EXPECT_NE(Listed.Output.find(Line), std::string::npos) << Line << "in:\n" << Listed.Output;

  // verify reads the volumes and installs the main program under the names the block gives.
  TToolRun Verified = Run("verify dist --extract out");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_TRUE(fs::exists(Root / "out/Larkspur.Exe"));
  EXPECT_FALSE(fs::exists(Root / "out/Glimmerix.Exe"));

  // Two different volume names, from the option and from the product file, are refused; neither
  // quietly wins. The message names the option and has no line, since the product file alone is in
  // order.
  TToolRun Clash = Run("build --setup in/setup.exe --main in/Larkspur.Exe --out other --volume-name Other.001 "
                   "--product p/product.toml in/ReadMe.Txt");
  EXPECT_EQ(Clash.ExitCode, 1);
  EXPECT_EQ(Clash.Output, "mkdist build: --volume-name Other.001 differs from the product file's VolumeName "
                          "Larkspur.001\n");
}

// The entries may not take the names of the files the product's setup program writes itself.
TEST_F(ProductFile, EntriesAreHeldAgainstTheProductsOwnFiles) {
  // Both names are replaced, so the staging name becomes taken and the compiled-in main program
  // name becomes free. The two builds below test one side each.
  WriteText(Root / "p/product.toml", "MainExeName = \"Lark.Exe\"\nStagingName = \"Lark._CA\"\n");
  // Differs from the staging name only in case, which is no difference to Windows.
  WriteText(Root / "in/LARK._CA", "in the way");
  TToolRun Refused = Build("--product p/product.toml in/LARK._CA");
  EXPECT_EQ(Refused.ExitCode, 1);
  EXPECT_EQ(Refused.Output,
            "mkdist build: in/LARK._CA: the name \"LARK._CA\" is the staging file's name, Lark._CA\n");
  EXPECT_FALSE(fs::exists(Root / "dist"));
  WriteText(Root / "in/Glimmerix.Exe", "a name this product leaves free");
  // An entry with the compiled-in main program's name is accepted, which shows that entries are
  // held against the product's names and not against the defaults.
  TToolRun Built = Build("--product p/product.toml in/Glimmerix.Exe");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  // list and verify apply the same rule when reading: they must take their names from the block,
  // or they would object to this entry.
  EXPECT_EQ(Run("list dist/SETUP.EXE").ExitCode, 0);
  EXPECT_EQ(Run("verify dist").ExitCode, 0);
  // Built again from that SETUP.EXE: its trailer is recognised under the names its own block gave, so it is
  // cut off with its area rather than kept inside the new program.
  fs::rename(Root / "dist/SETUP.EXE", Root / "in/old-setup.exe");
  TToolRun Again = Run("build --setup in/old-setup.exe --main in/Larkspur.Exe --out dist2 --replace-trailer "
                   "--product p/product.toml in/Glimmerix.Exe");
  ASSERT_EQ(Again.ExitCode, 0) << Again.Output;
  // The new area starts at 3066, the length of the first setup program. Had the old trailer been
  // kept as part of the program, the start would lie further back by the size of the old area.
  EXPECT_EQ(LayoutOf(Root / "dist2/SETUP.EXE").AreaStart, ReadText(Root / "in/setup.exe").size());
}

TEST_F(ProductFile, ListOfASetupFileWithoutProductBlockShowsTheCompiledInValues) {
  // Built without --product, so SETUP.EXE gets no product block.
  ASSERT_EQ(Build("").ExitCode, 0);
  TToolRun Listed = Run("list dist/SETUP.EXE");
  ASSERT_EQ(Listed.ExitCode, 0) << Listed.Output;
  EXPECT_NE(Listed.Output.find("no product block: all compiled in"), std::string::npos) << Listed.Output;
  // The two spaces are part of the search: they follow the source column of a row, so this finds
  // rows marked as coming from a product file and not other mentions of one.
  EXPECT_EQ(Listed.Output.find("product file  "), std::string::npos) << Listed.Output;
  EXPECT_NE(Listed.Output.find("  compiled in   ProductName      \"Glimmerix\"\n"), std::string::npos);
}

}  // namespace
