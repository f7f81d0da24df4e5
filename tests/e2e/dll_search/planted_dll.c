/* Stands in for a DLL that someone planted beside SETUP.EXE: when anything loads it, it leaves
   planted-loaded.txt in its own folder and refuses to load, so that the load shows and nothing uses it. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE Instance, DWORD Reason, LPVOID Reserved) {
  char Path[MAX_PATH];
  DWORD Length;
  HANDLE Marker;
  (void)Reserved;
  if (Reason != DLL_PROCESS_ATTACH) return TRUE;
  Length = GetModuleFileNameA(Instance, Path, MAX_PATH);
  while (Length > 0 && Path[Length - 1] != '\\') --Length;
  lstrcpynA(Path + Length, "planted-loaded.txt", MAX_PATH - (int)Length);
  Marker = CreateFileA(Path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (Marker != INVALID_HANDLE_VALUE) CloseHandle(Marker);
  return FALSE;
}
