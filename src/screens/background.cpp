// The full-screen background window: its procedure and the painter of the gradient, the shadowed title,
// the logo and the notice. The painter repaints everything from the configuration on every WM_PAINT.
#include "screens/background.h"
#include "runtime/fatal_error.h"
#include "runtime/setup_state.h"
#include "screens/background_colors.h"
#include "screens/product_screens.h"

static const int TitleHeight = 44;
static const int NoticeHeight = 12;
static const int HeavyWeight = 900;
static const char TitleFace[] = "Times New Roman";
static const char NoticeFace[] = "Small";
static const POINT ShadowAt = {24, 28};
static const POINT TitleAt = {22, 25};
static const int LogoBottomGap = 72;       // the logo's top lies this far above the screen's bottom
static const int NoticeFromRight = 250;
static const int NoticeFromBottom = 20;

static HFONT CreatePlainFont(int Height, BOOL Italic, const char* Face) {
  return CreateFontA(Height, 0, 0, 0, HeavyWeight, Italic, FALSE, FALSE, ProductCharSet(), 0, 0, 0, 0, Face);
}

static void FillRow(HDC DC, int Top, int Bottom, int Width, uint32_t Color) {
  RECT Row = {0, Top, Width, Bottom};
  HBRUSH Brush = CreateSolidBrush(Color);
  FillRect(DC, &Row, Brush);
  DeleteObject(Brush);
}

static void PaintGradient(HDC DC, int Width, int Height) {
  if (GradientSteps(SetupConfig.GradientFrom, SetupConfig.GradientTo) == 0) {
    FillRow(DC, 0, Height, Width, SetupConfig.GradientFrom & 0x00FFFFFF);
    return;
  }
  TGradient Gradient = GradientStart(SetupConfig.GradientFrom, SetupConfig.GradientTo, Height);
  for (int Y = 0; Y < Height; ++Y) {
    FillRow(DC, Y, Y + 1, Width, GradientColor(Gradient));
    GradientNextRow(Gradient);
  }
}

static void PaintTitle(HDC DC) {
  const std::string_view Title = SetupConfig.BannerTitle;
  HFONT Font = CreatePlainFont(TitleHeight, TRUE, TitleFace);
  HGDIOBJ OldFont = SelectObject(DC, Font);
  SetTextColor(DC, ShadowColor(SetupConfig.TitleColor));
  TextOutA(DC, ShadowAt.x, ShadowAt.y, Title.data(), static_cast<int>(Title.size()));
  SetTextColor(DC, SetupConfig.TitleColor);
  TextOutA(DC, TitleAt.x, TitleAt.y, Title.data(), static_cast<int>(Title.size()));
  SelectObject(DC, OldFont);
  DeleteObject(Font);
}

static void PaintLogo(HDC DC, int Width, int Height) {
  HDC Memory = CreateCompatibleDC(DC);
  HGDIOBJ OldBitmap = SelectObject(Memory, SetupState.LogoBitmap);
  BitBlt(DC, Width / 2 - LogoWidth / 2, Height - LogoBottomGap, LogoWidth, LogoHeight, Memory, 0, 0, SRCCOPY);
  SelectObject(Memory, OldBitmap);   // the logo outlives the paint; only the memory context goes
  DeleteDC(Memory);
}

// Drawn in the title's colour, which is still the text colour; it may lie over the logo on small screens.
static void PaintNotice(HDC DC, int Width, int Height) {
  const std::string_view Notice = SetupConfig.CopyrightLine;
  HFONT Font = CreatePlainFont(NoticeHeight, FALSE, NoticeFace);
  HGDIOBJ OldFont = SelectObject(DC, Font);
  TextOutA(DC, Width - NoticeFromRight, Height - NoticeFromBottom, Notice.data(), static_cast<int>(Notice.size()));
  SelectObject(DC, OldFont);
  DeleteObject(Font);
}

// Paints through the whole window's context, not a paint cycle: every call draws the complete surface.
void PaintBackground() {
  int Width = SetupState.ScreenWidth;
  int Height = SetupState.ScreenHeight;
  HDC DC = GetDC(SetupState.BackgroundWnd);
  PaintGradient(DC, Width, Height);
  SetBkMode(DC, TRANSPARENT);
  PaintTitle(DC);
  PaintLogo(DC, Width, Height);
  PaintNotice(DC, Width, Height);
  ReleaseDC(SetupState.BackgroundWnd, DC);
}

static LRESULT BackgroundMessage(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_DESTROY:
    case WM_CLOSE:
      PostMessageA(Window, WM_QUIT, 0, 0);
      return DefWindowProcA(Window, Msg, wParam, lParam);
    case WM_PAINT:
      PaintBackground();
      return DefWindowProcA(Window, Msg, wParam, lParam);   // validates the update region
  }
  return DefWindowProcA(Window, Msg, wParam, lParam);
}

LRESULT CALLBACK BackgroundWndProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return GuardedCall([&] { return BackgroundMessage(Window, Msg, wParam, lParam); });
}
