// The installable-name rule as one table: each way a name can fail to be one file of its own on Windows,
// and names that pass, with the words the refusals use.
#include <gtest/gtest.h>
#include <string>
#include "format/distribution_names.h"
#include "format/installable_name.h"

namespace {

// The product names that the table's cases are judged against. A candidate counts as taken when it
// matches one of these in any letter case, or a name derived from them: the image's work name,
// Glimmerix.Ex_, and volumes 2 and 3, which follow from Glimmeri.001. Expected texts quote the
// spelling given here, so changing a name means changing those rows too.
const TOwnFileNames Own = {"Glimmerix.Exe", "Glimmeri._CA", "Glimmeri.001"};

struct TNameCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* Label;
  // A std::string rather than a pointer, so that the ZeroByte case can carry a name of three bytes
  // with a zero in the middle; a plain literal would end at that zero and test "a" instead.
  std::string Name;
  TNameFault Fault;
  // Empty for NameFine. Otherwise it is the tail of a sentence that starts with the name.
  const char* Text;   // NameFaultText for it
};

// Boundaries come in pairs: 19 characters pass and 20 are refused, COM9 is a device and COM10 is
// not, volume 3 is taken and Glimmeri.004 is free. A device is recognised by the part before the
// first dot, with spaces at its end ignored, so nul.tar.gz and "Nul .txt" are both NUL while
// readme.nul passes. Where two faults could apply, the row fixes which is reported: ".." ends in a
// dot but is refused as not a bare name.
const TNameCase NameCases[] = {
    {"Plain", "ReadMe.Txt", NameFine, ""},
    {"Nineteen", "abcdefghijklmno.txt", NameFine, ""},
    {"OneCharacter", "a", NameFine, ""},
    {"NoExtension", "README", NameFine, ""},
    {"InnerSpacesAndDots", "my notes.v2.txt", NameFine, ""},
    {"LeadingDot", ".profile", NameFine, ""},
    {"Punctuation", "~$#@!%&()-_=+.txt", NameFine, ""},
    {"MorePunctuation", "[]{};',`^.dat", NameFine, ""},
    {"DeviceAsPrefix", "NULL.txt", NameFine, ""},
    {"DeviceAsExtension", "readme.nul", NameFine, ""},
    {"ComWithTwoDigits", "COM10", NameFine, ""},
    {"ComWithLetter", "COMX.txt", NameFine, ""},
    {"ConsoleInWithoutDollar", "CONIN.txt", NameFine, ""},
    {"ClockWithoutDollar", "CLOCK", NameFine, ""},
    {"ConsoleLike", "CONFIG.SYS", NameFine, ""},
    {"MainProgramAsPrefix", "Glimmerix.Exe.bak", NameFine, ""},
    {"Empty", "", NameEmpty, "is empty"},
    {"Twenty", "abcdefghijklmnop.txt", NameTooLong, "has 20 characters, more than 19"},
    {"Tab", "a\tb.txt", NameControlCharacter, "has a control character"},
    {"ZeroByte", std::string("a\0b", 3), NameControlCharacter, "has a control character"},
    {"DeleteByte", "a\x7F" "b", NameControlCharacter, "has a control character"},
    {"Utf8", "caf\xC3\xA9.txt", NameNotAscii, "has a character outside printable ASCII"},
    {"Latin1", "\xE4rger.txt", NameNotAscii, "has a character outside printable ASCII"},
    {"Backslash", "..\\win.ini", NameNotBare, "is not a bare file name"},
    {"Slash", "sub/x.hlp", NameNotBare, "is not a bare file name"},
    {"Colon", "C:boot.ini", NameNotBare, "is not a bare file name"},
    {"Dot", ".", NameNotBare, "is not a bare file name"},
    {"DotDot", "..", NameNotBare, "is not a bare file name"},
    {"Star", "*.txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"Question", "what?.txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"Quote", "say\"hi\".txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"Less", "a<b.txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"Greater", "a>b.txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"Bar", "a|b.txt", NameForbiddenCharacter, "has a character that Windows forbids in file names"},
    {"TrailingSpace", "trail.txt ", NameEndsInSpace, "ends in a space, which Windows drops"},
    {"TrailingDot", "dot.txt.", NameEndsInDot, "ends in a dot, which Windows drops"},
    {"TrailingDots", "x...", NameEndsInDot, "ends in a dot, which Windows drops"},
    {"Nul", "NUL", NameDevice, "names the Windows device NUL"},
    {"NulWithExtension", "NUL.Txt", NameDevice, "names the Windows device NUL"},
    {"NulTwoExtensions", "nul.tar.gz", NameDevice, "names the Windows device NUL"},
    {"NulSpaceBeforeDot", "Nul .txt", NameDevice, "names the Windows device NUL"},
    {"Con", "CON", NameDevice, "names the Windows device CON"},
    {"ConWithExtension", "CON.txt", NameDevice, "names the Windows device CON"},
    {"Prn", "prn.log", NameDevice, "names the Windows device PRN"},
    {"Aux", "AUX", NameDevice, "names the Windows device AUX"},
    {"Com0", "COM0", NameDevice, "names the Windows device COM0"},
    {"Com1", "COM1", NameDevice, "names the Windows device COM1"},
    {"Com9LowerCase", "com9.dat", NameDevice, "names the Windows device COM9"},
    {"Lpt0", "LPT0", NameDevice, "names the Windows device LPT0"},
    {"Lpt1", "Lpt1.prn", NameDevice, "names the Windows device LPT1"},
    {"Lpt9", "LPT9", NameDevice, "names the Windows device LPT9"},
    {"ConsoleIn", "CONIN$", NameDevice, "names the Windows device CONIN$"},
    {"ConsoleOutLowerCase", "conout$", NameDevice, "names the Windows device CONOUT$"},
    {"ConsoleOutWithExtension", "CONOUT$.txt", NameDevice, "names the Windows device CONOUT$"},
    {"Clock", "Clock$", NameDevice, "names the Windows device CLOCK$"},
    {"MainProgram", "Glimmerix.Exe", NameOfMainProgram, "is the main program's name, Glimmerix.Exe"},
    {"MainProgramOtherCase", "GLIMMERIX.EXE", NameOfMainProgram, "is the main program's name, Glimmerix.Exe"},
    {"StagingFile", "glimmeri._ca", NameOfStagingFile, "is the staging file's name, Glimmeri._CA"},
    {"ImageWork", "GLIMMERIX.EX_", NameOfImageWork, "is the name the image is unpacked under, Glimmerix.Ex_"},
    {"NearTheImageWork", "Glimmerix.Ex~", NameFine, ""},
    {"SetupProgram", "Setup.Exe", NameOfSetupProgram, "is the setup program's name, SETUP.EXE"},
    {"Volume1", "GLIMMERI.001", NameOfVolume, "is volume 1's name, Glimmeri.001"},
    {"Volume3", "glimmeri.003", NameOfVolume, "is volume 3's name, Glimmeri.003"},
    {"NoFourthVolume", "Glimmeri.004", NameFine, ""},
};

class InstallableName : public testing::TestWithParam<TNameCase> {};

// Runs once for each row and checks the fault and its wording together.
TEST_P(InstallableName, FaultAndText) {
  const std::string& Name = GetParam().Name;
  TNameFault Fault = InstallableNameFault(Name, Own);
  EXPECT_EQ(Fault, GetParam().Fault);
  // The wording is built from the fault just found, not from the row's. The name is needed as
  // well, because some texts depend on it: its length for "has 20 characters", the device in
  // capitals for com9.dat, the volume number for glimmeri.003.
  EXPECT_EQ(NameFaultText(Fault, Name, Own), GetParam().Text);
}

// Label completes each test's name, as in Names/InstallableName.FaultAndText/Tab, so one row can
// be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Names, InstallableName, testing::ValuesIn(NameCases),
                         [](const testing::TestParamInfo<TNameCase>& Info) { return Info.param.Label; });

