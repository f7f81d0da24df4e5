// Scratch folders and whole-file helpers shared by the Win32 tests.
#include "scratch_files.h"

std::string MakeScratchFolder(const char* Label) {
  static int Serial = 0;
  char Temp[MAX_PATH];
  GetTempPathA(sizeof Temp, Temp);
  std::string Folder = std::string(Temp) + Label + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                       std::to_string(++Serial);
  RemoveTree(Folder);
  CreateDirectoryA(Folder.c_str(), nullptr);
  return Folder;
}

void RemoveTree(const std::string& Folder) {
  std::string Ignored;
  RemoveTree(Folder, Ignored);
}

void WriteFileBytes(const std::string& Path, const TBytes& Bytes) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD Written = 0;
  if (!Bytes.empty()) WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
  CloseHandle(File);
}

TBytes ReadFileBytes(const std::string& Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return TBytes();
  TBytes Bytes(GetFileSize(File, nullptr));
  DWORD Read = 0;
  if (!Bytes.empty()) ReadFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Read, nullptr);
  CloseHandle(File);
  Bytes.resize(Read);
  return Bytes;
}
