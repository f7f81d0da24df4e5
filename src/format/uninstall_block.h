// The uninstall block (type 4 of an extension area): what the ready uninstaller removes, written by mkdist
// build into the uninstaller's own copy. Portable code: no files, no Windows; the uninstaller, mkdist and
// the tests share it. The tools write it with format_tools/uninstall_block_writer.h.
//
// The uninstaller's file is the program as linked followed by an extension area (extension_area.h) that
// ends the file: its footer is the file's last 20 bytes. The area holds this block and, when the product
// file sets any, a product block (type 2) with the product's names, its code page and the uninstaller's
// texts; a name or text it does not set is the compiled-in one.
//
// The payload, integers little-endian:
//   0   2   layout version, 1 (UninstallVersion); a newer one is refused
//   2   2   zero
//   4   2   n, the number of files: 1 to UninstallMaxFiles (the main program and each entry but the
//           uninstaller itself)
//   6   2   zero
//   8       n files, back to back, each:
//     0   1   where the install puts it: 0 the destination, 1 the Windows Help folder (the destination
//             when the Help folder cannot take it)
//     1   1   1 when the install keeps a file of that name that is already there (.LIB, .DTP), else 0
//     2   1   m, the length of its name, 1 to 255
//     3   1   zero
//     4   4   its size in bytes as shipped
//     8   32  its SHA-256 as shipped
//     40  m   its name: a file name of printable ASCII (the rule of the product block's file names)
// Nothing follows the last file. Where and kept must be what the placement rules say for the name, and no
// name may come twice (letter case aside).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "base/text.h"
#include "format/extension_area.h"

constexpr uint16_t UninstallVersion = 1;
constexpr size_t UninstallHeaderSize = 8;
constexpr size_t UninstallFileHeaderSize = 40;
constexpr int UninstallMaxFiles = 256;
// The header's fields.
constexpr size_t UninstallVersionField = 0;   // 0-1, then 2-3 zero
constexpr size_t UninstallCountField = 4;     // 4-5, then 6-7 zero
// A file's fields.
constexpr size_t UninstallPlaceField = 0;
constexpr size_t UninstallKeptField = 1;
constexpr size_t UninstallNameLengthField = 2;   // 3 zero
constexpr size_t UninstallSizeField = 4;
constexpr size_t UninstallDigestField = 8;

enum TUninstallPlace : uint8_t { InDestination = 0, InHelpFolder = 1 };

// One file as the block holds it; the name and the digest stay in the block's bytes.
struct TUninstallFile {
  std::string_view Name;
  TUninstallPlace Place;
  bool Kept;
  uint32_t Size;
  const uint8_t* Digest;   // DigestSize bytes
};

// A checked block: its files stay where they were read.
struct TUninstallList {
  const uint8_t* Files;
  size_t Length;
  int Count;
};

// Checks a type 4 payload of Length bytes and points List at its files; returns what is wrong as words
// that follow "its uninstall block" (" lists 0 files, not 1 to 256", "'s file 2 has place 7, not 0 or 1",
// each with its leading space or apostrophe left out where it begins a sentence), or empty.
TText DecodeUninstallList(const uint8_t* Payload, size_t Length, TUninstallList& List);

// The file at At, a position in List's files (0 for the first), and At moved past it; false when no file
// is left. Only for a list DecodeUninstallList accepted.
bool NextUninstallFile(const TUninstallList& List, size_t& At, TUninstallFile& File);

// What a refusal of the shared checks (DamagedSetupText: "The setup file is damaged: WHAT.") says is
// wrong, WHAT, for the uninstaller's own words; a view into Refusal.
std::string_view DamagedParticulars(const TText& Refusal);

// The uninstaller's own area, found at the end of the FileSize bytes of its file, of which Tail holds the
// last TailSize (at least the footer's 20). Fills Area and returns empty when the file ends in a sound
// area; otherwise what is wrong, as words that follow "The uninstaller is damaged: " ("it carries no
// uninstall block", "its extension area fails its CRC check").
TText ReadUninstallerArea(const uint8_t* Tail, size_t TailSize, size_t FileSize, TExtensionArea& Area);
