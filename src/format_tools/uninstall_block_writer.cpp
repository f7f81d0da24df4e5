// Writing the uninstall block and the uninstaller's file.
#include "format_tools/uninstall_block_writer.h"
#include <cstring>
#include "format/byte_order.h"
#include "format/placement_rules.h"
#include "format/uninstall_block.h"

// An 8-byte head holds the version and the file count. Each file then takes 8 fixed bytes, its
// digest and its name without a terminator, so a 5-character name makes an entry of 13 +
// DigestSize bytes. The length byte gives a name up to 255 bytes.
std::vector<uint8_t> EncodeUninstallList(const std::vector<TShippedFile>& Files) {
  std::vector<uint8_t> Bytes;
  Append16(Bytes, UninstallVersion);
  Append16(Bytes, 0);
  Append16(Bytes, static_cast<uint16_t>(Files.size()));
  Append16(Bytes, 0);
  for (const TShippedFile& File : Files) {
    Bytes.push_back(GoesToHelpFolder(File.Name) ? InHelpFolder : InDestination);
    Bytes.push_back(KeptWhenPresent(File.Name) ? 1 : 0);
    Bytes.push_back(static_cast<uint8_t>(File.Name.size()));
    Bytes.push_back(0);
    Append32(Bytes, File.Size);
    Bytes.insert(Bytes.end(), File.Digest, File.Digest + DigestSize);
    Bytes.insert(Bytes.end(), File.Name.begin(), File.Name.end());
  }
  return Bytes;
}

// An empty result can also mean a list without files, so callers tell a refusal by Problem, which
// is overwritten on each call.
std::vector<TShippedFile> DecodeUninstallFiles(const std::vector<uint8_t>& Payload, std::string& Problem) {
  std::vector<TShippedFile> Files;
  TUninstallList List;
  Problem = DecodeUninstallList(Payload.data(), Payload.size(), List).c_str();
  if (!Problem.empty()) return Files;
  size_t At = 0;
  TUninstallFile File;
  // At carries the place in the list from one call to the next.
  while (NextUninstallFile(List, At, File)) {
    TShippedFile Shipped{std::string(File.Name), File.Size, {}};
    std::memcpy(Shipped.Digest, File.Digest, DigestSize);
    Files.push_back(Shipped);
  }
  return Files;
}

// The area is encoded for the offset Program.size(), so it must follow the program directly.
std::vector<uint8_t> AssembleUninstaller(const std::vector<uint8_t>& Program, const std::vector<TExtensionBlock>& Blocks) {
  std::vector<uint8_t> File = Program;
  const std::vector<uint8_t> Area = EncodeExtensionArea(Blocks, static_cast<uint32_t>(Program.size()), 0);
  File.insert(File.end(), Area.begin(), Area.end());
  return File;
}
