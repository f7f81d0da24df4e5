// The install's peak on the destination's drive: the larger of decoding (staging file and image) and
// splitting (image and packed files).
#include "format/install_space.h"
#include <algorithm>
#include "format/product_block.h"
#include "setup/number_text.h"

namespace {

uint64_t InClusters(uint64_t Bytes, uint64_t ClusterBytes) {
  if (ClusterBytes <= 1) return Bytes;
  return (Bytes + ClusterBytes - 1) / ClusterBytes * ClusterBytes;
}

// 1234567 as "1,234,567".
TText Grouped(uint64_t Value) {
  const TNumberText Number = UnsignedDecimalText(Value);
  const std::string_view Digits = Number;
  size_t At = (Digits.size() - 1) % 3 + 1;   // the digits before the first comma
  TText Text(std::string_view(Digits.data(), At));
  for (; At < Digits.size(); At += 3) Text += Joined({",", std::string_view(Digits.data() + At, 3)});
  return Text;
}

}  // namespace

uint64_t InstallPeakBytes(uint64_t StagingBytes, int32_t TotalSize, const int32_t* FileSizes, size_t FileCount,
                          uint64_t ClusterBytes) {
  const uint64_t Image = InClusters(static_cast<uint64_t>(std::max<int32_t>(TotalSize, 0)), ClusterBytes);
  uint64_t Files = 0;
  for (size_t I = 0; I < FileCount; ++I)
    Files += InClusters(static_cast<uint64_t>(std::max<int32_t>(FileSizes[I], 0)), ClusterBytes);
  return std::max(InClusters(StagingBytes, ClusterBytes) + Image, Image + Files);
}

TText NotEnoughSpaceText(uint64_t Needed, uint64_t Free) {
  return FilledText(ProductText(FieldDiskSpaceText), {Grouped(Needed), Grouped(Free)});
}
