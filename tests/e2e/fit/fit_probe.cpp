// The fit probe of SETUP.EXE's fit build: asked by the autopilot's "fits" step (the registered message
// "GlimmerixFits", sent to any of the program's windows, its wParam a global atom naming the report file),
// it measures every text of the program's visible windows right here, with each control's own font, and
// writes what does not fit to the report (an empty report: everything fits). A static is laid out by
// DrawText with its word break in the control's width; a multi-line edit counts its own lines; a button
// and a caption show one line.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int ButtonEdge = 3;      // a button's raised edge and its focus rectangle, each side
const int CaptionIndent = 2;   // the caption's text starts this far into the title bar

std::string Narrow(const std::wstring& Text) {
  std::string Out(Text.size() * 4 + 1, '\0');
  const int Length = WideCharToMultiByte(CP_ACP, 0, Text.c_str(), static_cast<int>(Text.size()), &Out[0],
                                         static_cast<int>(Out.size()), nullptr, nullptr);
  Out.resize(Length > 0 ? Length : 0);
  return Out;
}

std::wstring TextOf(HWND Window) {
  std::wstring Text(static_cast<size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(GetWindowTextW(Window, &Text[0], static_cast<int>(Text.size())));
  return Text;
}

std::string Size(int Width, int Height) { return std::to_string(Width) + " x " + std::to_string(Height); }

std::string Described(HWND Control, const char* Class, const std::wstring& Text) {
  return "control " + std::to_string(GetDlgCtrlID(Control)) + " (" + Class + ") \"" + Narrow(Text) + "\"";
}

// Why the control's text is not seen whole, or empty when it is (or the control shows no text of its own).
std::string ControlProblem(HWND Control) {
  if (!IsWindowVisible(Control)) return "";
  char Class[32] = "";
  GetClassNameA(Control, Class, sizeof Class);
  const LONG Style = GetWindowLongA(Control, GWL_STYLE);
  const bool Static = !lstrcmpiA(Class, "Static");
  const bool Button = !lstrcmpiA(Class, "Button");
  const bool Edit = !lstrcmpiA(Class, "Edit");
  const LONG StaticType = Style & SS_TYPEMASK;
  const LONG ButtonType = Style & BS_TYPEMASK;
  if (Static && StaticType != SS_LEFT && StaticType != SS_CENTER && StaticType != SS_RIGHT) return "";
  if (Button && ButtonType != BS_PUSHBUTTON && ButtonType != BS_DEFPUSHBUTTON) return "";
  // A single-line edit without scrolling keeps only what it shows (mkdist measures what it is given); the
  // licence's viewer scrolls.
  if (Edit && (!(Style & ES_MULTILINE) || (Style & WS_VSCROLL))) return "";
  if (!Static && !Button && !Edit) return "";
  const std::wstring Text = TextOf(Control);
  if (Text.empty()) return "";
  RECT Client;
  GetClientRect(Control, &Client);
  HDC Dc = GetDC(Control);
  HGDIOBJ Old = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageA(Control, WM_GETFONT, 0, 0)));
  TEXTMETRICW Metrics;
  GetTextMetricsW(Dc, &Metrics);
  std::string Problem;
  if (Static) {
    RECT Laid = {0, 0, Client.right, 0};
    const UINT Format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((Style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    DrawTextW(Dc, Text.c_str(), static_cast<int>(Text.size()), &Laid, Format);
    if (Laid.right > Client.right || Laid.bottom > Client.bottom)
      Problem = Described(Control, Class, Text) + " takes " + Size(Laid.right, Laid.bottom) +
                " pixels; its client area is " + Size(Client.right, Client.bottom);
  } else if (Button) {
    RECT Laid = {0, 0, 0, 0};
    DrawTextW(Dc, Text.c_str(), static_cast<int>(Text.size()), &Laid, DT_CALCRECT | DT_SINGLELINE);
    const int Room = Client.right - 2 * ButtonEdge;
    if (Laid.right > Room)
      Problem = Described(Control, Class, Text) + " is " + std::to_string(Laid.right) + " pixels wide; the button shows " +
                std::to_string(Room);
  } else {
    RECT Format = {0, 0, 0, 0};
    SendMessageA(Control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Format));
    const int Lines = static_cast<int>(SendMessageA(Control, EM_GETLINECOUNT, 0, 0));
    const int Shown = Metrics.tmHeight > 0 ? (Format.bottom - Format.top) / Metrics.tmHeight : 0;
    if (Lines > Shown)
      Problem = Described(Control, Class, Text) + " takes " + std::to_string(Lines) + " lines; the edit shows " +
                std::to_string(Shown) + " (" + Size(Format.right - Format.left, Format.bottom - Format.top) + " pixels)";
  }
  SelectObject(Dc, Old);
  ReleaseDC(Control, Dc);
  return Problem;
}

