// Scratch folders and whole-file helpers for the archive tests, written with plain Win32 calls so that
// they do not lean on the file layer under test.
#include "archive_fixture.h"

// Label, process id and a counter kept across calls make up the name, so two calls in one run, or
// two test programs at once, get different folders: label "x" in process 40 gives
// "archive-x-40-1", then "archive-x-40-2". GetTempPathA ends its result with a backslash, so none
// is added.
std::string MakeScratch(const char* Label) {
  char Temp[MAX_PATH];
  GetTempPathA(sizeof Temp, Temp);
  static int Serial = 0;
  std::string Folder = std::string(Temp) + "archive-" + Label + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                       std::to_string(++Serial);
  CreateDirectoryA(Folder.c_str(), nullptr);
  return Folder;
}

// Empties the folder depth first, because RemoveDirectoryA takes only an empty one. Without the
// skip of "." and ".." the recursion would re-enter the folder itself and climb into its parent.
void RemoveScratch(const std::string& Folder) {
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA((Folder + "\\*").c_str(), &Found);
  if (Search != INVALID_HANDLE_VALUE) {
    do {
      std::string Name = Found.cFileName;
      if (Name == "." || Name == "..") continue;
      if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveScratch(Folder + "\\" + Name);
      else
        DeleteFileA((Folder + "\\" + Name).c_str());
    } while (FindNextFileA(Search, &Found));
    FindClose(Search);
  }
  RemoveDirectoryA(Folder.c_str());
}

void WriteBytes(const std::string& Path, const TBytes& Bytes) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD Written = 0;
  // Empty input skips the write, yet CREATE_ALWAYS has already left a file of length zero.
  if (!Bytes.empty()) WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
  CloseHandle(File);
}

TBytes ReadBytes(const std::string& Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  TBytes Bytes;
  // A file that cannot be opened reads as empty, so callers cannot tell it from an empty one.
  if (File == INVALID_HANDLE_VALUE) return Bytes;
  Bytes.resize(GetFileSize(File, nullptr));
  DWORD Read = 0;
  if (!Bytes.empty()) ReadFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Read, nullptr);
  // Keeps just the bytes that arrived.
  Bytes.resize(Read);
  CloseHandle(File);
  return Bytes;
}

std::string WindowsPathOf(const std::string& UnixPath) {
  std::string Path = "Z:" + UnixPath;
  for (char& C : Path)
    if (C == '/') C = '\\';
  return Path;
}
