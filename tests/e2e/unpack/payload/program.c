/* A small real Windows program for the unpack scenarios' distributions: the product's main program and its
   uninstaller, told apart (and the two releases of each) by PROGRAM_TEXT. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE Previous, LPSTR CommandLine, int Show) {
  (void)Instance;
  (void)Previous;
  (void)CommandLine;
  (void)Show;
  MessageBoxA(NULL, PROGRAM_TEXT, "Glimmerix", MB_OK);
  return 0;
}
