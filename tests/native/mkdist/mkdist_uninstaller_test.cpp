// mkdist's choice of uninstaller: the ready one, installed beside it, added with the list of every file the
// install writes when the files hold no UnInstal.Exe; the vendor's own shipped as it is otherwise; each
// said by build, list and verify, and the ready one's block holding what the image holds.
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <filesystem>
#include <string>
#include "format/uninstall_block.h"
#include "format_tools/product_settings.h"
#include "format_tools/uninstall_block_writer.h"
#include "mkdist_run.h"

namespace fs = std::filesystem;

namespace {

// Begins with "MZ", as a Windows program does, and runs to 5002 bytes. The tests compare the
// installed uninstaller's leading bytes with it, so whatever the build adds must come after them.
const std::string ReadyProgram = "MZ" + std::string(5000, 'r');

// Gives each test a fresh folder with mkdist, its companion programs and a small product in it.
// The tests then drive mkdist by command line and judge it by exit code, printed text and the
// files it leaves.
class MkdistUninstaller : public testing::Test {
 protected:
  fs::path Root;

  void SetUp() override {
    Root = TestFolder("mkdist-uninstaller");
    // mkdist as the package lays it out, with SETUP.EXE and the ready uninstaller beside it.
    fs::create_directories(Root / "usr/bin");
    // The program is copied, not run where it was built, because most builds here name no
    // uninstaller: mkdist has to find the ready one itself, in usr/share next to its own usr/bin.
    fs::copy_file(MkdistProgram(), Root / "usr/bin/mkdist");
    WriteText(Root / "usr/share/glimmerix-tools/SETUP.EXE", "MZ" + std::string(3000, 'p') + std::string(64, '\0'));
    WriteText(Root / "usr/share/glimmerix-tools/UNINSTAL.EXE", ReadyProgram);
    // Each input has its own fill letter, so a digest or an extracted file that belongs to another
    // input shows up even where the sizes agree, as with the two of 2000 bytes.
    WriteText(Root / "in/Lark.Exe", std::string(4000, 'm'));
    WriteText(Root / "in/Lark.Hlp", std::string(3000, 'h'));
    WriteText(Root / "in/Lark.Lib", std::string(2000, 'l'));
    WriteText(Root / "in/UnInstal.Exe", std::string(2000, 'u'));
    // MainExeName differs from in/Lark.Exe on purpose, to show that lists carry the installed
    // name. BannerTitle is set so that its absence from the uninstaller means something.
    WriteText(Root / "p/product.toml", "ProductName = \"Larkspur\"\nMainExeName = \"Larkspur.Exe\"\n"
                                       "UninstalledText = \"%1 is gone.\"\nBannerTitle = \"Larkspur Setup\"\n");
  }
  // Runs after a failed ASSERT too, since that only leaves the test's body.
  void TearDown() override { fs::remove_all(Root); }

  // The program and the paths in Arguments are all relative to Root. Arguments are joined in
  // unquoted, so keep spaces out of file names.
  TToolRun Run(const std::string& Arguments) { return Shell(Root, "usr/bin/mkdist " + Arguments); }
};

// Gives the raw digest bytes, not hex, to compare directly with a shipped file's Digest. The
// length is passed explicitly because a digest may hold a zero byte.
std::string Sha256Of(const std::string& Bytes) {
  unsigned char Digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size(), Digest);
  return std::string(reinterpret_cast<char*>(Digest), sizeof Digest);
}

