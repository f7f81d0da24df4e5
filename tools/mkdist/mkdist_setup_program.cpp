// Finding SETUP.EXE beside the running mkdist. The places are relative to mkdist's own file, so an
// unpacked package or a build tree works wherever it lies.
#include "mkdist_setup_program.h"
#include <filesystem>
#include <system_error>
#include "mkdist_files.h"

namespace fs = std::filesystem;

namespace {

// PREFIX/bin/mkdist and PREFIX/share/glimmerix-tools/SETUP.EXE, as the install rules lay them out.
const char* const InstalledSetup = "../share/glimmerix-tools/SETUP.EXE";
// build/native/bin/mkdist (or build/sanitize/bin) and build/win32/bin/SETUP.EXE.
const char* const BuildTreeSetup = "../../win32/bin/SETUP.EXE";

}  // namespace

TSetupProgram FindSetupProgram(const std::string& Given) {
  if (!Given.empty()) return {Given, "--setup"};
  std::error_code Error;
  const fs::path Self = fs::read_symlink("/proc/self/exe", Error);
  if (Error) throw TUsageError{"--setup PROGRAM is missing, and mkdist cannot tell where it is itself"};
  const fs::path Bin = Self.parent_path();
  const fs::path Installed = (Bin / InstalledSetup).lexically_normal();
  const fs::path Built = (Bin / BuildTreeSetup).lexically_normal();
  if (fs::is_regular_file(Installed, Error)) return {Installed.string(), "installed with mkdist"};
  if (fs::is_regular_file(Built, Error)) return {Built.string(), "the build tree's"};
  throw TUsageError{"--setup PROGRAM is missing, and there is no SETUP.EXE at " + Installed.string() +
                    " (installed with mkdist) or " + Built.string() + " (built beside it)"};
}
