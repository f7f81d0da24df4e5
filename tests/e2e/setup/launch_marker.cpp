// Stands in for the installed main program in the launch tests: writes "started.txt" into the folder it
// was started in, with that folder, its own path and the show command it was given (-1 for none), then
// sets the event "GlxLaunchMarker" when a test waits on it, and ends.
#include <windows.h>
#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char Folder[MAX_PATH] = "", Self[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof Folder, Folder);
  GetModuleFileNameA(nullptr, Self, sizeof Self);
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  GetStartupInfoA(&Startup);
  const int Show = Startup.dwFlags & STARTF_USESHOWWINDOW ? Startup.wShowWindow : -1;
  FILE* Marker = std::fopen("started.txt", "w");
  if (!Marker) return 1;
  std::fprintf(Marker, "folder=%s\nprogram=%s\nshow=%d\n", Folder, Self, Show);
  std::fclose(Marker);
  if (HANDLE Started = OpenEventA(EVENT_MODIFY_STATE, FALSE, "GlxLaunchMarker")) {
    SetEvent(Started);
    CloseHandle(Started);
  }
  return 0;
}
