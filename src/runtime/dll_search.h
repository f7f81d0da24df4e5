// The DLL search of a program that runs from removable media, download folders or the folder it
// removes: SETUP.EXE and the ready uninstaller call it first thing.
#pragma once

// A DLL planted beside the program under the name of one that Windows loads later would be taken first:
// every later load looks in the system folder only. SetDefaultDllDirectories is looked up, so that a
// system without it still runs; the current folder leaves the search in any case.
void RestrictDllSearch();
