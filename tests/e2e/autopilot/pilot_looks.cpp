// A message box's owner, icon and buttons, and a window's class and styles. Windows of another process
// give their owner, styles and children freely; their icons do not (the handle is the other process's),
// so an icon is matched by its pixels on the screen against the system icons drawn here.
#include "pilot_looks.h"

#include <cstdlib>

#include "pilot_windows.h"
#include "scenario.h"

namespace {

// Compares a window's traits with what a step expects and stops at the first difference.
// CheckBoxStyle looks at the owner, then gathers the icon control and the button ids in one pass
// over the children, and names the icon last through IconOf. For that, each system icon in the
// table is drawn over black and over white, and the pixels that come out equal are looked up on
// the screen. The table's names are the words a scenario uses for icons. CheckWindowStyle needs no
// pixels and compares the class and the style bits.
const struct {
  const char* Name;
  LPCSTR Id;
} SystemIcons[] = {
    {"stop", IDI_HAND}, {"question", IDI_QUESTION}, {"exclamation", IDI_EXCLAMATION}, {"information", IDI_ASTERISK}};

// Carries Parent into SortChild and the findings out. Icon stays null when there is no icon
// control, and Buttons keeps the order of enumeration, which CheckBoxStyle compares as it stands.
struct TChildSearch {
  HWND Parent;
  HWND Icon;
  std::vector<int> Buttons;
};

BOOL CALLBACK SortChild(HWND Child, LPARAM Param) {
  TChildSearch& Search = *reinterpret_cast<TChildSearch*>(Param);
  // EnumChildWindows also hands over children of children; those and hidden controls are passed
  // over. TRUE keeps the enumeration going.
  if (GetParent(Child) != Search.Parent || !IsWindowVisible(Child)) return TRUE;
  const std::string Class = ClassName(Child);
  const LONG Style = GetWindowLongA(Child, GWL_STYLE);
  // The type of a static control is a number in the low bits and not a flag. SS_ICON is 3, so a
  // plain bit test would also accept SS_CENTER, which is 1.
  if (lstrcmpiA(Class.c_str(), "Static") == 0 && (Style & SS_TYPEMASK) == SS_ICON) Search.Icon = Child;
  if (lstrcmpiA(Class.c_str(), "Button") == 0) Search.Buttons.push_back(GetDlgCtrlID(Child));
  return TRUE;
}

// Icon drawn over Background into a Size x Size bitmap of its own.
struct TDrawing {
  HDC Memory;
  HBITMAP Bitmap;
  // Put back by DeleteDrawing before it deletes Bitmap, since a bitmap should not be deleted while
  // it is selected into a DC.
  HGDIOBJ Previous;
};

// The bitmap has the screen's own colour format, so that its pixels can be compared with the
// screen's for equality. The caller releases the result with DeleteDrawing.
TDrawing DrawIconOver(HDC Screen, HICON Icon, int Size, COLORREF Background) {
  TDrawing Drawing;
  Drawing.Memory = CreateCompatibleDC(Screen);
  Drawing.Bitmap = CreateCompatibleBitmap(Screen, Size, Size);
  Drawing.Previous = SelectObject(Drawing.Memory, Drawing.Bitmap);
  HBRUSH Brush = CreateSolidBrush(Background);
  RECT All = {0, 0, Size, Size};
  FillRect(Drawing.Memory, &All, Brush);
  DeleteObject(Brush);
  DrawIconEx(Drawing.Memory, 0, 0, Icon, Size, Size, 0, nullptr, DI_NORMAL);
  return Drawing;
}

void DeleteDrawing(const TDrawing& Drawing) {
  SelectObject(Drawing.Memory, Drawing.Previous);
  DeleteObject(Drawing.Bitmap);
  DeleteDC(Drawing.Memory);
}

// Whether the screen at Left, Top shows Icon: every pixel that the icon covers (the same over black and
// over white) matches.
bool ScreenShows(HDC Screen, int Left, int Top, HICON Icon, int Size) {
  const TDrawing OverBlack = DrawIconOver(Screen, Icon, Size, RGB(0, 0, 0));
  const TDrawing OverWhite = DrawIconOver(Screen, Icon, Size, RGB(255, 255, 255));
  int Covered = 0, Matching = 0;
  for (int Y = 0; Y < Size; ++Y)
    for (int X = 0; X < Size; ++X) {
      const COLORREF Pixel = GetPixel(OverBlack.Memory, X, Y);
      // Where the icon is transparent, the two drawings show black and white; where it is partly
      // transparent they differ as well. Such pixels depend on what lies behind the icon and say
      // nothing about it.
      if (Pixel != GetPixel(OverWhite.Memory, X, Y)) continue;
      ++Covered;
      Matching += GetPixel(Screen, Left + X, Top + Y) == Pixel;
    }
  DeleteDrawing(OverBlack);
  DeleteDrawing(OverWhite);
  // Without the first test an icon that covers no pixel would match anywhere, as 0 == 0.
  return Covered > 0 && Matching == Covered;
}

std::string IconOf(HWND Static) {
  // Serves only to tell whether the control has an icon. No control, no answer in time and a zero
  // handle all come out as "none".
  DWORD_PTR Shown = 0;
  if (Static == nullptr ||
      !SendMessageTimeoutA(Static, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, CrossProcessTimeoutMs, &Shown) || Shown == 0)
    return "none";
  RECT Place;
  GetWindowRect(Static, &Place);
  HDC Screen = GetDC(nullptr);
  // Stays when no candidate matches, and appears in the failure text.
  std::string Name = "an icon that is none of the system's";
  for (const auto& Candidate : SystemIcons)
    if (ScreenShows(Screen, Place.left, Place.top, LoadIconA(nullptr, Candidate.Id), GetSystemMetrics(SM_CXICON))) {
      Name = Candidate.Name;
      break;
    }
  ReleaseDC(nullptr, Screen);
  return Name;
}

std::string ButtonList(const std::vector<int>& Ids) {
  std::string List;
  for (int Id : Ids) List += (List.empty() ? "" : " ") + ControlIdName(Id);
  return List.empty() ? "none" : List;
}

bool ParseStyle(const std::string& Word, DWORD& Value, std::string& Failure) {
  char* End = nullptr;
  // Base 0 takes "0x10" as 16, "16" as 16 and "010" as octal 8.
  Value = std::strtoul(Word.c_str(), &End, 0);
  // The whole word has to be a number. An empty word is tested separately, because strtoul would
  // leave End at its terminator as if all had been read.
  if (!Word.empty() && *End == '\0') return true;
  Failure = "\"" + Word + "\" is not a style";
  return false;
}

std::string Hex(DWORD Value) {
  char Text[16];
  wsprintfA(Text, "0x%08lX", Value);
  return Text;
}

}  // namespace

