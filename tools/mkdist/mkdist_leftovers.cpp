// Finding another distribution's volumes in DIR before build replaces it. Only a volume that DIR's earlier
// SETUP.EXE lists, with its size and CRC-32, is plainly mkdist's own and may go; anything else is named.
#include "mkdist_leftovers.h"
#include <zlib.h>
#include <algorithm>
#include <set>
#include <system_error>
#include "format/distribution_names.h"
#include "format/installable_name.h"
#include "format_tools/setup_layout.h"
#include "mkdist_files.h"
#include "mkdist_product.h"
#include "base/paths.h"

namespace fs = std::filesystem;

namespace {

// Letter case is folded first, so disk.001 counts as well as DISK.001. Asking for more than four
// characters leaves out a file called just ".001" and keeps Size() - 4 from wrapping below zero on
// a short name.
bool NamedLikeAVolume(const std::string& Name) {
  const std::string Upper = UpperAscii(Name).c_str();
  return Upper.size() > 4 && (Upper.compare(Upper.size() - 4, 4, ".001") == 0 ||
                              Upper.compare(Upper.size() - 4, 4, ".002") == 0 ||
                              Upper.compare(Upper.size() - 4, 4, ".003") == 0);
}

// Tries each number up to MaxVolumes, not the number of volumes this build will cut, so a
// higher-numbered volume under the same VolumeName is not reported as another distribution's.
bool IsThisBuilds(const std::string& Name, const std::string& VolumeName) {
  for (int Number = 1; Number <= MaxVolumes; ++Number)
    if (SameFileName(Name, VolumeFileName(VolumeName, Number))) return true;
  return false;
}

// The volumes DIR's SETUP.EXE lists under its own VolumeName that are there as it lists them.
std::set<std::string> ListedVolumes(const fs::path& Out) {
  std::set<std::string> Listed;
  std::error_code Error;
  const fs::path Setup = Out / SetupFileName;
  // Each early return hands back an empty set: with nothing vouched for, OtherVolumes puts what it
  // finds in Unknown.
  if (!fs::is_regular_file(Setup, Error)) return Listed;
  std::vector<uint8_t> File;
  try {
    File = ReadWholeFile(Setup);
  } catch (const TToolError&) {
    return Listed;
  }
  TSetupLayout Layout;
  // Without the integrity record there are no sizes or CRCs to hold a volume against.
  if (!ReadSetupLayout(File.data(), File.size(), Layout).empty() || !Layout.HasIntegrity) return Listed;
  const std::string Volume1 = ConfiguredName(Layout, FieldVolumeName, SetupConfig.VolumeName.c_str());
  for (int I = 0; I < Layout.Integrity.VolumeCount; ++I) {
    const std::string Name = VolumeFileName(Volume1, I + 1).c_str();
    std::vector<uint8_t> Volume;
    try {
      Volume = ReadWholeFile(Out / Name);
    } catch (const TToolError&) {
      // A listed volume that cannot be read is not vouched for, but the others are still checked.
      continue;
    }
    const uint32_t Crc = static_cast<uint32_t>(crc32(0, Volume.data(), static_cast<uInt>(Volume.size())));
    if (Volume.size() == Layout.Integrity.VolumeSize[I] && Crc == Layout.Integrity.VolumeCrc[I])
      Listed.insert(Name);
  }
  return Listed;
}

}  // namespace

TOtherVolumes OtherVolumes(const fs::path& Out, const std::string& VolumeName) {
  TOtherVolumes Other;
  std::error_code Error;
  if (!fs::is_directory(Out, Error)) return Other;
  const std::set<std::string> Listed = ListedVolumes(Out);
  // If the folder cannot be opened, the iterator built with Error equals the end one and both
  // lists stay empty.
  for (const fs::directory_entry& Entry : fs::directory_iterator(Out, Error)) {
    const std::string Name = Entry.path().filename().string();
    if (!Entry.is_regular_file(Error) || !NamedLikeAVolume(Name) || IsThisBuilds(Name, VolumeName)) continue;
    (Listed.count(Name) ? Other.Vouched : Other.Unknown).push_back(Name);
  }
  // Directory order is unspecified; sorting makes the lists come out alike on every run.
  std::sort(Other.Vouched.begin(), Other.Vouched.end());
  std::sort(Other.Unknown.begin(), Other.Unknown.end());
  return Other;
}
