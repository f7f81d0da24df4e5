// Fuzz target: arbitrary bytes as a whole setup file, taken apart by the readers the setup program and
// mkdist list/verify share (logical end, trailer, extension area, integrity and product blocks, trailer
// rules). None may read outside the bytes; what they report must fit inside the file, and a product block
// they take encodes back to its own bytes.
#include <cstdint>
#include <cstdlib>
#include "archive/setup_layout.h"
#include "archive/trailer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TSetupLayout Layout;
  const TText Problem = ReadSetupLayout(Data, Size, Layout);
  TrailerProblem(Layout.Trailer, {"Glimmerix.Exe", "Glimmeri._CA"});
  if (Layout.LogicalEnd > Size || Layout.TrailerStart > Layout.LogicalEnd) std::abort();
  if (!Problem.empty()) return 0;
  if (Layout.TrailerStart + TrailerSize(Layout.Trailer.Count) != Layout.LogicalEnd) std::abort();
  if (Layout.HasArea && Layout.AreaStart + ExtensionFooterSize > Layout.TrailerStart) std::abort();
  if (Layout.HasIntegrity && (Layout.Integrity.VolumeCount < 1 || Layout.Integrity.VolumeCount > MaxVolumes))
    std::abort();
  if (Layout.HasProduct) {
    const TBlockSpan Block = FindExtensionBlock(Layout.Area, ProductBlock);
    if (EncodeProduct(Layout.Product) != std::vector<uint8_t>(Block.Payload, Block.Payload + Block.Length)) std::abort();
  }
  return 0;
}
