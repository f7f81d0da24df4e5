// The restricted DLL search, asked of the system in one place.
#include "runtime/dll_search.h"
#include <windows.h>

void RestrictDllSearch() {
  typedef BOOL(WINAPI * TSetDefaultDllDirectories)(DWORD DirectoryFlags);
  HMODULE Kernel = GetModuleHandleA("kernel32.dll");
  FARPROC Found = Kernel ? GetProcAddress(Kernel, "SetDefaultDllDirectories") : nullptr;
  if (Found) reinterpret_cast<TSetDefaultDllDirectories>(reinterpret_cast<void*>(Found))(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryA("");
}
