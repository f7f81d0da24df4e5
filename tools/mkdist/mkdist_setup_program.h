// Where build takes SETUP.EXE and the ready uninstaller from when --setup and --uninstaller are left out:
// the ones installed with mkdist, else the ones the build tree holds beside it.
#pragma once
#include <string>

constexpr const char* SetupProgramFile = "SETUP.EXE";
constexpr const char* ReadyUninstallerFile = "UNINSTAL.EXE";

struct TSetupProgram {
  std::string Path;
  const char* From;   // "--setup", "--uninstaller", "installed with mkdist", "the build tree's"
};

// The program --setup names (Given), or the one found beside the running mkdist; throws TUsageError
// naming the places looked at when there is none.
TSetupProgram FindSetupProgram(const std::string& Given);

// The ready uninstaller --uninstaller names (Given); else, when --setup named the setup program
// (SetupGiven: a program from elsewhere, a test build, whose uninstaller mkdist cannot know), none; else
// the one found beside the running mkdist, or none when there is none (Path empty).
TSetupProgram FindReadyUninstaller(const std::string& Given, bool SetupGiven);
