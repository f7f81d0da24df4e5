// Stands in for the installed main program in the launch scenarios: writes "started.txt" into the folder
// it was started in, with that folder and its own path, and ends.
#include <windows.h>
#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char Folder[MAX_PATH] = "", Self[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof Folder, Folder);
  GetModuleFileNameA(nullptr, Self, sizeof Self);
  FILE* Marker = std::fopen("started.txt", "w");
  if (!Marker) return 1;
  std::fprintf(Marker, "folder=%s\nprogram=%s\n", Folder, Self);
  std::fclose(Marker);
  return 0;
}