// Follows one uninstaller through build, list and verify --extract, then opens the extracted
// program and decodes its two blocks, so what mkdist says is checked against what it wrote.
TEST_F(MkdistUninstaller, AddsTheReadyOneWithTheListOfEveryFileTheInstallWrites) {
  const TToolRun Built = Run("build --main in/Lark.Exe --out dist --product p/product.toml in/Lark.Hlp in/Lark.Lib");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_NE(Built.Output.find("Uninstaller: the ready one, added as UnInstal.Exe ("), std::string::npos) << Built.Output;
  EXPECT_NE(Built.Output.find("usr/share/glimmerix-tools/UNINSTAL.EXE, installed with mkdist)"), std::string::npos)
      << Built.Output;
  EXPECT_EQ(Built.Output.find("warning: no UnInstal.Exe"), std::string::npos) << Built.Output;

  const TToolRun Listed = Run("list dist/SETUP.EXE");
  ASSERT_EQ(Listed.ExitCode, 0) << Listed.Output;
  // Entries count from 0: the main program, Lark.Hlp and Lark.Lib are 0 to 2, and the added
  // uninstaller comes last as 3. The 3 files it removes do not include itself.
  EXPECT_NE(Listed.Output.find("Uninstaller: UnInstal.Exe (entry 3), the ready one: it removes 3 files"),
            std::string::npos) << Listed.Output;

  const TToolRun Verified = Run("verify dist --extract out");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_NE(Verified.Output.find("Uninstaller: UnInstal.Exe, the ready one; its block lists 3 files, each as the "
                                 "image holds it"), std::string::npos) << Verified.Output;

  // The uninstaller installed: the program as built, then its area with the list and the product's words.
  const TBytes Uninstaller = ReadFile(Root / "out/UnInstal.Exe");
  // Must stop the test on failure: the next line reads ReadyProgram.size() bytes and would run
  // past the end of a shorter file.
  ASSERT_GT(Uninstaller.size(), ReadyProgram.size());
  EXPECT_EQ(std::string(Uninstaller.begin(), Uninstaller.begin() + ReadyProgram.size()), ReadyProgram);
  TExtensionArea Area;
  // These readers return their problem as text, so an empty string means success.
  ASSERT_EQ(ReadUninstallerArea(Uninstaller.data(), Uninstaller.size(), Uninstaller.size(), Area), "");
  const TBlockSpan List = FindExtensionBlock(Area, UninstallBlock);
  std::string Problem;
  const std::vector<TShippedFile> Files = DecodeUninstallFiles(TBytes(List.Payload, List.Payload + List.Length), Problem);
  ASSERT_EQ(Problem, "");
  // In the order of the list: the main program under its installed name, then the files as the
  // command line gave them.
  const struct {
    const char* Name;
    std::string Bytes;
  } Expected[] = {{"Larkspur.Exe", std::string(4000, 'm')}, {"Lark.Hlp", std::string(3000, 'h')},
                  {"Lark.Lib", std::string(2000, 'l')}};
  // Has to be an ASSERT, since the loop indexes Expected by the position in Files.
  ASSERT_EQ(Files.size(), 3u);
  for (size_t I = 0; I < Files.size(); ++I) {
    EXPECT_EQ(Files[I].Name, Expected[I].Name);
    EXPECT_EQ(Files[I].Size, Expected[I].Bytes.size()) << Files[I].Name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Files[I].Digest), DigestSize), Sha256Of(Expected[I].Bytes))
        << Files[I].Name;
  }
  // Of the product file, only what the uninstaller reads: its names and its own texts.
  const TBlockSpan Product = FindExtensionBlock(Area, ProductBlock);
  TProductSettings Settings;
  ASSERT_EQ(DecodeProduct(Product.Payload, Product.Length, Settings), "");
  EXPECT_EQ(Settings.Values[FieldProductName].Bytes, "Larkspur");
  EXPECT_EQ(Settings.Values[FieldMainExeName].Bytes, "Larkspur.Exe");
  EXPECT_EQ(Settings.Values[FieldUninstalledText].Bytes, "%1 is gone.");
  // The product file does set a BannerTitle, so this shows the field was left out, not that it was
  // missing from the start.
  EXPECT_FALSE(Settings.Values[FieldBannerTitle].Present);
}

