// Scratch folders and whole-file helpers for the archive tests on Wine.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

// A fresh folder under the Windows temp folder, removed with its files by RemoveScratch.
std::string MakeScratch(const char* Label);
void RemoveScratch(const std::string& Folder);

void WriteBytes(const std::string& Path, const TBytes& Bytes);
TBytes ReadBytes(const std::string& Path);

// A Unix path of the build tree as Wine reaches it (drive Z:).
std::string WindowsPathOf(const std::string& UnixPath);