// With other names configured, the names refused in the table become free and the new ones are
// taken, so none of them may be fixed in the rule itself.
TEST(InstallableName, OwnNamesComeFromTheConfiguration) {
  const TOwnFileNames Other = {"Viewer.Exe", "Viewer._CA", "Viewer.V01"};
  EXPECT_EQ(InstallableNameFault("Glimmerix.Exe", Other), NameFine);
  EXPECT_EQ(InstallableNameFault("Glimmeri.002", Other), NameFine);
  // Volume 2 is the first volume's stem with .002, even though the first volume's own extension
  // here is V01.
  EXPECT_EQ(InstallableNameFault("viewer.002", Other), NameOfVolume);
  EXPECT_EQ(InstallableNameFault("viewer.exe", Other), NameOfMainProgram);
  EXPECT_EQ(InstallableNameFault("VIEWER._CA", Other), NameOfStagingFile);
}

// The image's work name differs from the main program's in its last character, whatever that is.
TEST(InstallableName, TheImageIsUnpackedUnderANameOfItsOwn) {
  EXPECT_EQ(ImageWorkName("Glimmerix.Exe"), "Glimmerix.Ex_");
  // The last character normally becomes an underscore; a name that already ends in one gets a
  // tilde instead, or the work file would be the main program itself.
  EXPECT_EQ(ImageWorkName("Glimmerix.EX_"), "Glimmerix.EX~");
  EXPECT_EQ(ImageWorkName("VIEWER"), "VIEWE_");
  // A name of one character is replaced whole, which still leaves a usable name that differs from
  // it.
  EXPECT_EQ(ImageWorkName("a"), "_");
  // The volume name is left out here; the work name depends on the main program's name alone, and
  // viewer.ex_ matches Viewer.Ex_ whatever the case.
  EXPECT_EQ(InstallableNameFault("viewer.ex_", {"Viewer.Exe", "Viewer._CA"}), NameOfImageWork);
}

// The comparison covers the whole name and folds only A to Z, so its result does not depend on a
// code page.
TEST(InstallableName, SameFileIgnoresOnlyAsciiLetterCase) {
  EXPECT_TRUE(SameFileName("README.TXT", "ReadMe.Txt"));
  EXPECT_TRUE(SameFileName("x.txt", "x.txt"));
  EXPECT_FALSE(SameFileName("x.txt", "x.txt."));   // the trailing dot is refused on its own
  EXPECT_FALSE(SameFileName("a_b", "a-b"));
  // These bytes are the small and capital form of one letter in Latin-1, yet they count as
  // different. Names with such bytes are refused as NameNotAscii anyway.
  EXPECT_FALSE(SameFileName("\xE4.txt", "\xC4.txt"));
}

}  // namespace
