// Folder trees, whole files and paths on plain Win32 calls, shared by the Win32 tests, the autopilot and
// the unpack benchmark: they act as the program under test sees the disk (Wine's drive mapping included)
// and never lean on its own file layer.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

// "error 5 (Access is denied.)": the code and the system's text for it.
std::string SystemErrorText(DWORD Code);

bool IsFolder(const std::string& Path);

// Removes Folder with everything in it, read-only files too, as far as it can. False when anything is
// left, with Error naming the first thing that could not go (a missing Folder is one).
bool RemoveTree(const std::string& Folder, std::string& Error);

// False when the file cannot be made or written whole.
bool WriteFileBytes(const std::string& Path, const TBytes& Bytes);
TBytes ReadFileBytes(const std::string& Path);   // empty when the file is missing

// A Unix path ("/work/...") as Wine reaches it, through drive Z:; any other path as it is.
std::string WindowsPath(const std::string& Path);
