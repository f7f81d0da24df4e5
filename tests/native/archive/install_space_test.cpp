// What an install needs on the destination's drive at its peak, and how the refusal words it.
#include <gtest/gtest.h>
#include "archive/install_space.h"

namespace {

struct TPeakCase {
  const char* Label;
  uint64_t Staging;
  int32_t TotalSize;
  std::vector<int32_t> Files;
  uint64_t Cluster;
  uint64_t Peak;
};

const TPeakCase PeakCases[] = {
    // A large staging file: decoding is the peak (staging + image).
    {"DecodingPeaks", 665000, 26000, {800, 19200}, 0, 691000},
    // Well compressed: the split is the peak (image + files), the main program being 6000 bytes.
    {"SplitPeaks", 7000, 26000, {800, 19200}, 0, 46000},
    // Every file in whole clusters: 800 and 19200 take 4096 and 20480, the image 28672, staging 8192.
    {"WholeClusters", 7000, 26000, {800, 19200}, 4096, 28672 + 4096 + 20480},
    {"EmptyFilesTakeNoCluster", 100, 100, {0, 0}, 4096, 8192},
    {"NothingButTheMainProgram", 10, 1, {}, 0, 11},
};

class InstallPeak : public testing::TestWithParam<TPeakCase> {};

TEST_P(InstallPeak, IsTheLargerStage) {
  const TPeakCase& Case = GetParam();
  EXPECT_EQ(InstallPeakBytes(Case.Staging, Case.TotalSize, Case.Files.data(), Case.Files.size(), Case.Cluster),
            Case.Peak);
}

INSTANTIATE_TEST_SUITE_P(Peaks, InstallPeak, testing::ValuesIn(PeakCases),
                         [](const testing::TestParamInfo<TPeakCase>& Info) { return Info.param.Label; });

TEST(InstallSpace, LargeImagesDoNotWrap) {
  // Two images just under 2 GiB: far beyond 32 bits together.
  const int32_t Large[] = {2147483000};
  EXPECT_EQ(InstallPeakBytes(2147483647u, 2147483647, Large, 1, 0), 2u * 2147483647u);
}

TEST(InstallSpace, RefusalNamesNeededAndFree) {
  EXPECT_EQ(NotEnoughSpaceText(691000, 61440),
            "Disk full: the installation needs 691,000 bytes on the destination's drive, 61,440 are free");
  EXPECT_EQ(NotEnoughSpaceText(1234567890123, 999),
            "Disk full: the installation needs 1,234,567,890,123 bytes on the destination's drive, 999 are free");
}

}  // namespace
