// Turning the trailer's bytes into entries. The only code besides the writer (trailer_writer.cpp) that
// knows their byte order; the setup program's reader and the distribution builder both go through it.
#include "format/trailer_layout.h"
#include "base/number_text.h"
#include "format/byte_order.h"

int32_t TrailerInt32(const uint8_t* Bytes) { return static_cast<int32_t>(Get32(Bytes)); }

TTrailerEntry DecodeTrailerEntry(const uint8_t* Bytes) {
  TTrailerEntry Entry;
  Entry.NameLength = Bytes[0];
  size_t Kept = Entry.NameLength < TrailerNameField ? Entry.NameLength : TrailerNameField;
  Entry.Name = TEntryName(std::string_view(reinterpret_cast<const char*>(Bytes + 1), Kept));
  Entry.Offset = TrailerInt32(Bytes + TrailerOffsetField);
  Entry.Size = TrailerInt32(Bytes + TrailerSizeField);
  return Entry;
}

TText ParseTrailer(const uint8_t* Bytes, size_t Length, TTrailer& Trailer) {
  Trailer.TotalSize = 0;
  Trailer.Count = 0;
  if (Length < TrailerTailSize) return "the file is shorter than the 5 bytes every trailer has";
  const uint8_t* Tail = Bytes + Length - TrailerTailSize;
  size_t Count = Tail[0];
  Trailer.TotalSize = TrailerInt32(Tail + 1);
  if (Length < TrailerSize(Count))
    return Joined({"the file is shorter than the trailer of ", DecimalText(Count), " entries it announces"});
  const uint8_t* Entry = Tail - Count * TrailerEntrySize;
  for (size_t I = 0; I < Count; ++I, Entry += TrailerEntrySize) Trailer.Entries[Trailer.Count++] = DecodeTrailerEntry(Entry);
  return TText();
}
