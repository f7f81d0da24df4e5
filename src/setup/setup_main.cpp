// The program entry. No argument is read; every failure that no stage handles ends in the error box.
#include <windows.h>
#include "setup/fatal_error.h"
#include "setup/setup_sequence.h"
#include "setup/setup_state.h"

// The program runs from removable media and download folders, where a DLL planted beside it under the
// name of one that Windows loads later would be taken first: every later load looks in the system folder
// only. SetDefaultDllDirectories is looked up, so that a system without it still runs; the current
// folder leaves the search in any case.
static void RestrictDllSearch() {
  typedef BOOL(WINAPI * TSetDefaultDllDirectories)(DWORD DirectoryFlags);
  HMODULE Kernel = GetModuleHandleA("kernel32.dll");
  FARPROC Found = Kernel ? GetProcAddress(Kernel, "SetDefaultDllDirectories") : nullptr;
  if (Found) reinterpret_cast<TSetDefaultDllDirectories>(reinterpret_cast<void*>(Found))(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryA("");
}

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  RestrictDllSearch();
  SetupState.Instance = Instance;
  return GuardedCall([] { return RunSetup(); });
}
