// The trailer's rules: a sound distribution passes, each way of breaking them is named in the text.
#include <gtest/gtest.h>
#include <string>
#include "builders.h"
#include "format/trailer_check.h"
#include "format_tools/trailer_writer.h"

namespace {

// Checks TrailerProblem by damage: one sound trailer passes, and each row of a table breaks a
// fresh copy of it and expects the exact refusal text. The texts count entries from 1, while the
// code that breaks them counts from 0. The names here are those an entry may not take, because the
// main program, the staging file and volume 1 have them. IsBareFileName, the test of a single
// name, is tried on its own at the end.
const TOwnFileNames Own = {"Glimmerix.Exe", "Glimmeri._CA", "Glimmeri.001"};

// Takes the length from the name, so the two agree. Rows that assign Name alone leave NameLength
// as it was.
TTrailerEntry Entry(const std::string& Name, int32_t Offset, int32_t Size) {
  return {static_cast<uint8_t>(Name.size()), TEntryName(Name), Offset, Size};
}

// Main program of 100 bytes, then three files.
TTrailer Sound() {
  // The ranges follow one another without a gap: main program 0 to 100, a.dll to 150, guide.hlp
  // empty at 150, notes.lib 150 to 160, which is the total size. An empty file shares its offset
  // with the next entry.
  return TrailerOf(160, {Entry("a.dll", 100, 50), Entry("guide.hlp", 150, 0), Entry("notes.lib", 150, 10)});
}

TEST(TrailerRules, SoundDistributionPasses) {
  EXPECT_EQ(TrailerProblem(Sound(), Own), "");
  EXPECT_EQ(TrailerProblem(TrailerOf(1, {Entry("only.txt", 1, 0)}), Own), "");   // one byte of program, an empty file
}

struct TDamage {
  const char* Label;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
  // the trailer they are given.
  void (*Break)(TTrailer&);
  const char* Text;
};

// Rows that replace an entry to test its name keep the offset and size it had, so the ranges stay
// sound and the name is the only thing wrong. Where a change upsets more than one rule, the text
// shows which is reported: the gap row moves entry 3 to 151, which also moves the end to 161, yet
// the gap is what gets named.
const TDamage Damages[] = {
    {"NoEntries", [](TTrailer& T) { T.Count = 0; }, "The setup file is damaged: it lists no files."},
    {"EmptyName", [](TTrailer& T) { T.Entries[2] = Entry("", 150, 10); },
     "The setup file is damaged: entry 3 has no name."},
    {"LengthAboveField", [](TTrailer& T) { T.Entries[0].NameLength = 20; },
     "The setup file is damaged: entry 1 has a name of 20 characters, more than 19."},
    {"Backslash", [](TTrailer& T) { T.Entries[1].Name = "..\\win.ini"; },
     "The setup file is damaged: the name \"..\\win.ini\" of entry 2 is not a bare file name."},
    {"Slash", [](TTrailer& T) { T.Entries[1].Name = "sub/x.hlp"; },
     "The setup file is damaged: the name \"sub/x.hlp\" of entry 2 is not a bare file name."},
    {"DriveColon", [](TTrailer& T) { T.Entries[1].Name = "C:boot.ini"; },
     "The setup file is damaged: the name \"C:boot.ini\" of entry 2 is not a bare file name."},
    {"Dot", [](TTrailer& T) { T.Entries[1] = Entry(".", 150, 0); },
     "The setup file is damaged: the name \".\" of entry 2 is not a bare file name."},
    {"DotDot", [](TTrailer& T) { T.Entries[1] = Entry("..", 150, 0); },
     "The setup file is damaged: the name \"..\" of entry 2 is not a bare file name."},
    {"DeviceName", [](TTrailer& T) { T.Entries[1] = Entry("NUL", 150, 0); },
     "The setup file is damaged: the name \"NUL\" of entry 2 names the Windows device NUL."},
    {"DeviceWithExtension", [](TTrailer& T) { T.Entries[1] = Entry("com1.hlp", 150, 0); },
     "The setup file is damaged: the name \"com1.hlp\" of entry 2 names the Windows device COM1."},
    {"TrailingDot", [](TTrailer& T) { T.Entries[2] = Entry("a.dll.", 150, 10); },
     "The setup file is damaged: the name \"a.dll.\" of entry 3 ends in a dot, which Windows drops."},
    {"SameNameOtherCase", [](TTrailer& T) { T.Entries[2] = Entry("A.DLL", 150, 10); },
     "The setup file is damaged: the name \"A.DLL\" of entry 3 is the same file as \"a.dll\" of entry 1."},
    {"SameNameTwice", [](TTrailer& T) { T.Entries[2] = Entry("guide.hlp", 150, 10); },
     "The setup file is damaged: the name \"guide.hlp\" of entry 3 is the same file as \"guide.hlp\" of entry 2."},
    {"MainProgramName", [](TTrailer& T) { T.Entries[1] = Entry("glimmerix.exe", 150, 0); },
     "The setup file is damaged: the name \"glimmerix.exe\" of entry 2 is the main program's name, Glimmerix.Exe."},
    {"StagingName", [](TTrailer& T) { T.Entries[1] = Entry("Glimmeri._CA", 150, 0); },
     "The setup file is damaged: the name \"Glimmeri._CA\" of entry 2 is the staging file's name, Glimmeri._CA."},
    {"NotAscii", [](TTrailer& T) { T.Entries[1] = Entry("caf\xC3\xA9.hlp", 150, 0); },
     "The setup file is damaged: the name of entry 2 has a character outside printable ASCII."},
    {"ControlCharacter", [](TTrailer& T) { T.Entries[1].Name = "a\tb.hlp"; },
     "The setup file is damaged: the name of entry 2 has a control character."},
    {"NulInName", [](TTrailer& T) { T.Entries[1].Name = TEntryName(std::string_view("guide\0hlp", 9)); },
     "The setup file is damaged: the name of entry 2 has a control character."},
    {"NegativeOffset",
     [](TTrailer& T) {
       // The ranges still join up: -5 + 5 = 0, then 0 + 160 = 160, the total size. Only a check of
       // the sign can refuse this trailer.
       T = TrailerOf(T.TotalSize, {Entry("a.dll", -5, 5), Entry("b.dll", 0, 160)});
     },
     "The setup file is damaged: entry 1 has a negative offset."},
    {"EmptyMainProgram",
     [](TTrailer& T) {
       // The main program is whatever lies ahead of the first entry. An entry at 0 leaves it no
       // bytes, although the sizes add up to the total.
       T = TrailerOf(T.TotalSize, {Entry("a.dll", 0, 160)});
     },
     "The setup file is damaged: the main program is empty (entry 1 starts at 0)."},
    {"NegativeSize", [](TTrailer& T) { T.Entries[1].Size = -1; },
     "The setup file is damaged: entry 2 has a negative size."},
    {"Gap", [](TTrailer& T) { T.Entries[2].Offset = 151; },
     "The setup file is damaged: entry 3 starts at 151, not where entry 2 ends (150)."},
    {"Overlap", [](TTrailer& T) { T.Entries[1].Offset = 149; },
     "The setup file is damaged: entry 2 starts at 149, not where entry 1 ends (150)."},
    {"Descending",
     [](TTrailer& T) {
       // The same two ranges would be sound in the other order. The first entry ends at 160, so
       // the second, at 100, does not continue it.
       T = TrailerOf(T.TotalSize, {Entry("b.dll", 150, 10), Entry("a.dll", 100, 50)});
     },
     "The setup file is damaged: entry 2 starts at 100, not where entry 1 ends (160)."},
    {"EndsBeforeTotalSize", [](TTrailer& T) { T.TotalSize = 161; },
     "The setup file is damaged: the files end at 160, but the image is 161 bytes long."},
    {"EndsBeyondTotalSize", [](TTrailer& T) { T.TotalSize = 159; },
     "The setup file is damaged: the files end at 160, but the image is 159 bytes long."},
    // 0x7FFFFFF0 + 0x20 wraps to a negative 32-bit sum; the check must not be fooled into a match.
    {"EndWrapsAround",
     [](TTrailer& T) {
       // In 32 bits the end would be 0x80000010, the very value given as the total size. Added in
       // a wider type it is 2147483632 + 32 = 2147483664, which differs from -2147483632.
       T = TrailerOf(static_cast<int32_t>(0x80000010u), {Entry("a.dll", 0x7FFFFFF0, 0x20)});
     },
     "The setup file is damaged: the files end at 2147483664, but the image is -2147483632 bytes long."},
};

class TrailerDamage : public testing::TestWithParam<TDamage> {};

TEST_P(TrailerDamage, IsNamed) {
  // Built anew for each row, so one row's damage cannot reach the next.
  TTrailer Trailer = Sound();
  GetParam().Break(Trailer);
  EXPECT_EQ(TrailerProblem(Trailer, Own), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Refusals, TrailerDamage, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) { return Info.param.Label; });

// A bare name may have a letter beyond ASCII, as \xE4 shows, although a trailer entry with one is
// refused: the trailer's check asks for more than this function. Dots alone are refused only as
// "." and "..", so "...x" passes.
TEST(TrailerRules, BareNames) {
  for (const char* Name : {"Glimmerix.Exe", "a", "...x", "name with spaces.txt", "\xE4rger.txt"})
    EXPECT_TRUE(IsBareFileName(Name)) << Name;
  for (const char* Name : {"", ".", "..", "a\\b", "a/b", "a:b", "\x7F", "x\ry"}) EXPECT_FALSE(IsBareFileName(Name)) << Name;
}

}  // namespace
