// The background painted into a real window and read back from it: the gradient row by row at two screen
// sizes, the title with its shadow, the logo's place and pixels, the notice.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>
#include "builders.h"
#include "format/product_block.h"   // the logo's size
#include "pixel_section.h"
#include "runtime/setup_state.h"
#include "screens/background.h"
#include "screens/background_colors.h"

namespace {

const COLORREF Yellow = RGB(255, 255, 0);
const COLORREF Black = RGB(0, 0, 0);
const COLORREF White = RGB(255, 255, 255);

// Pixels of a DC's area, copied once (reading pixel by pixel is slow on Wine).
struct TCapture {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;   // 0x00RRGGBB, top-down
  COLORREF At(int X, int Y) const {
    uint32_t P = Pixels[static_cast<size_t>(Y) * Width + X];
    return RGB(P >> 16 & 0xFF, P >> 8 & 0xFF, P & 0xFF);
  }
};

TCapture Capture(HDC Source, int X, int Y, int Width, int Height) {
  TCapture Result;
  Result.Width = Width;
  Result.Height = Height;
  HDC Memory = CreateCompatibleDC(Source);
  uint32_t* First = nullptr;
  HBITMAP Section = CreatePixelSection(Memory, Width, Height, First);
  HGDIOBJ Old = SelectObject(Memory, Section);
  BitBlt(Memory, 0, 0, Width, Height, Source, X, Y, SRCCOPY);
  GdiFlush();
  Result.Pixels.assign(First, First + static_cast<size_t>(Width) * Height);
  SelectObject(Memory, Old);
  DeleteObject(Section);
  DeleteDC(Memory);
  return Result;
}

// A background window of the given size, painted through its own WM_PAINT, and its pixels.
class BackgroundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSA Class = {};
    Class.style = CS_PARENTDC;
    Class.lpfnWndProc = BackgroundWndProc;
    Class.hInstance = GetModuleHandleA(nullptr);
    Class.lpszClassName = "QVSetUp";
    RegisterClassA(&Class);
    SetupState.LogoBitmap = LoadBitmapA(GetModuleHandleA(nullptr), "logo");
  }
  void TearDown() override {
    if (Window) DestroyWindow(Window);
    Drain();
    SetupConfig.TitleColor = Yellow;
    SetupConfig.BannerTitle = "Glimmerix Installation";
  }

  TCapture Paint(int Width, int Height) {
    SetupState.ScreenWidth = Width;
    SetupState.ScreenHeight = Height;
    Window = CreateWindowExA(0, "QVSetUp", "Installation", WS_POPUP | WS_VISIBLE, 0, 0, Width, Height, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    SetupState.BackgroundWnd = Window;
    SetWindowPos(Window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Drain();
    HDC DC = GetDC(Window);
    TCapture Shot = Capture(DC, 0, 0, Width, Height);
    ReleaseDC(Window, DC);
    return Shot;
  }

  static void Drain() {
    MSG Message;
    while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&Message);
  }

  HWND Window = nullptr;
};

// The bounding box of one exact colour within an area.
RECT BoxOf(const TCapture& Shot, COLORREF Color, const RECT& Area) {
  RECT Box = {INT_MAX, INT_MAX, -1, -1};
  for (int Y = Area.top; Y < Area.bottom; ++Y)
    for (int X = Area.left; X < Area.right; ++X)
      if (Shot.At(X, Y) == Color) {
        Box.left = std::min<LONG>(Box.left, X);
        Box.top = std::min<LONG>(Box.top, Y);
        Box.right = std::max<LONG>(Box.right, X);
        Box.bottom = std::max<LONG>(Box.bottom, Y);
      }
  return Box;
}

struct TScreenCase {
  int Width, Height;
};

class BackgroundSizeTest : public BackgroundTest, public testing::WithParamInterface<TScreenCase> {};

// The right-most column lies clear of title, logo and notice: there every row shows the gradient alone.
TEST_P(BackgroundSizeTest, EveryRowHasItsGradientColour) {
  const TScreenCase& Screen = GetParam();
  TCapture Shot = Paint(Screen.Width, Screen.Height);
  std::vector<uint32_t> Rows = GradientRows(SetupConfig.GradientFrom, SetupConfig.GradientTo, Screen.Height);
  for (int Y = 0; Y < Screen.Height; ++Y) {
    ASSERT_EQ(Shot.At(Screen.Width - 1, Y), Rows[Y]) << "row " << Y;
    ASSERT_EQ(Shot.At(0, Y), Rows[Y]) << "row " << Y << ", left edge";
  }
}

// The logo sits centred (div truncating) with its top 72 rows above the bottom, pixel for pixel where
// the notice, drawn later from (width - 250, height - 20), does not lie over it.
TEST_P(BackgroundSizeTest, LogoIsCopiedCentredAboveTheBottom) {
  const TScreenCase& Screen = GetParam();
  TCapture Shot = Paint(Screen.Width, Screen.Height);
  HDC Screenless = CreateCompatibleDC(nullptr);
  HGDIOBJ Old = SelectObject(Screenless, SetupState.LogoBitmap);
  TCapture Logo = Capture(Screenless, 0, 0, LogoWidth, LogoHeight);
  SelectObject(Screenless, Old);
  DeleteDC(Screenless);
  int Left = Screen.Width / 2 - LogoWidth / 2, Top = Screen.Height - 72;
  for (int Y = 0; Y < LogoHeight; ++Y)
    for (int X = 0; X < LogoWidth; ++X) {
      if (Left + X >= Screen.Width - 250 && Top + Y >= Screen.Height - 20) continue;
      ASSERT_EQ(Shot.At(Left + X, Top + Y), Logo.At(X, Y)) << "logo pixel " << X << "," << Y;
    }
  EXPECT_NE(Shot.At(Left - 1, Top), Logo.At(0, 0));   // nothing of it left of its place
}

