// The tests' hidden message window.
#include "message_window.h"

HWND MakeMessageWindow(const char* ClassName, WNDPROC Proc) {
  WNDCLASSA Class = {};
  Class.lpfnWndProc = Proc;
  Class.hInstance = GetModuleHandleA(nullptr);
  Class.lpszClassName = ClassName;
  RegisterClassA(&Class);   // a second registration fails and the first one stands
  return CreateWindowExA(0, ClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, Class.hInstance, nullptr);
}
