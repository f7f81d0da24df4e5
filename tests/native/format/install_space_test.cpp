// What an install needs on the destination's drive at its peak, and how the refusal words it.
#include <gtest/gtest.h>
#include "format/distribution_check.h"
#include "format/install_space.h"
#include "product/applied_product.h"

namespace {

struct TPeakCase {
  const char* Label;
  uint64_t Staging;
  int32_t TotalSize;
  std::vector<TSpaceEntry> Entries;   // size, what its rename replaces, whether it takes room at all
  uint64_t StagingLeftover, ImageLeftover;
  uint64_t Cluster;
  uint64_t Peak;
};

// A product of 26000 bytes (a main program of 6000, files of 800 and 19200) from a staging file of 7000,
// unless a case says otherwise.
const TPeakCase PeakCases[] = {
    // Nothing there yet: the split is the peak, the image beside every file.
    {"FreshInstall", 7000, 26000, {{800, 0, true}, {19200, 0, true}}, 0, 0, 0, 46000},
    // A large staging file: decoding is the peak (staging + image).
    {"DecodingPeaks", 665000, 26000, {{800, 0, true}, {19200, 0, true}}, 0, 0, 0, 691000},
    // The same files again: each rename gives the earlier file's room back, so only the image and the
    // largest work file are there at once.
    {"ReinstallOfTheSameFiles", 7000, 26000, {{800, 800, true}, {19200, 19200, true}}, 0, 0, 0, 45200},
    // A larger release over a smaller one: 26000 + 800 - 500 + 19200.
    {"LargerRelease", 7000, 26000, {{800, 500, true}, {19200, 10000, true}}, 0, 0, 0, 45500},
    // A smaller release over a larger one: 26000 + 800 - 2000 + 19200.
    {"SmallerRelease", 7000, 26000, {{800, 2000, true}, {19200, 40000, true}}, 0, 0, 0, 44000},
    // A .LIB or .DTP already there is kept, and a help file for another drive's help folder: no room here.
    {"KeptKindsTakeNoRoom", 7000, 26000, {{800, 0, false}, {19200, 19200, true}}, 0, 0, 0, 45200},
    // A stopped run's staging file and image are emptied before they are written again.
    {"LeftoversOfAStoppedRun", 7000, 26000, {{800, 0, true}, {19200, 0, true}}, 7000, 26000, 0, 13000},
    {"LeftoversLargerThanTheInstall", 7000, 26000, {{800, 800, true}, {19200, 19200, true}}, 100000, 100000, 0, 0},
    // Every file in whole clusters: 800 and 700 take 4096, 19200 and 19000 take 20480, the image 28672,
    // the staging file 8192.
    {"WholeClusters", 7000, 26000, {{800, 0, true}, {19200, 0, true}}, 0, 0, 4096, 28672 + 4096 + 20480},
    {"WholeClustersReplaced", 7000, 26000, {{800, 700, true}, {19200, 19000, true}}, 0, 0, 4096, 28672 + 20480},
    {"EmptyFilesTakeNoCluster", 100, 100, {{0, 0, true}, {0, 0, true}}, 0, 0, 4096, 8192},
    {"NothingButTheMainProgram", 10, 1, {}, 0, 0, 0, 11},
};

class InstallPeak : public testing::TestWithParam<TPeakCase> {};

TEST_P(InstallPeak, FollowsTheStagesWritesAndRenames) {
  const TPeakCase& Case = GetParam();
  const TInstallSpace Space = {Case.Staging,         Case.TotalSize,     Case.Entries.data(), Case.Entries.size(),
                               Case.StagingLeftover, Case.ImageLeftover, Case.Cluster};
  EXPECT_EQ(InstallPeakBytes(Space), Case.Peak);
}

INSTANTIATE_TEST_SUITE_P(Peaks, InstallPeak, testing::ValuesIn(PeakCases),
                         [](const testing::TestParamInfo<TPeakCase>& Info) { return Info.param.Label; });

TEST(InstallSpace, LargeImagesDoNotWrap) {
  // Two images just under 2 GiB: far beyond 32 bits together.
  const TSpaceEntry Large[] = {{2147483000, 0, true}};
  EXPECT_EQ(InstallPeakBytes({2147483647u, 2147483647, Large, 1, 0, 0, 0}), 2u * 2147483647u);
}

TEST(InstallSpace, RefusalNamesNeededAndFree) {
  EXPECT_EQ(NotEnoughSpaceText(DefaultProductText(FieldDiskSpaceText), 691000, 61440),
            "Disk full: the installation needs 691,000 bytes on the destination's drive, 61,440 are free");
  EXPECT_EQ(NotEnoughSpaceText(DefaultProductText(FieldDiskSpaceText), 1234567890123, 999),
            "Disk full: the installation needs 1,234,567,890,123 bytes on the destination's drive, 999 are free");
}

}  // namespace

// The boxes' words are the product block's when it has them; the figures and particulars fill its inserts.
TEST(InstallSpace, BoxTextsTakeTheBlocksWordsAroundTheirFigures) {
  static const char Space[] = "Za ma\xB3o miejsca: potrzeba %1 bajt\xF3w, wolnych jest %2";
  static const char Damaged[] = "Dystrybucja jest uszkodzona: %1.";
  static const char Size[] = "%1 ma %2 bajt\xF3w, a powinien mie\xE6 %3";
  AppliedProduct.Values[FieldDiskSpaceText] = {true, 0, Space};
  AppliedProduct.Values[FieldDamagedText] = {true, 0, Damaged};
  AppliedProduct.Values[FieldVolumeSizeText] = {true, 0, Size};
  EXPECT_EQ(NotEnoughSpaceText(ProductText(FieldDiskSpaceText), 1234567, 65536),
            "Za ma\xB3o miejsca: potrzeba 1,234,567 bajt\xF3w, wolnych jest 65,536");
  EXPECT_EQ(VolumeSizeProblem(ProductText, "Glimmeri.001", 50000, 107520),
            "Dystrybucja jest uszkodzona: Glimmeri.001 ma 50000 bajt\xF3w, a powinien mie\xE6 107520.");
  EXPECT_EQ(VolumeCrcProblem(ProductText, "Glimmeri.002", 0x0A1B2C3D, 0x4E5F6071),
            "Dystrybucja jest uszkodzona: Glimmeri.002 has CRC 0x0A1B2C3D, it should be 0x4E5F6071.")
      << "a text the block leaves out is the compiled-in one";
  AppliedProduct = TDecodedProduct{};
  EXPECT_EQ(StreamEndedText(ProductText, 4096), "The distribution is damaged: the volumes end before the image's 4096 bytes are unpacked.");
  EXPECT_EQ(NotEnoughSpaceText(ProductText(FieldDiskSpaceText), 1234567, 65536),
            "Disk full: the installation needs 1,234,567 bytes on the destination's drive, 65,536 are free");
}
