// The uninstaller's steps: each removes one kind of thing the install made and notes what it did
// in the report, which the uninstaller shows at the end.
#pragma once

#include <windows.h>

// Plain character buffers throughout: the uninstaller ships on the product's floppies and stays small.
const int ReportListBytes = 4096;

struct TUninstallReport {
  char RemovedFiles[ReportListBytes];  // names of the files removed from the uninstaller's folder
  char Removed[ReportListBytes];       // everything else; one item a line, CR LF after each; cut short when full
  char Kept[ReportListBytes];
  char Failed[ReportListBytes];
  int FailureCount;
};

// Where the running uninstaller is: its own file and its folder (with a trailing backslash).
struct TUninstallPlace {
  char ExePath[MAX_PATH];
  char Folder[MAX_PATH];
  const char *ExeName;  // the file name part of ExePath
};

extern TUninstallReport UninstallReport;
extern TUninstallPlace UninstallPlace;

// False when the uninstaller's own path is not known: then it must not touch anything.
bool FindUninstallPlace();
void CloseRunningProduct();
void RemoveProgramShortcuts();
void RemoveUninstallEntry();
void RemoveProductFiles();
void RemoveHelpFiles();
void ScheduleSelfRemoval();
// The report as one text for the closing message, into Text of TextBytes.
void UninstallReportText(char *Text, int TextBytes);
