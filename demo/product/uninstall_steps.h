// The uninstaller's steps: each removes one kind of thing the install made and notes what it did
// in the report, which the uninstaller shows at the end.
#pragma once

#include <string>

struct TUninstallReport {
  std::string Removed;  // one item a line, CR LF after each
  std::string Kept;
  std::string Failed;
  int FailureCount;
};

// Where the running uninstaller is: its own file and its folder (with a trailing backslash).
struct TUninstallPlace {
  std::string ExePath;
  std::string Folder;
};

extern TUninstallReport UninstallReport;
extern TUninstallPlace UninstallPlace;

void FindUninstallPlace();
void RemoveProgramShortcuts();
void RemoveUninstallEntry();
void RemoveProductFiles();
void RemoveHelpFiles();
void ScheduleSelfRemoval();
std::string UninstallReportText();
