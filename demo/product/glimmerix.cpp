// Glimmerix, the demo product: one window that says what it is and where it runs from.
// Once its window is up it writes started.txt beside itself, so a first start can be seen without a screen;
// "/close-after N" closes the window after N seconds, for a demo that runs with nobody at the screen.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char ClassName[] = "GlimmerixDemo";
const char StartedMarkerName[] = "started.txt";
const char CloseAfterSwitch[] = "/close-after";
const UINT_PTR CloseTimerId = 1;
const int WindowWidth = 480;
const int WindowHeight = 240;
const int TitlePoints = 36;
const COLORREF TitleColour = RGB(0, 0, 160);

// WinMain fills this in before the window exists, because painting reads the folder and the font
// from here.
struct TProductState {
  char ExePath[MAX_PATH];
  char Folder[MAX_PATH];  // with a trailing backslash
  HFONT TitleFont;
};

TProductState Product;

void FindOwnFolder() {
  DWORD Length = GetModuleFileNameA(NULL, Product.ExePath, MAX_PATH);
  // A result of MAX_PATH means the path was cut off, so it is treated like a failure and both
  // strings end up empty.
  if (Length == 0 || Length >= MAX_PATH) Product.ExePath[0] = 0;
  lstrcpynA(Product.Folder, Product.ExePath, MAX_PATH);
  char *Slash = std::strrchr(Product.Folder, '\\');
  // Cutting after the backslash keeps it, so a file name can be appended directly: C:\Demo\app.exe
  // gives C:\Demo\.
  if (Slash) Slash[1] = 0;
}

// The marker is the product's proof of a first start; a read-only folder simply gets none.
void WriteStartedMarker() {
  char Path[MAX_PATH];
  // snprintf returns the length it wanted; a result equal to the buffer size already means a lost
  // character, so no file is created under a shortened name.
  if (std::snprintf(Path, sizeof Path, "%s%s", Product.Folder, StartedMarkerName) >= (int)sizeof Path) return;
  HANDLE File = CreateFileA(Path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (File == INVALID_HANDLE_VALUE) return;
  char Text[MAX_PATH + 64];
  int Length = std::snprintf(Text, sizeof Text, "Glimmerix started from %s\r\n", Product.ExePath);
  DWORD Written = 0;
  WriteFile(File, Text, (DWORD)Length, &Written, NULL);
  CloseHandle(File);
}

// Seconds after "/close-after", or 0 when the switch is absent.
UINT CloseAfterSeconds(const char *CommandLine) {
  const char *At = std::strstr(CommandLine, CloseAfterSwitch);
  if (!At) return 0;
  // sizeof counts the terminating zero, so 13 - 1 skips the 12 characters of the switch; strtol
  // then passes over blanks and yields 0 when no digits follow.
  long Seconds = std::strtol(At + sizeof CloseAfterSwitch - 1, NULL, 10);
  // Accepts 1 to 3599; 3600 and above count as no switch, which also keeps the later
  // multiplication by 1000 well inside a UINT.
  return Seconds > 0 && Seconds < 3600 ? (UINT)Seconds : 0;
}

void PaintProduct(HWND Window) {
  PAINTSTRUCT Paint;
  HDC Dc = BeginPaint(Window, &Paint);
  RECT Client;
  GetClientRect(Window, &Client);
  SetBkMode(Dc, TRANSPARENT);

  RECT Title = Client;
  Title.bottom = Client.bottom / 2;
  HGDIOBJ OldFont = SelectObject(Dc, Product.TitleFont);
  COLORREF OldColour = SetTextColor(Dc, TitleColour);
  DrawTextA(Dc, "Glimmerix", -1, &Title, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
  SetTextColor(Dc, OldColour);
  // The title font must not stay selected in a device context, or WinMain could not delete it at
  // exit.
  SelectObject(Dc, OldFont);

  char Lines[MAX_PATH + 128];
  std::snprintf(Lines, sizeof Lines,
                "The Glimmerix demo product, installed by the Glimmerix setup program.\n\nRunning from %s",
                Product.Folder);
  RECT Body = Client;
  Body.top = Title.bottom + 16;
  Body.left += 16;
  Body.right -= 16;
  HGDIOBJ OldBodyFont = SelectObject(Dc, GetStockObject(DEFAULT_GUI_FONT));
  // Without DT_NOPREFIX an ampersand in the folder name would vanish and underline the next
  // character.
  DrawTextA(Dc, Lines, -1, &Body, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(Dc, OldBodyFont);
  EndPaint(Window, &Paint);
}

LRESULT CALLBACK ProductWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_PAINT:
      PaintProduct(Window);
      return 0;
    case WM_TIMER:
      // Takes the same way out as the close button: DefWindowProcA destroys the window, WM_DESTROY
      // posts the quit message and the loop in WinMain ends.
      if (wParam == CloseTimerId) PostMessageA(Window, WM_CLOSE, 0, 0);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(Window, Msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR CommandLine, int ShowCommand) {
  FindOwnFolder();

  WNDCLASSA Class = {};
  Class.lpfnWndProc = ProductWndProc;
  Class.hInstance = Instance;
  Class.hIcon = LoadIconA(NULL, (LPCSTR)IDI_APPLICATION);
  Class.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
  Class.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  Class.lpszClassName = ClassName;
  RegisterClassA(&Class);

  HDC Screen = GetDC(NULL);
  // Points to pixels: at 96 dots per inch, 36 * 96 / 72 = 48; the minus sign asks CreateFontA for
  // character height instead of cell height.
  int TitleHeight = -MulDiv(TitlePoints, GetDeviceCaps(Screen, LOGPIXELSY), 72);
  ReleaseDC(NULL, Screen);
  Product.TitleFont = CreateFontA(TitleHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN, "Times New Roman");

  HWND Window = CreateWindowExA(0, ClassName, "Glimmerix", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                WindowWidth, WindowHeight, NULL, NULL, Instance, NULL);
  if (!Window) return 1;
  ShowWindow(Window, ShowCommand);
  // Sends any pending WM_PAINT directly, not through the queue, so the title font must already
  // exist by now.
  UpdateWindow(Window);
  WriteStartedMarker();
  UINT Seconds = CloseAfterSeconds(CommandLine);
  if (Seconds) SetTimer(Window, CloseTimerId, Seconds * 1000, NULL);

  MSG Message;
  // GetMessageA returns 0 for WM_QUIT and -1 on an error; the comparison ends the loop on both.
  while (GetMessageA(&Message, NULL, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
  DeleteObject(Product.TitleFont);
  return 0;
}
