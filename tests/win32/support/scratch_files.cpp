// Scratch folders for the Win32 tests.
#include "scratch_files.h"

// Names each folder by label, process id and a running number, and first clears whatever an
// earlier process with the same id left there.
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
