// The ready uninstaller's state: where it runs, what its block lists and what it has done so far.
#pragma once
#include "base/text.h"
#include "format/uninstall_block.h"
#include "uninstall/uninstall_report.h"

struct TUninstallState {
  TText Self;          // the uninstaller's own file
  TText Folder;        // its folder: the destination the product was installed into
  TText MainExe;       // the main program there
  TText WindowsDir;    // where the Help folder is
  TUninstallList List; // the files the install wrote, in the uninstaller's own bytes
  TUninstallReport Report;
};

// Set once by ReadOwnBlock at start; the report is filled by the removing steps and shown at the end.
extern TUninstallState UninstallState;
