// Turning the trailer's bytes into entries and back. The only code that knows its byte order; the
// setup program's reader and the distribution builder both go through it.
#include "archive/trailer_layout.h"
#include <cstring>
#include "setup/number_text.h"

namespace {

constexpr int OffsetField = 20;   // 20-23 Offset
constexpr int SizeField = 24;     // 24-27 Size

void PutInt32(uint8_t* Bytes, int32_t Value) {
  uint32_t Bits = static_cast<uint32_t>(Value);
  for (int I = 0; I < 4; ++I) Bytes[I] = static_cast<uint8_t>(Bits >> (8 * I));
}

}  // namespace

int32_t TrailerInt32(const uint8_t* Bytes) {
  uint32_t Bits = 0;
  for (int I = 0; I < 4; ++I) Bits |= static_cast<uint32_t>(Bytes[I]) << (8 * I);
  return static_cast<int32_t>(Bits);
}

TTrailerEntry DecodeTrailerEntry(const uint8_t* Bytes) {
  TTrailerEntry Entry;
  Entry.NameLength = Bytes[0];
  size_t Kept = Entry.NameLength < TrailerNameField ? Entry.NameLength : TrailerNameField;
  Entry.Name = TEntryName(std::string_view(reinterpret_cast<const char*>(Bytes + 1), Kept));
  Entry.Offset = TrailerInt32(Bytes + OffsetField);
  Entry.Size = TrailerInt32(Bytes + SizeField);
  return Entry;
}

TText ParseTrailer(const uint8_t* Bytes, size_t Length, TTrailer& Trailer) {
  Trailer.TotalSize = 0;
  Trailer.Entries.clear();
  if (Length < TrailerTailSize) return "the file is shorter than the 5 bytes every trailer has";
  const uint8_t* Tail = Bytes + Length - TrailerTailSize;
  size_t Count = Tail[0];
  Trailer.TotalSize = TrailerInt32(Tail + 1);
  if (Length < TrailerSize(Count))
    return Joined({"the file is shorter than the trailer of ", DecimalText(Count), " entries it announces"});
  const uint8_t* Entry = Tail - Count * TrailerEntrySize;
  for (size_t I = 0; I < Count; ++I, Entry += TrailerEntrySize) Trailer.Entries.push_back(DecodeTrailerEntry(Entry));
  return TText();
}

std::vector<uint8_t> EncodeTrailer(const TTrailer& Trailer) {
  std::vector<uint8_t> Bytes(TrailerSize(Trailer.Entries.size()), 0);
  uint8_t* Entry = Bytes.data();
  for (const TTrailerEntry& Each : Trailer.Entries) {
    Entry[0] = static_cast<uint8_t>(Each.Name.size());
    std::memcpy(Entry + 1, Each.Name.data(), Each.Name.size());
    PutInt32(Entry + OffsetField, Each.Offset);
    PutInt32(Entry + SizeField, Each.Size);
    Entry += TrailerEntrySize;
  }
  Entry[0] = static_cast<uint8_t>(Trailer.Entries.size());
  PutInt32(Entry + 1, Trailer.TotalSize);
  return Bytes;
}
