// Where build takes SETUP.EXE from when --setup is left out: the one installed with mkdist, else the one
// the build tree holds beside it.
#pragma once
#include <string>

struct TSetupProgram {
  std::string Path;
  const char* From;   // "--setup", "installed with mkdist", "the build tree's"
};

// The program --setup names (Given), or the one found beside the running mkdist; throws TUsageError
// naming the places looked at when there is none.
TSetupProgram FindSetupProgram(const std::string& Given);
