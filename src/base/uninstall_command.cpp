// The uninstaller's command line and the other values of the uninstall entry.
#include "base/uninstall_command.h"
#include "base/paths.h"

TText UninstallCommand(std::string_view DestDir) {
  const TText Path = PathJoin(DestDir, UninstallerName);
  if (std::string_view(Path).find(' ') == std::string_view::npos) return Path;
  // The quotes take two of the text's 511 characters, so a path of 510 or 511 that contains a
  // space raises the too-long error here.
  TText Quoted = "\"";
  Quoted += Path;
  Quoted += '"';
  return Quoted;
}

TUninstallDetails UninstallDetails(const TSetupConfig& Config, std::string_view DestDir, int32_t ImageSize) {
  TUninstallDetails Details = {};
  Details.Publisher = Config.Publisher;
  Details.DisplayVersion = Config.DisplayVersion;
  // Both pointers must be non-null, since their first characters are read; one non-empty text is
  // enough to fill the whole record.
  Details.Present = Config.Publisher[0] != '\0' || Config.DisplayVersion[0] != '\0';
  if (!Details.Present) return Details;
  Details.DisplayIcon = PathJoin(DestDir, Config.MainExeName);
  Details.InstallLocation = TText(DestDir);
  // Widened to 64 bits so that adding 1023 cannot overflow near the top of the range; 1024 bytes
  // give 1, 1025 give 2, and a negative size counts as 0.
  Details.EstimatedSize = static_cast<uint32_t>((static_cast<uint64_t>(ImageSize < 0 ? 0 : ImageSize) + 1023) / 1024);
  return Details;
}
