// Damages the product block of a setup file in place, the way a bad copy or a careless edit might, with
// the extension area still framed and its CRC made right again: the setup program's own check of the
// block must refuse it.
//   product_tamper SETUP.EXE         BannerTitle becomes 300 characters long, more than the block allows
//   product_tamper SETUP.EXE names   MainExeName becomes the block's StagingName in capitals, each field
//                                    sound on its own
//   product_tamper SETUP.EXE entry   MainExeName becomes the trailer's last entry's name in small letters
// Exit code 0 when done, 1 (with the reason on stderr) when the file has no product block or cannot be
// rewritten.
#include <cstdio>
#include <string>
#include <vector>
#include "builders.h"
#include "base/paths.h"
#include "format/extension_area.h"
#include "format/product_block.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/setup_layout.h"
#include "win32_files.h"

namespace {

int Fail(const std::string& Why) {
  std::fprintf(stderr, "product_tamper: %s\n", Why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Mode = argc == 3 ? argv[2] : "";
  if (argc < 2 || argc > 3 || (argc == 3 && Mode != "names" && Mode != "entry"))
    return Fail("usage: product_tamper SETUP.EXE [names|entry]");
  // Empty when missing; an empty file is no setup file either.
  const TBytes File = ReadFileBytes(argv[1]);
  if (File.empty()) return Fail(std::string(argv[1]) + " cannot be read");
  TSetupLayout Layout;
  std::string Problem = ReadSetupLayout(File.data(), File.size(), Layout).c_str();
  if (!Problem.empty()) return Fail(Problem);
  if (!Layout.HasProduct) return Fail(std::string(argv[1]) + " has no product block");

  if (Mode == "entry") {
    std::string Name(Layout.Trailer.Entries[Layout.Trailer.Count - 1].Name);
    for (char& C : Name)
      if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    Layout.Product.Values[FieldMainExeName] = {true, 0, Name};
  } else if (Mode == "names") {
    const TProductValue& Staging = Layout.Product.Values[FieldStagingName];
    if (!Staging.Present) return Fail(std::string(argv[1]) + "'s product block sets no StagingName");
    Layout.Product.Values[FieldMainExeName] = {true, 0, UpperAscii(Staging.Bytes).c_str()};
  } else {
    Layout.Product.Values[FieldBannerTitle] = {true, 0, std::string(300, 'L')};
  }
  std::vector<TExtensionBlock> Blocks = ExtensionBlocksOf(Layout.Area);
  for (TExtensionBlock& Block : Blocks)
    if (Block.Type == ProductBlock) Block.Payload = EncodeProduct(Layout.Product);
  std::vector<uint8_t> Rebuilt(File.begin(), File.begin() + Layout.AreaStart);
  const std::vector<uint8_t> Trailer(File.begin() + Layout.TrailerStart, File.begin() + Layout.LogicalEnd);
  const std::vector<uint8_t> Area = EncodeExtensionArea(Blocks, Layout.AreaStart, Trailer.size());
  Rebuilt.insert(Rebuilt.end(), Area.begin(), Area.end());
  Rebuilt.insert(Rebuilt.end(), Trailer.begin(), Trailer.end());

  if (!WriteFileBytes(argv[1], Rebuilt)) return Fail(std::string(argv[1]) + " cannot be written");
  return 0;
}
