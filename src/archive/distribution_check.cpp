// The damaged-distribution texts: a volume or the image held against the integrity block, and the
// compressed data that ends too soon.
#include "archive/distribution_check.h"

namespace {

// "0x" and eight upper-case hex digits, as mkdist shows a CRC; written out, as SETUP.EXE links no printf.
std::string Hex(uint32_t Value) {
  std::string Text = "0x";
  for (int Shift = 28; Shift >= 0; Shift -= 4) Text += "0123456789ABCDEF"[(Value >> Shift) & 0xF];
  return Text;
}

}  // namespace

std::string DamagedDistributionText(const std::string& What) { return "The distribution is damaged: " + What + "."; }

std::string VolumeSizeProblem(const std::string& Name, uint32_t Size, uint32_t Expected) {
  if (Size == Expected) return "";
  return DamagedDistributionText(Name + " is " + std::to_string(Size) + " bytes, it should be " +
                                 std::to_string(Expected));
}

std::string VolumeCrcProblem(const std::string& Name, uint32_t Crc, uint32_t Expected) {
  if (Crc == Expected) return "";
  return DamagedDistributionText(Name + " has CRC " + Hex(Crc) + ", it should be " + Hex(Expected));
}

std::string ImageIntegrityProblem(int64_t Size, uint32_t Crc, const TIntegrity& Integrity) {
  if (Size != Integrity.ImageSize)
    return DamagedDistributionText("the volumes unpack to " + std::to_string(Size) + " bytes, the image should be " +
                                   std::to_string(Integrity.ImageSize));
  if (Crc != Integrity.ImageCrc)
    return DamagedDistributionText("the unpacked image has CRC " + Hex(Crc) + ", it should be " +
                                   Hex(Integrity.ImageCrc));
  return "";
}

std::string StreamEndedText(int32_t TotalSize) {
  return DamagedDistributionText("the volumes end before the image's " + std::to_string(TotalSize) +
                                 " bytes are unpacked");
}
