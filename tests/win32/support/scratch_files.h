// Scratch folders and whole-file helpers for the Win32 tests, written with plain Win32 calls so that they
// never lean on the program's own file layer under test.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>
#include "win32_files.h"

using TBytes = std::vector<uint8_t>;

// A fresh empty folder under the Windows temp folder, named after Label and this process.
std::string MakeScratchFolder(const char* Label);
// Removes Folder with everything in it, as far as it can; a missing folder is fine.
void RemoveTree(const std::string& Folder);

void WriteFileBytes(const std::string& Path, const TBytes& Bytes);
TBytes ReadFileBytes(const std::string& Path);   // empty when the file is missing
