/* A small real DLL for the unpack scenarios' distributions; LIBRARY_RELEASE tells the two releases apart. */
#include <windows.h>

__declspec(dllexport) int GlxRelease(void) { return LIBRARY_RELEASE; }

__declspec(dllexport) int GlxBlend(int From, int To, int Step) { return From + (To - From) * Step / 255; }

#if LIBRARY_RELEASE > 1
__declspec(dllexport) int GlxFade(int Value, int Step) { return Value * (255 - Step) / 255; }
#endif

BOOL WINAPI DllMain(HINSTANCE Instance, DWORD Reason, LPVOID Reserved) {
  (void)Instance;
  (void)Reason;
  (void)Reserved;
  return TRUE;
}
