// Volumes in DIR that belong to another distribution than the one build writes: an earlier build under
// another VolumeName, or files that only look like volumes. The setup program never reads them, but a
// vendor who copies DIR to disks would ship them.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct TOtherVolumes {
  std::vector<std::string> Vouched;   // volumes that DIR's earlier SETUP.EXE lists, of their size and CRC
  std::vector<std::string> Unknown;   // other NAME.001 to NAME.003 files that no SETUP.EXE in DIR lists
};

// The files of Out named like volumes (extension .001, .002 or .003) whose name is not one of this build's,
// which names its volume 1 VolumeName.
TOtherVolumes OtherVolumes(const std::filesystem::path& Out, const std::string& VolumeName);