const TScreenCase ScreenCases[] = {{1023, 768}, {640, 480}};

INSTANTIATE_TEST_SUITE_P(Sizes, BackgroundSizeTest, testing::ValuesIn(ScreenCases),
                         [](const testing::TestParamInfo<TScreenCase>& Info) {
                           return std::to_string(Info.param.Width) + "x" + std::to_string(Info.param.Height);
                         });

TEST_F(BackgroundTest, LogoStartsAt409OnA1023WideScreen) {
  TCapture Shot = Paint(1023, 768);
  COLORREF Frame = Shot.At(409, 768 - 72);   // the logo's top-left pixel: its white frame
  EXPECT_EQ(Frame, White);
  EXPECT_NE(Shot.At(408, 768 - 72), White);
}

struct TTitleCase {
  const char* Name;
  COLORREF Title;
  COLORREF Shadow;
};

class TitleTest : public BackgroundTest, public testing::WithParamInterface<TTitleCase> {};

// The shadow shows 2 pixels right of and 3 below the title: compare the far edges of the two colours.
TEST_P(TitleTest, TitleIsDrawnOverItsShadow) {
  SetupConfig.TitleColor = GetParam().Title;
  TCapture Shot = Paint(800, 600);
  RECT Area = {0, 0, 600, 120};
  RECT Title = BoxOf(Shot, GetParam().Title, Area);
  RECT Shadow = BoxOf(Shot, GetParam().Shadow, Area);
  ASSERT_GE(Title.right, 0) << "no title pixel";
  ASSERT_GE(Shadow.right, 0) << "no shadow pixel";
  EXPECT_NEAR(Title.left, 22, 6);
  EXPECT_NEAR(Title.top, 25, 12);
  EXPECT_EQ(Shadow.right - Title.right, 2);
  EXPECT_EQ(Shadow.bottom - Title.bottom, 3);
}

const TTitleCase TitleCases[] = {
    {"YellowOverBlack", Yellow, Black},
    {"RedOverWhite", RGB(255, 0, 0), White},
};

INSTANTIATE_TEST_SUITE_P(Colours, TitleTest, testing::ValuesIn(TitleCases),
                         [](const testing::TestParamInfo<TTitleCase>& Info) { return std::string(Info.param.Name); });

TEST_F(BackgroundTest, NoticeIsDrawnInTheTitleColourAtTheBottomRight) {
  TCapture Shot = Paint(1023, 768);
  RECT Notice = BoxOf(Shot, Yellow, RECT{1023 - 250, 768 - 20, 1023, 768});
  ASSERT_GE(Notice.right, 0) << "no notice pixel";
  EXPECT_LE(Notice.left, 1023 - 250 + 4);
  // Nothing yellow between the title and the logo.
  EXPECT_EQ(BoxOf(Shot, Yellow, RECT{0, 120, 1023, 768 - 72}).right, -1);
}

TEST_F(BackgroundTest, AnEmptyTitleDrawsNothing) {
  SetupConfig.BannerTitle = "";
  TCapture Shot = Paint(800, 600);
  std::vector<uint32_t> Rows = GradientRows(SetupConfig.GradientFrom, SetupConfig.GradientTo, 600);
  for (int Y = 0; Y < 120; ++Y)
    for (int X = 0; X < 600; ++X) ASSERT_EQ(Shot.At(X, Y), Rows[Y]) << X << "," << Y;
}

}  // namespace

namespace {

// The logo as the resource carries it: a 4-bit bottom-up DIB with 16 colours, 6,968 bytes.
TEST(ResourceTest, LogoIsA4BitDibOf204By66) {
  HRSRC Found = FindResourceA(nullptr, "logo", RT_BITMAP);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(SizeofResource(nullptr, Found), 6968u);
  const BITMAPINFOHEADER* Header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, Found)));
  EXPECT_EQ(Header->biSize, 40u);
  EXPECT_EQ(Header->biWidth, LogoWidth);
  EXPECT_EQ(Header->biHeight, LogoHeight);   // positive: rows bottom-up
  EXPECT_EQ(Header->biPlanes, 1);
  EXPECT_EQ(Header->biBitCount, 4);
  EXPECT_EQ(Header->biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_EQ(Header->biSizeImage, 104u * LogoHeight);
}

#pragma pack(push, 2)
struct TIconGroupEntry {
  BYTE Width, Height, ColorCount, Reserved;
  WORD Planes, BitCount;
  DWORD BytesInRes;
  WORD Id;
};
#pragma pack(pop)

TEST(ResourceTest, MainIconIsOne32By32ImageIn16ColoursForLanguage1033) {
  HRSRC Found = FindResourceExA(nullptr, RT_GROUP_ICON, "MAINICON", 1033);
  ASSERT_NE(Found, nullptr);
  const WORD* Group = static_cast<const WORD*>(LockResource(LoadResource(nullptr, Found)));
  ASSERT_EQ(Group[2], 1);   // one image
  const TIconGroupEntry* Entry = reinterpret_cast<const TIconGroupEntry*>(Group + 3);
  EXPECT_EQ(Entry->Width, 32);
  EXPECT_EQ(Entry->Height, 32);
  EXPECT_EQ(Entry->ColorCount, 16);
}

}  // namespace