// A distribution in several languages: the uninstaller carries each language's own texts, and nothing else
// of them, to speak the one the setup program picks.
TEST_F(MkdistUninstaller, CarriesEachLanguagesTextsOfItsOwn) {
  // Each init writes a product.toml for its language, and the build below takes both, Polish
  // first.
  ASSERT_EQ(Run("init pl --language pl").ExitCode, 0);
  ASSERT_EQ(Run("init ru --language ru").ExitCode, 0);
  const TToolRun Built = Run("build --main in/Lark.Exe --out dist --product pl/product.toml --product ru/product.toml "
                             "in/Lark.Hlp");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  ASSERT_EQ(Run("verify dist --extract out").ExitCode, 0);
  const TBytes Uninstaller = ReadFile(Root / "out/UnInstal.Exe");
  TExtensionArea Area;
  ASSERT_EQ(ReadUninstallerArea(Uninstaller.data(), Uninstaller.size(), Uninstaller.size(), Area), "");
  // The first --product given lands in the product block, the second in a language block.
  const TBlockSpan First = FindExtensionBlock(Area, ProductBlock);
  const TBlockSpan Second = FindExtensionBlock(Area, LanguageBlock);
  ASSERT_NE(First.Payload, nullptr);
  ASSERT_NE(Second.Payload, nullptr);
  TProductSettings Polish, Russian;
  ASSERT_EQ(DecodeProduct(First.Payload, First.Length, Polish), "");
  ASSERT_EQ(DecodeProduct(Second.Payload, Second.Length, Russian), "");
  // Texts are stored in the language's own code page, not in UTF-8: B3 and EA are the Polish
  // letters ł and ę in Windows-1250.
  EXPECT_EQ(Polish.Values[FieldUninstalledText].Bytes, "%1 zosta\xB3 usuni\xEAty.") << "in Windows-1250";
  // The code page is a number, and is read from the value's Color member, not from its Bytes.
  EXPECT_EQ(Russian.Values[FieldCodePage].Color, 1251u);
  EXPECT_EQ(Russian.Values[FieldKeptHeading].Bytes, "\xCE\xF1\xF2\xE0\xE2\xEB\xE5\xED\xEE:") << "in Windows-1251";
  // Field numbers start at 1 while the ProductFields table starts at 0, hence Field - 1. The check
  // goes one way: a field that is present must be one the uninstaller reads, but one it reads may
  // be absent.
  for (const TProductSettings* Language : {&Polish, &Russian})
    for (int Field = 1; Field < ProductFieldLimit; ++Field)
      if (Language->Values[Field].Present) EXPECT_TRUE(UninstallerReads(Field)) << ProductFields[Field - 1].Name;
}

// The vendor's file is 2000 letters with no "MZ" and still builds: the program check that the next
// test meets applies to a ready uninstaller, not to a shipped file.
TEST_F(MkdistUninstaller, ShipsTheVendorsOwnAsItIs) {
  const TToolRun Built = Run("build --main in/Lark.Exe --out dist in/UnInstal.Exe in/Lark.Lib");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_NE(Built.Output.find("Uninstaller: in/UnInstal.Exe, the vendor's own (the files hold it)"), std::string::npos)
      << Built.Output;
  const TToolRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_NE(Listed.Output.find("Uninstaller: UnInstal.Exe (entry 1), the vendor's own"), std::string::npos)
      << Listed.Output;
  const TToolRun Verified = Run("verify dist --extract out");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_NE(Verified.Output.find("Uninstaller: UnInstal.Exe, the vendor's own"), std::string::npos) << Verified.Output;
  // Comparing the whole content shows that no area was appended.
  EXPECT_EQ(ReadText(Root / "out/UnInstal.Exe"), std::string(2000, 'u'));
}

// Two refusals: a file that does not begin as a program, and an uninstaller that already went
// through a build.
TEST_F(MkdistUninstaller, RefusesAReadyOneThatIsNotAProgramAsBuilt) {
  const TToolRun Built = Run("build --main in/Lark.Exe --out dist --uninstaller in/Lark.Lib in/Lark.Hlp");
  EXPECT_EQ(Built.ExitCode, 1) << Built.Output;
  EXPECT_NE(Built.Output.find("in/Lark.Lib: is not a Windows program"), std::string::npos) << Built.Output;
  // The refused build must not leave a setup program behind.
  EXPECT_FALSE(fs::exists(Root / "dist/SETUP.EXE"));
  // An uninstaller taken out of a distribution carries its block already.
  ASSERT_EQ(Run("build --main in/Lark.Exe --out first in/Lark.Hlp").ExitCode, 0);
  // Puts the ready uninstaller, with its block attached, in out, where the next build picks it up
  // as its --uninstaller.
  ASSERT_EQ(Run("verify first --extract out").ExitCode, 0);
  const TToolRun Again = Run("build --main in/Lark.Exe --out dist --uninstaller out/UnInstal.Exe in/Lark.Hlp");
  EXPECT_EQ(Again.ExitCode, 1) << Again.Output;
  EXPECT_NE(Again.Output.find("out/UnInstal.Exe: carries a block already"), std::string::npos) << Again.Output;
}

}  // namespace
