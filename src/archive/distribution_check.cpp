// The damaged-distribution texts: a volume or the image held against the integrity block, and the
// compressed data that ends too soon.
#include "archive/distribution_check.h"
#include "setup/number_text.h"

namespace {

// "0x" and eight upper-case hex digits, as mkdist shows a CRC; written out, as SETUP.EXE links no printf.
TText Hex(uint32_t Value) {
  TText Text = "0x";
  for (int Shift = 28; Shift >= 0; Shift -= 4) Text += "0123456789ABCDEF"[(Value >> Shift) & 0xF];
  return Text;
}

}  // namespace

TText DamagedDistributionText(std::string_view What) { return Joined({"The distribution is damaged: ", What, "."}); }

TText VolumeSizeProblem(std::string_view Name, uint32_t Size, uint32_t Expected) {
  if (Size == Expected) return TText();
  return DamagedDistributionText(
      Joined({Name, " is ", DecimalText(Size), " bytes, it should be ", DecimalText(Expected)}));
}

TText VolumeCrcProblem(std::string_view Name, uint32_t Crc, uint32_t Expected) {
  if (Crc == Expected) return TText();
  return DamagedDistributionText(Joined({Name, " has CRC ", Hex(Crc), ", it should be ", Hex(Expected)}));
}

TText ImageIntegrityProblem(int64_t Size, uint32_t Crc, const TIntegrity& Integrity) {
  if (Size != Integrity.ImageSize)
    return DamagedDistributionText(Joined({"the volumes unpack to ", DecimalText(Size), " bytes, the image should be ",
                                           DecimalText(Integrity.ImageSize)}));
  if (Crc != Integrity.ImageCrc)
    return DamagedDistributionText(
        Joined({"the unpacked image has CRC ", Hex(Crc), ", it should be ", Hex(Integrity.ImageCrc)}));
  return TText();
}

TText StreamEndedText(int32_t TotalSize) {
  return DamagedDistributionText(
      Joined({"the volumes end before the image's ", DecimalText(TotalSize), " bytes are unpacked"}));
}
