// Leftover programs are found by their visible top-level windows, on the desktop the scenario ended on
// and on the autopilot's own; Wine's explorer (the desktops themselves) is left alone.
#include "pilot_leftovers.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pilot_state.h"

namespace {

// Processes that had windows on screen before the scenario; written once at the start.
std::vector<DWORD> EarlierPrograms;

BOOL CALLBACK CollectOwner(HWND Window, LPARAM Param) {
  std::vector<DWORD>& Owners = *reinterpret_cast<std::vector<DWORD>*>(Param);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (IsWindowVisible(Window) && std::find(Owners.begin(), Owners.end(), Owner) == Owners.end())
    Owners.push_back(Owner);
  return TRUE;
}

std::vector<DWORD> ProgramsOnScreen() {
  std::vector<DWORD> Owners;
  EnumWindows(CollectOwner, reinterpret_cast<LPARAM>(&Owners));
  return Owners;
}

std::string ExeName(DWORD ProcessId) {
  HANDLE Snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 Entry = {};
  Entry.dwSize = sizeof Entry;
  std::string Name;
  if (Snapshot != INVALID_HANDLE_VALUE) {
    for (BOOL More = Process32First(Snapshot, &Entry); More; More = Process32Next(Snapshot, &Entry))
      if (Entry.th32ProcessID == ProcessId) Name = Entry.szExeFile;
    CloseHandle(Snapshot);
  }
  return Name;
}

void EndLeftovers() {
  for (DWORD ProcessId : ProgramsOnScreen()) {
    if (ProcessId == GetCurrentProcessId() ||
        std::find(EarlierPrograms.begin(), EarlierPrograms.end(), ProcessId) != EarlierPrograms.end())
      continue;
    std::string Name = ExeName(ProcessId);
    if (lstrcmpiA(Name.c_str(), "explorer.exe") == 0) continue;
    HANDLE Process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessId);
    if (Process == nullptr) continue;
    std::printf("autopilot: ended %s (process %lu), left on screen by the scenario\n", Name.c_str(), ProcessId);
    TerminateProcess(Process, 1);
    WaitForSingleObject(Process, 5000);
    CloseHandle(Process);
  }
}

}  // namespace

void NoteProgramsOnScreen() { EarlierPrograms = ProgramsOnScreen(); }

void EndProgramsLeftOnScreen() {
  EndLeftovers();
  if (GetThreadDesktop(GetCurrentThreadId()) != Pilot.HomeDesktop && SetThreadDesktop(Pilot.HomeDesktop))
    EndLeftovers();
}
