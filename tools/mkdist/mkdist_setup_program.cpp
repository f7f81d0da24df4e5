// Finding SETUP.EXE and the ready uninstaller beside the running mkdist. The places are relative to
// mkdist's own file, so an unpacked package or a build tree works wherever it lies.
#include "mkdist_setup_program.h"
#include <filesystem>
#include <system_error>
#include "mkdist_files.h"

namespace fs = std::filesystem;

namespace {

// PREFIX/bin/mkdist and PREFIX/share/glimmerix-tools/NAME, as the install rules lay them out.
const char* const InstalledFolder = "../share/glimmerix-tools";
// build/native/bin/mkdist (or build/sanitize/bin) and build/win32/bin/NAME.
const char* const BuildTreeFolder = "../../win32/bin";

// The program Name installed with mkdist or built beside it, or an empty path with the places looked at
// in Looked.
TSetupProgram FindBesideMkdist(const char* Name, const char* Option, std::string& Looked) {
  std::error_code Error;
  const fs::path Self = fs::read_symlink("/proc/self/exe", Error);
  if (Error) throw TUsageError{std::string(Option) + " is missing, and mkdist cannot tell where it is itself"};
  const fs::path Bin = Self.parent_path();
  const fs::path Installed = (Bin / InstalledFolder / Name).lexically_normal();
  const fs::path Built = (Bin / BuildTreeFolder / Name).lexically_normal();
  if (fs::is_regular_file(Installed, Error)) return {Installed.string(), "installed with mkdist"};
  if (fs::is_regular_file(Built, Error)) return {Built.string(), "the build tree's"};
  Looked = Installed.string() + " (installed with mkdist) or " + Built.string() + " (built beside it)";
  return {"", nullptr};
}

}  // namespace

TSetupProgram FindSetupProgram(const std::string& Given) {
  if (!Given.empty()) return {Given, "--setup"};
  std::string Looked;
  const TSetupProgram Found = FindBesideMkdist(SetupProgramFile, "--setup PROGRAM", Looked);
  if (Found.Path.empty())
    throw TUsageError{"--setup PROGRAM is missing, and there is no SETUP.EXE at " + Looked};
  return Found;
}

TSetupProgram FindReadyUninstaller(const std::string& Given, bool SetupGiven) {
  if (!Given.empty()) return {Given, "--uninstaller"};
  if (SetupGiven) return {"", nullptr};
  std::string Looked;
  return FindBesideMkdist(ReadyUninstallerFile, "--uninstaller PROGRAM", Looked);
}
