// The texts built from numbers: the error box's text with its code address, a file failure's text for a
// code without a name of its own, and the volume names.
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include "base/errors.h"
#include "format/damaged_setup.h"
#include "format/distribution_names.h"

namespace {

struct TCodeCase {
  int32_t Code;
  const char* Expected;
};

const TCodeCase CodeCases[] = {
    {2, "File not found"},
    {DiskFull, "Disk full"},
    {32, "I/O error 32"},
    {0, "I/O error 0"},
    {-5, "I/O error -5"},
    {INT32_MAX, "I/O error 2147483647"},
    {INT32_MIN, "I/O error -2147483648"},   // a system code with its top bit set reads as negative
};

class InOutErrorTextTest : public testing::TestWithParam<TCodeCase> {};

TEST_P(InOutErrorTextTest, NamesTheCodeOrWritesItInDecimal) {
  EXPECT_EQ(InOutErrorText(GetParam().Code), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InOutErrorTextTest, testing::ValuesIn(CodeCases));

// The address as the Windows C runtime's "%p" writes it: two lower-case hex digits per pointer byte.
std::string Padded(const char* Digits) {
  return std::string(2 * sizeof(void*) - std::char_traits<char>::length(Digits), '0') + Digits;
}

TEST(FatalErrorTextTest, WritesKindModuleAddressAndMessageWithOneStop) {
  const void* Address = reinterpret_cast<const void*>(uintptr_t{0x40123a});
  EXPECT_EQ(FatalErrorText(EInOutError(5, Address), "SETUP.EXE"),
            "Exception EInOutError in module SETUP.EXE at " + Padded("40123a") + ".\nFile access denied.");
  EXPECT_EQ(FatalErrorText(ERegistryError("Failed to create key \\Glimmerix.", nullptr), "A.EXE"),
            "Exception ERegistryError in module A.EXE at " + Padded("0") +
                ".\nFailed to create key \\Glimmerix.");
  EXPECT_EQ(FatalErrorText(EProgramError("EDamagedSetup", "", Address), "SETUP.EXE"),
            "Exception EDamagedSetup in module SETUP.EXE at " + Padded("40123a") + ".\n.");
  const void* Top = reinterpret_cast<const void*>(~uintptr_t{0});
  EXPECT_EQ(FatalErrorText(EOutOfMemory(Top), "SETUP.EXE"),
            "Exception EOutOfMemory in module SETUP.EXE at " + std::string(2 * sizeof(void*), 'f') +
                ".\nOut of memory.");
}

TEST(VolumeFileNameTest, NumbersTheExtensionWithThreeDigits) {
  EXPECT_EQ(VolumeFileName("Glimmeri.001", 1), "Glimmeri.001");
  EXPECT_EQ(VolumeFileName("Glimmeri.001", 2), "Glimmeri.002");
  EXPECT_EQ(VolumeFileName("Glimmeri.002", 3), "Glimmeri.003");
  EXPECT_EQ(VolumeFileName("DISK", 2), "DISK.002");
  EXPECT_EQ(VolumeFileName("Glimmeri.001", 12), "Glimmeri.012");
  EXPECT_EQ(VolumeFileName("Glimmeri.001", 1000), "Glimmeri.1000");
}

}  // namespace