bool CheckBoxStyle(HWND Box, const std::string& Owner, const std::string& Icon,
                   const std::vector<std::string>& Buttons, std::string& Failure) {
  std::vector<int> Wanted;
  for (const std::string& Word : Buttons) {
    int Id;
    if (!ParseControlId(Word, Id)) {
      Failure = "\"" + Word + "\" is not a control id";
      return false;
    }
    Wanted.push_back(Id);
  }
  HWND OwnerWindow = GetWindow(Box, GW_OWNER);
  // True on a mismatch: for "none" when there is an owner, and otherwise when there is no owner or
  // its caption does not fit the pattern.
  if (Owner == "none" ? OwnerWindow != nullptr : OwnerWindow == nullptr || !TextMatches(Owner, CaptionText(OwnerWindow))) {
    Failure = OwnerWindow ? "the box is owned by the window captioned " + Quoted(CaptionText(OwnerWindow))
                          : "the box has no owner";
    return false;
  }
  TChildSearch Children = {Box, nullptr, {}};
  EnumChildWindows(Box, SortChild, reinterpret_cast<LPARAM>(&Children));
  const std::string Shown = IconOf(Children.Icon);
  if (Shown != Icon) {
    Failure = "the box shows " + (Shown == "none" ? std::string("no icon") : "the icon " + Shown);
    return false;
  }
  // Order and number both count: buttons 1 2 do not match a step that lists 2 1.
  if (Children.Buttons != Wanted) {
    Failure = "the box's buttons are " + ButtonList(Children.Buttons);
    return false;
  }
  return true;
}

bool CheckWindowStyle(DWORD ProcessId, const std::string& Caption, const std::string& Class,
                      const std::string& Style, const std::string& ExStyle, std::string& Failure) {
  DWORD WantedStyle, WantedExStyle;
  if (!ParseStyle(Style, WantedStyle, Failure) || !ParseStyle(ExStyle, WantedExStyle, Failure)) return false;
  HWND Window = FindAnyProgramWindow(ProcessId, Caption);
  if (Window == nullptr) {
    Failure = "the program has no window captioned " + Quoted(Caption);
    return false;
  }
  // Taken out of both sides, so a scenario may write the style with or without these bits:
  // 0x14C80000 and 0x10C80000 mean the same here. The extended style is compared in full.
  const DWORD SystemBits = WS_CLIPSIBLINGS | WS_DISABLED;
  const DWORD Seen = static_cast<DWORD>(GetWindowLongA(Window, GWL_STYLE)) & ~SystemBits;
  const DWORD SeenEx = static_cast<DWORD>(GetWindowLongA(Window, GWL_EXSTYLE));
  const std::string SeenClass = ClassName(Window);
  if (SeenClass != Class || Seen != (WantedStyle & ~SystemBits) || SeenEx != WantedExStyle) {
    Failure = "the window is of class " + Quoted(SeenClass) + ", style " + Hex(Seen) + " (without WS_CLIPSIBLINGS and "
              "WS_DISABLED), extended style " + Hex(SeenEx);
    return false;
  }
  return true;
}
