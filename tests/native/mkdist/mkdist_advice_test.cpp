// What mkdist build tells a vendor about mistakes that would otherwise pass in silence: the compiled-in
// product shipped for want of --product, no uninstaller, volumes of another build left in DIR, a mistyped
// key, TOML that does not parse, a file given twice, where SETUP.EXE was taken from, and the logo recipe
// the messages give. One table: the command, its exit code, a line it must say (and one it must not), and
// the files that must stay or go.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "mkdist_run.h"

namespace fs = std::filesystem;

namespace {

const char* const Mkdist = "$MKDIST build --setup in/setup.exe --main in/Lark.Exe --out dist ";

void Nothing(const fs::path&) {}

void WriteProductFile(const fs::path& Root, const std::string& Text) { WriteText(Root / "p/product.toml", Text); }

// A distribution of an earlier build in dist, its volumes named Other.001 and Other.002.
void BuildUnderAnotherName(const fs::path& Root) {
  WriteProductFile(Root, "VolumeName = \"Other.001\"\n");
  TToolRun Built = RunMkdist(Root, "build --setup in/setup.exe --main in/Lark.Exe --out dist --volumes 2 "
                               "--product p/product.toml in/UnInstal.Exe");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
}

// mkdist where a package or a build tree puts it, with or without a SETUP.EXE where it looks.
void CopyMkdistTo(const fs::path& Root, const char* Bin, const char* Setup) {
  fs::create_directories(Root / Bin);
  fs::copy_file(MkdistProgram(), Root / Bin / "mkdist");
  if (Setup) WriteFile(Root / Setup, ReadFile(Root / "in/setup.exe"));
}

struct TAdvice {
  const char* Label;
  void (*Prepare)(const fs::path& Root);
  std::string Command;    // run in the test's folder; $MKDIST is the mkdist under test
  int ExitCode;
  const char* Said;       // a text the output holds
  const char* NotSaid;    // a text it must not hold, or null
  const char* Left;       // a file that is there afterwards, or null
  const char* Gone;       // a file that is not, or null
};

const TAdvice Advice[] = {
    {"CompiledInProduct", Nothing, std::string(Mkdist) + "in/UnInstal.Exe", 0,
     "Product: none given: SETUP.EXE installs the compiled-in product, Glimmerix ('mkdist init DIR' writes a "
     "product file to start from; --product FILE names it)\n",
     "warning", nullptr, nullptr},
    {"NoUninstaller", Nothing, std::string(Mkdist) + "in/ReadMe.Txt", 0,
     "mkdist build: warning: no UnInstal.Exe among the files: the uninstall entry will point at UnInstal.Exe in "
     "the destination folder, which this distribution does not install\n",
     nullptr, nullptr, nullptr},
    {"UninstallerInCapitals", [](const fs::path& Root) { WriteText(Root / "in/UNINSTAL.EXE", "u"); },
     std::string(Mkdist) + "in/UNINSTAL.EXE", 0, "Verified", "warning", nullptr, nullptr},
    {"EarlierBuildUnderAnotherName", BuildUnderAnotherName, std::string(Mkdist) + "in/UnInstal.Exe", 0,
     "Removed dist/Other.002, a volume of the earlier build in this folder under another VolumeName.\n", "warning",
     "dist/Glimmeri.001", "dist/Other.001"},
    {"VolumeNobodyLists", [](const fs::path& Root) { WriteText(Root / "dist/Stray.002", "x"); },
     std::string(Mkdist) + "in/UnInstal.Exe", 0,
     "mkdist build: warning: dist/Stray.002 looks like a volume of another distribution (this one's volume 1 is "
     "Glimmeri.001); left as it is: do not copy it to the disks\n",
     "Removed", "dist/Stray.002", nullptr},
    {"ListedVolumeChangedSince",
     [](const fs::path& Root) {
       BuildUnderAnotherName(Root);
       WriteText(Root / "dist/Other.001", "not the volume the earlier SETUP.EXE lists");
     },
     std::string(Mkdist) + "in/UnInstal.Exe", 0, "mkdist build: warning: dist/Other.001 looks like a volume",
     "Removed dist/Other.001", "dist/Other.001", "dist/Other.002"},
    {"KeyMisspelt", [](const fs::path& Root) { WriteProductFile(Root, "BanerTitle = \"Lark Setup\"\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "mkdist build: p/product.toml:1: BanerTitle is not a key of a product file; did you mean BannerTitle?\n",
     nullptr, nullptr, "dist"},
    {"KeyInSmallLetters", [](const fs::path& Root) { WriteProductFile(Root, "\nproductname = \"Lark\"\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "p/product.toml:2: productname is not a key of a product file; did you mean ProductName?\n", nullptr,
     nullptr, nullptr},
    {"KeyLikeNone", [](const fs::path& Root) { WriteProductFile(Root, "Colour = \"#FFFFFF\"\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "p/product.toml:1: Colour is not a key of a product file\n", "did you mean", nullptr, nullptr},
    {"QuoteNotClosed", [](const fs::path& Root) { WriteProductFile(Root, "ProductName = \"Lark\nX = 1\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "mkdist build: p/product.toml:1: a text in quotes is not closed on its line (a line break inside is "
     "written \\n)\n",
     "Error while parsing", nullptr, nullptr},
    {"KeyTwice", [](const fs::path& Root) { WriteProductFile(Root, "ProductName = \"A\"\nProductName = \"B\"\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "mkdist build: p/product.toml:2: ProductName is given twice\n", nullptr, nullptr, nullptr},
    {"ValueWithoutQuotes", [](const fs::path& Root) { WriteProductFile(Root, "ProductName = Lark\n"); },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 1,
     "p/product.toml:1: a value must be in quotes: a text, a file name or a colour\n", nullptr, nullptr, nullptr},
    {"FileGivenTwice", Nothing, std::string(Mkdist) + "in/UnInstal.Exe in/ReadMe.Txt ./in/ReadMe.Txt", 1,
     "mkdist build: ./in/ReadMe.Txt: a duplicate: this file is given twice, and each file is packed once\n",
     "letter case", nullptr, "dist"},
    {"SameNameInTwoFolders", [](const fs::path& Root) { WriteText(Root / "other/ReadMe.Txt", "o"); },
     std::string(Mkdist) + "in/UnInstal.Exe in/ReadMe.Txt other/ReadMe.Txt", 1,
     "mkdist build: other/ReadMe.Txt: in/ReadMe.Txt has the same name; one would overwrite the other in the "
     "destination\n",
     "letter case", nullptr, nullptr},
    {"SetupInstalledBeside",
     [](const fs::path& Root) { CopyMkdistTo(Root, "usr/bin", "usr/share/glimmerix-tools/SETUP.EXE"); },
     "usr/bin/mkdist build --main in/Lark.Exe --out dist in/UnInstal.Exe", 0,
     "/usr/share/glimmerix-tools/SETUP.EXE (installed with mkdist; --setup names another)\n", nullptr,
     "dist/SETUP.EXE", nullptr},
    {"SetupOfTheBuildTree",
     [](const fs::path& Root) { CopyMkdistTo(Root, "build/native/bin", "build/win32/bin/SETUP.EXE"); },
     "build/native/bin/mkdist build --main in/Lark.Exe --out dist in/UnInstal.Exe", 0,
     "/build/win32/bin/SETUP.EXE (the build tree's; --setup names another)\n", nullptr, "dist/SETUP.EXE", nullptr},
    {"SetupNowhere", [](const fs::path& Root) { CopyMkdistTo(Root, "lone/bin", nullptr); },
     "lone/bin/mkdist build --main in/Lark.Exe --out dist in/UnInstal.Exe", 2,
     "mkdist build: --setup PROGRAM is missing, and there is no SETUP.EXE at ", nullptr, nullptr, "dist"},
    {"LogoAsTheMessagesSayToMakeIt",
     [](const fs::path& Root) {
       WriteProductFile(Root, "Logo = \"logo.bmp\"\n");
       // The recipe of the logo messages and README, from a picture of another size and a few colours.
       TToolRun Made = Shell(Root, "convert -size 300x90 xc:orange -fill navy -draw 'rectangle 0,0 40,40' "
                               "-resize '204x66!' -type truecolor BMP3:p/logo.bmp");
       ASSERT_EQ(Made.ExitCode, 0) << Made.Output;
     },
     std::string(Mkdist) + "--product p/product.toml in/UnInstal.Exe", 0, "Verified", nullptr, "dist/SETUP.EXE",
     nullptr},
};

class MkdistAdvice : public testing::TestWithParam<TAdvice> {
 protected:
  fs::path Root;

  void SetUp() override {
    Root = TestFolder("mkdist-advice");
    WriteText(Root / "in/setup.exe", "MZ" + std::string(3000, 'p') + std::string(64, '\0'));
    WriteText(Root / "in/Lark.Exe", std::string(4000, 'm'));
    WriteText(Root / "in/UnInstal.Exe", std::string(2000, 'u'));
    WriteText(Root / "in/ReadMe.Txt", std::string(3000, 'r'));
  }

  void TearDown() override { fs::remove_all(Root); }
};

TEST_P(MkdistAdvice, SaysWhatTheVendorNeedsToKnow) {
  const TAdvice& Case = GetParam();
  Case.Prepare(Root);
  if (HasFatalFailure()) return;
  std::string Command = Case.Command;
  if (Command.rfind("$MKDIST", 0) == 0) Command.replace(0, 7, "'" + MkdistProgram().string() + "'");
  const TToolRun Ran = Shell(Root, Command);
  EXPECT_EQ(Ran.ExitCode, Case.ExitCode) << Ran.Output;
  EXPECT_NE(Ran.Output.find(Case.Said), std::string::npos) << Ran.Output;
  if (Case.NotSaid) EXPECT_EQ(Ran.Output.find(Case.NotSaid), std::string::npos) << Ran.Output;
  if (Case.Left) EXPECT_TRUE(fs::exists(Root / Case.Left)) << Case.Left;
  if (Case.Gone) EXPECT_FALSE(fs::exists(Root / Case.Gone)) << Case.Gone;
}

INSTANTIATE_TEST_SUITE_P(Cases, MkdistAdvice, testing::ValuesIn(Advice),
                         [](const testing::TestParamInfo<TAdvice>& Info) { return Info.param.Label; });

}  // namespace
