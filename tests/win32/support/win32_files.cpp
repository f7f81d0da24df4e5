// Folder trees, whole files and paths for the Win32 tests, the autopilot and the unpack benchmark.
#include "win32_files.h"

// Removes folder trees, reads and writes whole files and converts paths, straight on Win32 calls.
// Failures come back as values: RemoveTree carries on past a refusal and keeps the first one's
// text, WriteFileBytes returns false, and ReadFileBytes gives an empty vector when the file cannot
// be opened.
std::string SystemErrorText(DWORD Code) {
  char Text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, Code, 0, Text, sizeof Text,
                 nullptr);
  std::string Message = Text;
  while (!Message.empty() && (Message.back() == '\n' || Message.back() == '\r' || Message.back() == ' '))
    Message.pop_back();
  return "error " + std::to_string(Code) + (Message.empty() ? "" : " (" + Message + ")");
}

bool IsFolder(const std::string& Path) {
  DWORD Attributes = GetFileAttributesA(Path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would pass
  // for a folder.
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Error must be empty on entry: old text in it would hide the first refusal and make the result
// false.
bool RemoveTree(const std::string& Folder, std::string& Error) {
  // Everything is tried; the first refusal is the one reported.
  auto Refused = [&](const std::string& What) {
    if (Error.empty()) Error = What + ": " + SystemErrorText(GetLastError());
  };
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA((Folder + "\\*").c_str(), &Found);
  if (Search != INVALID_HANDLE_VALUE) {
    do {
      std::string Name = Found.cFileName;
      if (Name == "." || Name == "..") continue;
      std::string Path = Folder + "\\" + Name;
      if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        // The subfolder shares Error, so its refusal is kept and the result need not be looked at.
        RemoveTree(Path, Error);
      } else {
        // DeleteFile refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(Path.c_str())) Refused("cannot delete " + Path);
      }
    } while (FindNextFileA(Search, &Found));
    // An open search keeps the folder in use, so it is closed before RemoveDirectory.
    FindClose(Search);
  }
  if (!RemoveDirectoryA(Folder.c_str())) Refused("cannot remove " + Folder);
  return Error.empty();
}

std::string WindowsPath(const std::string& Path) {
  if (Path.empty() || Path[0] != '/') return Path;
  // "/work/a.txt" becomes "Z:\work\a.txt".
  std::string Converted = "Z:" + Path;
  for (char& C : Converted)
    if (C == '/') C = '\\';
  return Converted;
}

bool WriteFileBytes(const std::string& Path, const TBytes& Bytes) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  DWORD Written = 0;
  if (!Bytes.empty()) WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
  // A failed or partial write shows in the count; an empty file passes with 0 equal to 0.
  return CloseHandle(File) && Written == Bytes.size();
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
