// The setup sequence: start-up, the chain of five stage dialogs, the finish and the abort clean-up.
#pragma once
#include <windows.h>

// The whole run, from the start-up steps to the end; returns the exit code of an orderly end (0).
int RunSetup();

// The finish's parts, each usable on its own.
void WriteUninstallEntry();
// The completion question; true on Yes.
bool AskCompletion();
void LaunchInstalledProgram();

// Removes what the stages up to LastStageRun have made in the destination folder and not put in place (the
// staging file, the image under its work name; never the main program) and says so.
void AbortCleanUp(int LastStageRun);
