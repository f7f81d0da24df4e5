// The install's peak on the destination's drive, followed through the stages' writes and renames.
#include "format/install_space.h"
#include <algorithm>
#include "base/number_text.h"
#include "format/product_block.h"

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

uint64_t InstallPeakBytes(const TInstallSpace& Space) {
  const uint64_t Cluster = Space.ClusterBytes;
  const auto Size = [Cluster](uint64_t Bytes) { return static_cast<int64_t>(InClusters(Bytes, Cluster)); };
  const int64_t Staging = Size(Space.StagingBytes);
  // What the drive holds beyond what it holds now, and the most it held.
  int64_t Added = Staging - Size(Space.StagingLeftover);
  int64_t Peak = Added;
  Added += Size(static_cast<uint64_t>(std::max<int32_t>(Space.TotalSize, 0))) - Size(Space.ImageLeftover);
  Peak = std::max(Peak, Added);
  Added -= Staging;
  for (size_t I = 0; I < Space.EntryCount; ++I) {
    const TSpaceEntry& Entry = Space.Entries[I];
    if (!Entry.Counted) continue;
    Added += Size(static_cast<uint64_t>(std::max<int32_t>(Entry.Size, 0)));
    Peak = std::max(Peak, Added);
    Added -= Size(Entry.Replaced);
  }
  return static_cast<uint64_t>(std::max<int64_t>(Peak, 0));
}

TText NotEnoughSpaceText(const char* Text, uint64_t Needed, uint64_t Free) {
  return FilledText(Text, {Grouped(Needed), Grouped(Free)});
}
