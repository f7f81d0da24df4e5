// The PE certificate table's place, from the security entry of the optional header's data directories.
#include "format/setup_file_end.h"
#include "format/byte_order.h"

namespace {

constexpr size_t NewHeaderField = 0x3C;       // DOS header: file offset of "PE\0\0"
constexpr size_t CoffHeaderSize = 20;
constexpr size_t OptionalSizeField = 16;      // COFF header: SizeOfOptionalHeader
constexpr uint16_t Pe32Magic = 0x10B;
constexpr uint16_t Pe32PlusMagic = 0x20B;
constexpr size_t Pe32Directories = 96;        // optional header: data directories of PE32
constexpr size_t Pe32PlusDirectories = 112;   // the same for PE32+
constexpr size_t SecurityEntry = 4;           // the fifth directory; its address is a file offset

}  // namespace

TCertificateTable FindCertificateTable(const uint8_t* Header, size_t HeaderLength) {
  const TCertificateTable None = {0, 0};
  if (HeaderLength < NewHeaderField + 4 || Header[0] != 'M' || Header[1] != 'Z') return None;
  const uint64_t Pe = Get32(Header + NewHeaderField);
  const uint64_t Optional = Pe + 4 + CoffHeaderSize;
  if (Optional + 2 > HeaderLength) return None;
  if (Header[Pe] != 'P' || Header[Pe + 1] != 'E' || Header[Pe + 2] != 0 || Header[Pe + 3] != 0) return None;
  const uint16_t OptionalSize = Get16(Header + Pe + 4 + OptionalSizeField);
  const uint16_t Magic = Get16(Header + Optional);
  size_t Directories;
  if (Magic == Pe32Magic) Directories = Pe32Directories;
  else if (Magic == Pe32PlusMagic) Directories = Pe32PlusDirectories;
  else return None;
  const uint64_t Count = Directories - 4;   // NumberOfRvaAndSizes comes just before the directories
  const uint64_t Entry = Directories + 8 * SecurityEntry;
  if (Entry + 8 > OptionalSize || Optional + Entry + 8 > HeaderLength) return None;
  if (Get32(Header + Optional + Count) <= SecurityEntry) return None;
  return {Get32(Header + Optional + Entry), Get32(Header + Optional + Entry + 4)};
}

uint32_t SetupLogicalEnd(const TCertificateTable& Table, uint32_t FileLength) {
  if (Table.Offset == 0 || Table.Size == 0) return FileLength;
  if (uint64_t(Table.Offset) + Table.Size != FileLength) return FileLength;
  return Table.Offset;
}
