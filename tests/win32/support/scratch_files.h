// Scratch folders for the Win32 tests, and with them the whole-file helpers of win32_files.h, all on plain
// Win32 calls so that they never lean on the program's own file layer under test.
#pragma once
#include <windows.h>
#include <string>
#include "win32_files.h"

// A fresh empty folder under the Windows temp folder, named after Label and this process.
std::string MakeScratchFolder(const char* Label);
// Removes Folder with everything in it, as far as it can; a missing folder is fine.
void RemoveTree(const std::string& Folder);
