// Helpers of the shortcut tests: the Programs value of the shared Wine prefix, set for one test and put
// back afterwards, and the removal of a test's folders.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// Keeps the Programs value as it was when constructed and writes it back (or removes it again) when
// destroyed, so that no test leaves the prefix changed for the next one.
struct TProgramsValueKeeper {
  TProgramsValueKeeper();
  ~TProgramsValueKeeper();
  bool Existed;
  DWORD Type;
  std::vector<BYTE> Data;
};

void SetProgramsValue(DWORD Type, const std::string& Text);
void SetProgramsDword(DWORD Value);
void DeleteProgramsValue();

// Removes Folder and everything below it; a missing folder is fine.
void RemoveTree(const std::string& Folder);