// Why the window's caption does not fit its title bar beside the close box, or empty.
std::string CaptionProblem(HWND Window) {
  if ((GetWindowLongA(Window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return "";
  const std::wstring Caption = TextOf(Window);
  if (Caption.empty()) return "";
  NONCLIENTMETRICSW Metrics = {};
  Metrics.cbSize = sizeof Metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
  HDC Dc = GetWindowDC(Window);
  HFONT Font = CreateFontIndirectW(&Metrics.lfCaptionFont);
  HGDIOBJ Old = SelectObject(Dc, Font);
  SIZE Taken = {0, 0};
  GetTextExtentPoint32W(Dc, Caption.c_str(), static_cast<int>(Caption.size()), &Taken);
  SelectObject(Dc, Old);
  DeleteObject(Font);
  ReleaseDC(Window, Dc);
  RECT Client;
  GetClientRect(Window, &Client);
  const int Room = Client.right - (GetSystemMetrics(SM_CXSIZE) + 1) - CaptionIndent;
  if (Taken.cx <= Room) return "";
  return "the caption \"" + Narrow(Caption) + "\" is " + std::to_string(Taken.cx) + " pixels wide; its title bar shows " +
         std::to_string(Room) + " beside the close box";
}

BOOL CALLBACK CollectWindow(HWND Window, LPARAM Windows) {
  if (IsWindowVisible(Window)) reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
  return TRUE;
}

std::string Report() {
  std::vector<HWND> Windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&Windows));
  std::string Problems;
  for (HWND Window : Windows) {
    const std::string Caption = CaptionProblem(Window);
    if (!Caption.empty()) Problems += Caption + "\r\n";
    std::vector<HWND> Controls;
    EnumChildWindows(Window, CollectWindow, reinterpret_cast<LPARAM>(&Controls));
    for (HWND Control : Controls) {
      if (GetParent(Control) != Window) continue;
      const std::string Problem = ControlProblem(Control);
      if (!Problem.empty()) Problems += Problem + "\r\n";
    }
  }
  return Problems;
}

UINT FitsMessage;

LRESULT CALLBACK WatchSent(int Code, WPARAM Sent, LPARAM Message) {
  const CWPSTRUCT& Call = *reinterpret_cast<const CWPSTRUCT*>(Message);
  if (Code == HC_ACTION && Call.message == FitsMessage) {
    char Path[MAX_PATH] = "";
    if (GlobalGetAtomNameA(static_cast<ATOM>(Call.wParam), Path, sizeof Path)) {
      const std::string Problems = Report();
      HANDLE File = CreateFileA(Path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      DWORD Written = 0;
      if (File != INVALID_HANDLE_VALUE) {
        WriteFile(File, Problems.data(), static_cast<DWORD>(Problems.size()), &Written, nullptr);
        CloseHandle(File);
      }
    }
  }
  return CallNextHookEx(nullptr, Code, Sent, Message);
}

// Watches the messages sent to the main thread's windows from the start: the program's one GUI thread is
// the one that runs the static constructors.
struct TFitProbe {
  TFitProbe() {
    FitsMessage = RegisterWindowMessageA("GlimmerixFits");
    SetWindowsHookExA(WH_CALLWNDPROC, WatchSent, nullptr, GetCurrentThreadId());
  }
} FitProbe;

}  // namespace
