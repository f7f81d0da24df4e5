// The trailer's bytes: hand-made bytes read as the layout says, and written trailers read back.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "builders.h"
#include "expect_bytes.h"
#include "format/trailer_layout.h"
#include "format_tools/trailer_writer.h"

namespace {

// Front arrives by value, so the append grows this function's own vector and a caller's named
// vector keeps its bytes.
std::vector<uint8_t> Concat(std::vector<uint8_t> Front, const std::vector<uint8_t>& Back) {
  Front.insert(Front.end(), Back.begin(), Back.end());
  return Front;
}

// The length byte is taken from the name itself and would wrap above 255 characters; the names
// used here have at most 19, the width of the name field.
TTrailerEntry Entry(const std::string& Name, int32_t Offset, int32_t Size) {
  return {static_cast<uint8_t>(Name.size()), TEntryName(Name), Offset, Size};
}

// An 11-character name with leftovers in its field, Offset 0x01020304, Size -2, then N = 1 and
// TotalSize 0x7FFFFFFE, behind four bytes of program.
const std::vector<uint8_t> HandMade = {
    'M', 'Z', 0x90, 0x00,
    11, 'r', 'e', 'a', 'd', 'm', 'e', '.', 't', 'x', 't', '!',
    'j', 'u', 'n', 'k', 0xFF, 0x00, 0x7F, 0x41,
    0x04, 0x03, 0x02, 0x01,
    0xFE, 0xFF, 0xFF, 0xFF,
    1,
    0xFE, 0xFF, 0xFF, 0x7F};

// The position of the entry follows from the end of the file: the last five bytes give N = 1 and
// the total, so the entry starts 28 bytes before them, at index 37 - 5 - 28 = 4, just after the
// program bytes.
TEST(TrailerBytes, HandMadeEntryReadsByTheLayout) {
  TTrailer Trailer;
  ASSERT_EQ(ParseTrailer(HandMade.data(), HandMade.size(), Trailer), "");
  EXPECT_EQ(Trailer.TotalSize, 0x7FFFFFFE);
  ASSERT_EQ(Trailer.Count, 1u);
  EXPECT_EQ(Trailer.Entries[0].NameLength, 11);
  EXPECT_EQ(Trailer.Entries[0].Name, "readme.txt!");   // the leftovers stay out
  EXPECT_EQ(Trailer.Entries[0].Offset, 0x01020304);
  EXPECT_EQ(Trailer.Entries[0].Size, -2);
}

TEST(TrailerBytes, EncodedEntryHasTheHandMadeBytes) {
  TTrailer Trailer = TrailerOf(0x7FFFFFFE, {Entry("readme.txt!", 0x01020304, -2)});
  std::vector<uint8_t> Bytes = EncodeTrailer(Trailer);
  std::vector<uint8_t> Expected(HandMade.begin() + 4, HandMade.end());
  // Index 0 is the length byte and 1 to 11 the name, so 12 to 19 are the eight leftover bytes; the
  // offset starts at 20 and must stay untouched.
  for (int I = 1 + 11; I < 20; ++I) Expected[I] = 0;   // our builder leaves zeros
  EXPECT_TRUE(SameBytes(Bytes, Expected));
}

struct TRoundTrip {
  const char* Label;
  TTrailer Trailer;
  size_t Prefix;   // bytes of program before the trailer
};

// The entries lie end to end from offset 1000, ten bytes each, and the total is where the last one
// ends: of 255 entries the last starts at 3540 and ends at 3550.
TTrailer ManyEntries(int Count) {
  TTrailer Trailer{};
  for (int I = 0; I < Count; ++I) AppendTrailerEntry(Trailer, "f" + std::to_string(I) + ".dat", 1000 + 10 * I, 10);
  Trailer.TotalSize = 1000 + 10 * Count;
  return Trailer;
}

// 255 is the most a one-byte count can hold, and a 19-character name fills its field completely.
// The last row repeats a name and has a negative offset and an empty entry, so a reader that
// sorted, merged or range-checked entries would fail it.
const TRoundTrip RoundTrips[] = {
    {"OneEntry", TrailerOf(5012, {Entry("Glimmerix.hlp", 4000, 1012)}), 64},
    {"MaxEntries", ManyEntries(255), 3},
    {"NineteenCharacterName", TrailerOf(30, {Entry("abcdefghijklmnop.xy", 10, 20)}), 0},
    {"OrderKeptWhateverTheOffsets",
     TrailerOf(9, {Entry("c.txt", 900, 1), Entry("a.txt", 5, 7), Entry("b.txt", -3, 0), Entry("a.txt", 5, 2)}), 1},
};

class TrailerRoundTrip : public testing::TestWithParam<TRoundTrip> {};

TEST_P(TrailerRoundTrip, ReadsBackWhatWasWritten) {
  const TRoundTrip& Case = GetParam();
  std::vector<uint8_t> Trailer = EncodeTrailer(Case.Trailer);
  // An entry takes 1 + 19 + 4 + 4 = 28 bytes, so a single one with the five closing bytes makes
  // 33. This is an ASSERT because the next line indexes back from the end.
  ASSERT_EQ(Trailer.size(), Case.Trailer.Count * 28 + 5);
  EXPECT_EQ(Trailer[Trailer.size() - 5], Case.Trailer.Count);
  std::vector<uint8_t> File = Concat(std::vector<uint8_t>(Case.Prefix, 0xAA), Trailer);

  TTrailer Read;
  ASSERT_EQ(ParseTrailer(File.data(), File.size(), Read), "");
  EXPECT_EQ(Read.TotalSize, Case.Trailer.TotalSize);
  ASSERT_EQ(Read.Count, Case.Trailer.Count);
  for (size_t I = 0; I < Read.Count; ++I) {
    SCOPED_TRACE("entry " + std::to_string(I + 1));
    EXPECT_EQ(Read.Entries[I].Name, Case.Trailer.Entries[I].Name);
    EXPECT_EQ(Read.Entries[I].NameLength, Case.Trailer.Entries[I].Name.size());
    EXPECT_EQ(Read.Entries[I].Offset, Case.Trailer.Entries[I].Offset);
    EXPECT_EQ(Read.Entries[I].Size, Case.Trailer.Entries[I].Size);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TrailerRoundTrip, testing::ValuesIn(RoundTrips),
                         [](const testing::TestParamInfo<TRoundTrip>& Info) { return Info.param.Label; });

TEST(TrailerBytes, MaxEntriesTake7140BytesBeforeTheCount) {
  std::vector<uint8_t> Bytes = EncodeTrailer(ManyEntries(255));
  ASSERT_EQ(Bytes.size(), 7140u + 5u);
  EXPECT_EQ(Bytes[7140], 255);
  EXPECT_EQ(Bytes[7140 - 28], 8);   // the last entry's length byte: "f254.dat"
}

// The length byte is reported as read, but the name stops at the field's width; otherwise a length
// of 200 would pull the offset and size bytes into the name.
TEST(TrailerBytes, NameLengthAboveTheFieldKeepsNineteenCharacters) {
  std::vector<uint8_t> Bytes = EncodeTrailer(TrailerOf(20, {Entry("abcdefghijklmnopqrs", 0, 20)}));
  Bytes[0] = 200;
  TTrailer Read;
  ASSERT_EQ(ParseTrailer(Bytes.data(), Bytes.size(), Read), "");
  EXPECT_EQ(Read.Entries[0].NameLength, 200);
  EXPECT_EQ(Read.Entries[0].Name, "abcdefghijklmnopqrs");
}

// The first two files are shorter than the five closing bytes. The third announces two entries,
// which need 61 bytes, and has 5; the last has 86 bytes where three entries need 89. The wording
// of the message is left open.
TEST(TrailerBytes, TooShortForWhatItAnnounces) {
  const std::vector<std::vector<uint8_t>> Files = {
      {}, {1, 2, 3, 4}, {2, 10, 0, 0, 0}, Concat(std::vector<uint8_t>(27 * 2 + 27, 0), {3, 0, 0, 0, 0})};
  for (const std::vector<uint8_t>& File : Files) {
    TTrailer Read;
    EXPECT_NE(ParseTrailer(File.data(), File.size(), Read), "") << File.size() << " bytes";
  }
}

}  // namespace
