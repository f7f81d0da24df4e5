// The uninstaller's command line for the uninstall entry.
#include "setup/uninstall_command.h"
#include "setup/paths.h"

TText UninstallCommand(std::string_view DestDir) {
  const TText Path = PathJoin(DestDir, "UnInstal.Exe");
  if (std::string_view(Path).find(' ') == std::string_view::npos) return Path;
  TText Quoted = "\"";
  Quoted += Path;
  Quoted += '"';
  return Quoted;
}
