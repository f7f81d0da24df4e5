// Where a setup file's own content ends. A signing tool appends the PE certificate table after
// everything mkdist wrote; the trailer then sits just before that table instead of at the file's end.
// Portable code: the setup program, mkdist and the fuzz target share it.
#pragma once
#include <cstddef>
#include <cstdint>

// How much of the file's start FindCertificateTable needs for any PE file a linker writes.
constexpr size_t PeHeaderSpan = 4096;

// The security data directory of a PE file: the certificate table's file offset and size, or zeros when
// the header is not a PE header, holds no such entry, or lies beyond the HeaderLength bytes given.
struct TCertificateTable {
  uint32_t Offset;
  uint32_t Size;
};
TCertificateTable FindCertificateTable(const uint8_t* Header, size_t HeaderLength);

// The file's logical end: where the certificate table begins when it ends exactly at the file's end,
// else FileLength. The trailer is read backwards from here.
uint32_t SetupLogicalEnd(const TCertificateTable& Table, uint32_t FileLength);
