// Fuzz target: arbitrary bytes as a whole setup file, taken apart by the one reader of its end that the
// setup program runs at start-up and mkdist list/verify share (logical end, trailer, extension area,
// integrity block), with the tools' product block and the trailer rules after it; and the same reader over
// a part of the bytes only, as if they were the tail of a larger file. None may read outside the bytes;
// what they report must fit inside the file, and a product block they take encodes back to its own bytes.
#include <cstdint>
#include <cstdlib>
#include "format/trailer_check.h"
#include "format_tools/setup_layout.h"

namespace {

void CheckEnd(const TSetupEnd& End, uint32_t TailStart, bool Sound) {
  if (End.TrailerStart > End.LogicalEnd || End.TrailerStart < TailStart) std::abort();
  if (!Sound) return;
  if (End.TrailerStart + TrailerSize(End.Trailer.Count) != End.LogicalEnd) std::abort();
  if (End.HasArea && (End.AreaStart < TailStart || End.AreaStart + ExtensionFooterSize > End.TrailerStart))
    std::abort();
  if (End.HasIntegrity && (End.Integrity.VolumeCount < 1 || End.Integrity.VolumeCount > MaxVolumes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TSetupLayout Layout;
  const TText Problem = ReadSetupLayout(Data, Size, Layout);
  TrailerProblem(Layout.Trailer, {"Glimmerix.Exe", "Glimmeri._CA", "Glimmeri.001"});
  if (Layout.LogicalEnd > Size) std::abort();
  CheckEnd(Layout, 0, Problem.empty());
  if (Problem.empty() && Layout.HasProduct) {
    const TBlockSpan Block = FindExtensionBlock(Layout.Area, ProductBlock);
    if (EncodeProduct(Layout.Product) != std::vector<uint8_t>(Block.Payload, Block.Payload + Block.Length)) std::abort();
  }
  // The bytes after the first as the tail of a file that begins that many bytes earlier.
  if (Size > 0 && Size <= UINT32_MAX) {
    const uint32_t Cut = Data[0] % static_cast<uint32_t>(Size);
    static TSetupEnd End;
    const TText TailProblem = ReadSetupTail(Data + Cut, Cut, static_cast<uint32_t>(Size), End);
    CheckEnd(End, Cut, TailProblem.empty());
  }
  return 0;
}
