// Helpers of the shortcut tests: the Programs value of the shared Wine prefix, set for one test and put
// back afterwards. Folders are removed with scratch_files.h.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "scratch_files.h"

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
