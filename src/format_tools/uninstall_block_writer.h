// The uninstall block as mkdist build writes it into the ready uninstaller, in the layout of
// format/uninstall_block.h, and the uninstaller's file made from the program and its blocks. Tools and
// tests only: the uninstaller reads its block and never links this.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "format/extension_area.h"
#include "format_tools/extension_area_writer.h"

// One file the install writes, as shipped.
struct TShippedFile {
  std::string Name;
  uint32_t Size;
  uint8_t Digest[DigestSize];
};

// The payload for Files, in their order; where each goes and whether it is kept follow from its name.
std::vector<uint8_t> EncodeUninstallList(const std::vector<TShippedFile>& Files);

// The files of a payload DecodeUninstallList accepts, or the problem (as its words) in Problem.
std::vector<TShippedFile> DecodeUninstallFiles(const std::vector<uint8_t>& Payload, std::string& Problem);

// Program followed by an area of Blocks that ends the file (no trailer).
std::vector<uint8_t> AssembleUninstaller(const std::vector<uint8_t>& Program, const std::vector<TExtensionBlock>& Blocks);
