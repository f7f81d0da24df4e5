// Smoke test of the Wine test bed: windows are drawn and can be read back, every named desktop has its
// screen size, and the faces the screens ask for are real fonts rather than the font mapper's fallback.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "desktop_child.h"

namespace {

const COLORREF PaintColour = RGB(200, 40, 90);
const char TestClass[] = "TestBedWindow";
bool Painted = false;

LRESULT CALLBACK TestWndProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      HDC DC = BeginPaint(Window, &Paint);
      HBRUSH Brush = CreateSolidBrush(PaintColour);
      RECT Client;
      GetClientRect(Window, &Client);
      FillRect(DC, &Client, Brush);
      DeleteObject(Brush);
      EndPaint(Window, &Paint);
      Painted = true;
      return 0;
    }
  }
  return DefWindowProcA(Window, Msg, WParam, LParam);
}

// A painted popup at (X, Y); the caller destroys it.
HWND ShowPaintedWindow(int X, int Y, int Width, int Height) {
  WNDCLASSA Class = {};
  Class.lpfnWndProc = TestWndProc;
  Class.hInstance = GetModuleHandleA(nullptr);
  Class.lpszClassName = TestClass;
  RegisterClassA(&Class);
  Painted = false;
  HWND Window = CreateWindowExA(WS_EX_TOPMOST, TestClass, "Test bed", WS_POPUP | WS_VISIBLE, X, Y, Width, Height,
                                nullptr, nullptr, Class.hInstance, nullptr);
  PumpMessagesUntil(Painted, 2000);
  return Window;
}

COLORREF ScreenPixel(int X, int Y) {
  HDC Screen = GetDC(nullptr);
  COLORREF Colour = GetPixel(Screen, X, Y);
  ReleaseDC(nullptr, Screen);
  return Colour;
}

void ExpectPaintedWindowReadsBack(int ScreenWidth, int ScreenHeight) {
  // Bottom right corner: a window there is on screen only if the screen really is that large.
  const int Width = 60, Height = 40;
  HWND Window = ShowPaintedWindow(ScreenWidth - Width, ScreenHeight - Height, Width, Height);
  ASSERT_NE(nullptr, Window);
  EXPECT_TRUE(Painted);
  HDC DC = GetDC(Window);
  EXPECT_EQ(PaintColour, GetPixel(DC, Width / 2, Height / 2));
  ReleaseDC(Window, DC);
  // Screenshots read the screen, not the window: that path must see the window too.
  EXPECT_EQ(PaintColour, ScreenPixel(ScreenWidth - Width / 2, ScreenHeight - Height / 2));
  DestroyWindow(Window);
}

}  // namespace

TEST(TestBed, DefaultDesktopHasTheSessionSize) {
  int Width = 1024, Height = 768;
  if (const char* Size = std::getenv("GLX_SCREEN_SIZE")) std::sscanf(Size, "%dx%d", &Width, &Height);
  EXPECT_EQ(Width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(Height, GetSystemMetrics(SM_CYSCREEN));
  ExpectPaintedWindowReadsBack(Width, Height);
}

class NamedDesktop : public testing::TestWithParam<TDesktopSize> {};

TEST_P(NamedDesktop, HasItsSizeAndShowsWindows) {
  RUN_ON_DESKTOP(GetParam().Name);
  EXPECT_STREQ(GetParam().Name, TestDesktop());
  EXPECT_EQ(GetParam().Width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(GetParam().Height, GetSystemMetrics(SM_CYSCREEN));
  ExpectPaintedWindowReadsBack(GetParam().Width, GetParam().Height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NamedDesktop,
                         testing::Values(*FindDesktopSize("Size640"), *FindDesktopSize("Size800"),
                                         *FindDesktopSize("Size1024")),
                         [](const testing::TestParamInfo<TDesktopSize>& Info) { return std::string(Info.param.Name); });

namespace {

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM Count) {
  ++*reinterpret_cast<int*>(Count);
  return 1;
}

// Number of installed fonts (or font replacements) with exactly this face name.
int FacesNamed(const char* Face) {
  LOGFONTA Font = {};
  Font.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(Font.lfFaceName, Face, LF_FACESIZE);
  int Count = 0;
  HDC Screen = GetDC(nullptr);
  EnumFontFamiliesExA(Screen, &Font, CountFace, reinterpret_cast<LPARAM>(&Count), 0);
  ReleaseDC(nullptr, Screen);
  return Count;
}

}  // namespace

TEST(TestBed, ScreenFacesAreRealFonts) {
  for (const char* Face : {"Times New Roman", "Arial", "MS Sans Serif", "Small", "Marlett", "Tahoma"})
    EXPECT_GT(FacesNamed(Face), 0) << Face;
  // The check itself must be able to fail.
  EXPECT_EQ(0, FacesNamed("No Such Face Anywhere"));
}
