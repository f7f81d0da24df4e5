// The one instance of the uninstaller's state.
#include "uninstall/uninstall_state.h"

// ReadOwnBlock sets the places and the list before anything else runs; the steps of uninstall_files.cpp
// and uninstall_shell.cpp add to the report; the program entry shows it. Lives for the run.
TUninstallState UninstallState;
