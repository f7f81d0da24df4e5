// The uninstaller's command line for the uninstall entry.
#include "setup/uninstall_command.h"
#include "setup/paths.h"

std::string UninstallCommand(const std::string& DestDir) {
  std::string Path = PathJoin(DestDir, "UnInstal.Exe");
  if (Path.find(' ') == std::string::npos) return Path;
  return '"' + Path + '"';
}
