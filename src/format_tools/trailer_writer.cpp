// Writing a trailer's bytes in the layout of trailer_layout.h.
#include "format_tools/trailer_writer.h"
#include <cstring>
#include <stdexcept>
#include "format/byte_order.h"

// Entries have a fixed size, so a short name leaves the rest of its field at the zeros the buffer
// starts with.
std::vector<uint8_t> EncodeTrailer(const TTrailer& Trailer) {
  std::vector<uint8_t> Bytes(TrailerSize(Trailer.Count), 0);
  uint8_t* Entry = Bytes.data();
  for (uint16_t I = 0; I < Trailer.Count; ++I) {
    const TTrailerEntry& Each = Trailer.Entries[I];
    Entry[0] = static_cast<uint8_t>(Each.Name.size());
    std::memcpy(Entry + 1, Each.Name.data(), Each.Name.size());
    Put32(Entry + TrailerOffsetField, static_cast<uint32_t>(Each.Offset));
    Put32(Entry + TrailerSizeField, static_cast<uint32_t>(Each.Size));
    Entry += TrailerEntrySize;
  }
  // Entry now points just past the last entry: with Count 2 the count byte lies at 2 *
  // TrailerEntrySize and TotalSize in the four bytes after it.
  Entry[0] = static_cast<uint8_t>(Trailer.Count);
  Put32(Entry + 1, static_cast<uint32_t>(Trailer.TotalSize));
  return Bytes;
}

void AppendTrailerEntry(TTrailer& Trailer, std::string_view Name, int32_t Offset, int32_t Size) {
  // Tested before anything is stored, so a refusal leaves Trailer unchanged; EncodeTrailer writes
  // Count in one byte.
  if (Trailer.Count == TrailerMaxEntries) throw std::length_error("a trailer holds at most 255 entries");
  Trailer.Entries[Trailer.Count++] = {static_cast<uint8_t>(Name.size()), TEntryName(Name), Offset, Size};
}
