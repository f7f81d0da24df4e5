// The ready uninstaller's steps. Each is run twice: once to look (how much of the product is there to
// remove: nothing means a second run, which changes nothing) and once, after the user said Yes, to
// remove it and note in the report what it removed, kept and could not remove.
#pragma once
#include "base/text.h"

enum TPass { LookOnly, RemoveNow };

// The files the block lists, each where the install put it, when it is the file shipped (size and
// SHA-256); one that differs stays and is named. Returns the files that are (or were) as shipped.
int RemoveShippedFiles(TPass Pass);
// Names each file of the folder that the block does not list (the user's own): they stay.
void NoteAddedFiles();
// The .LNK files of the Programs menu folder whose target is the main program, whatever their names.
int RemoveProgramShortcuts(TPass Pass);
// The uninstall entry, when its UnInstallString still names this uninstaller; otherwise named as kept.
int RemoveUninstallEntry(TPass Pass);
// The uninstaller's own file, and its folder when nothing else is left in it, at the next start of Windows.
void ScheduleSelfRemoval();
// Whether the main program of this folder is running now.
bool MainProgramRunning();

// Paths as Windows takes them: in their long form when the file is there, letter case aside.
bool SamePath(const TText& A, const TText& B);
// Path's failure to be removed, with the system's words for Code, into the report.
void NoteFailure(const TText& Path, unsigned long Code);
