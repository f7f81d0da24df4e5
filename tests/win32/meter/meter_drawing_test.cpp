// The meter drawn into a real progress dialog (the progress template built in memory) and read back
// from the screen: the red part, the white part and the text, and the last percentage kept between stages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "lzh/lzh_decoder.h"
#include "progress_template.h"
#include "resources/resource_ids.h"
#include "runtime/setup_state.h"
#include "screens/progress_meter.h"

namespace {

const COLORREF Red = RGB(255, 0, 0);
const COLORREF White = RGB(255, 255, 255);

INT_PTR CALLBACK PlainDialogProc(HWND, UINT Msg, WPARAM, LPARAM) { return Msg == WM_INITDIALOG; }

void Drain() {
  MSG Message;
  while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
}

// One progress dialog with the meter set up on it, painted by the dialog itself before the meter draws.
class MeterStage {
 public:
  MeterStage() {
    static const TProgressTemplate Template;
    SetupState.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    SetupState.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    Dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), Template.Get(), nullptr, PlainDialogProc, 0);
    MeterSetUp(Dialog);
    UpdateWindow(Dialog);
    Drain();
  }
  ~MeterStage() {
    MeterTearDown(Dialog);
    DestroyWindow(Dialog);
    Drain();
  }
  HWND Dialog;
};

// Counts the pixels of the box [X0, X1) x [Y0, Y1) that differ from Colour.
int Stray(HDC DC, int X0, int Y0, int X1, int Y1, COLORREF Colour) {
  int Count = 0;
  for (int Y = Y0; Y < Y1; ++Y)
    for (int X = X0; X < X1; ++X) Count += GetPixel(DC, X, Y) != Colour;
  return Count;
}

// The text area as it should look: Text in the meter's font, black, at the meter's text position, over
// white, drawn into a bitmap like the screen's; compared pixel for pixel with the meter's DC.
int TextMismatch(const std::string& Text, int X0, int Y0, int X1, int Y1) {
  HDC Memory = CreateCompatibleDC(Meter.DC);
  HBITMAP Bitmap = CreateCompatibleBitmap(Meter.DC, X1, Y1);
  HGDIOBJ OldBitmap = SelectObject(Memory, Bitmap);
  HGDIOBJ OldFont = SelectObject(Memory, Meter.Font);
  RECT All{0, 0, X1, Y1};
  FillRect(Memory, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(Memory, TRANSPARENT);
  SetTextColor(Memory, RGB(0, 0, 0));
  TextOutA(Memory, Meter.TextX, Meter.TextY, Text.c_str(), static_cast<int>(Text.size()));
  int Count = 0;
  for (int Y = Y0; Y < Y1; ++Y)
    for (int X = X0; X < X1; ++X) Count += GetPixel(Memory, X, Y) != GetPixel(Meter.DC, X, Y);
  SelectObject(Memory, OldFont);
  SelectObject(Memory, OldBitmap);
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  return Count;
}

TEST(MeterSetUp, CentresTheDialogAndSetsRunFlag) {
  RunFlag = 0;
  MeterStage Stage;
  RECT R;
  GetWindowRect(Stage.Dialog, &R);
  EXPECT_EQ(R.left, SetupState.ScreenWidth / 2 - (R.right - R.left) / 2);
  EXPECT_EQ(R.top, SetupState.ScreenHeight / 2 - (R.bottom - R.top) / 2);
  EXPECT_EQ(RunFlag, 1);
  // The bar lies inside the frame's area of the client.
  RECT Frame;
  GetWindowRect(GetDlgItem(Stage.Dialog, IDC_METER_FRAME), &Frame);
  MapWindowPoints(nullptr, Stage.Dialog, reinterpret_cast<POINT*>(&Frame), 2);
  EXPECT_GE(Meter.Left, Frame.left);
  EXPECT_LT(Meter.Right, Frame.right);
  EXPECT_GE(Meter.Top, Frame.top - 1);
  EXPECT_LT(Meter.Bottom, Frame.bottom);
  EXPECT_EQ(Meter.Width, Meter.Right - Meter.Left + 1);
}

struct TDrawCase {
  const char* Name;
  int32_t Done, Total;
  const char* Text;
};

// Below a quarter the text sits wholly in the white part; 0 % and 100 % are the two ends.
const TDrawCase DrawCases[] = {{"Nothing", 0, 1330000, "0%"},
                               {"Seven", 7, 100, "7%"},
                               {"Quarter", 1, 4, "25%"},
                               {"All", 1330000, 1330000, "100%"}};

std::string DrawCaseName(const ::testing::TestParamInfo<TDrawCase>& Info) { return Info.param.Name; }

class MeterDrawing : public ::testing::TestWithParam<TDrawCase> {};

TEST_P(MeterDrawing, RedUpToTheSplitWhiteAfterItTextAtTheFixedPlace) {
  const TDrawCase& C = GetParam();
  MeterStage Stage;
  MeterUpdate(C.Done, C.Total, DrawAlways);
  const int SplitX = MeterSplitX(C.Done, C.Total, Meter.Left, Meter.Width);
  const int TextEnd = Meter.TextX + 44;   // "100%" in Arial 16 is narrower than this
  const bool Full = C.Done == C.Total;
  // Away from the text the two parts are solid.
  EXPECT_EQ(Stray(Meter.DC, Meter.Left, Meter.Top, std::min(SplitX, Meter.TextX), Meter.Bottom, Red), 0);
  if (!Full) {
    EXPECT_EQ(Stray(Meter.DC, std::max(SplitX, TextEnd), Meter.Top, Meter.Right, Meter.Bottom, White), 0);
    EXPECT_EQ(Stray(Meter.DC, SplitX, Meter.Top, Meter.TextX, Meter.Bottom, White), 0);
    // Over white the text matches the same text drawn at the meter's fixed position.
    EXPECT_EQ(TextMismatch(C.Text, Meter.TextX - 4, Meter.Top, TextEnd, Meter.Bottom), 0);
    EXPECT_GT(Stray(Meter.DC, Meter.TextX, Meter.Top, TextEnd, Meter.Bottom, White), 0);
  } else {
    EXPECT_EQ(Stray(Meter.DC, TextEnd, Meter.Top, Meter.Right, Meter.Bottom, Red), 0);
    EXPECT_GT(Stray(Meter.DC, Meter.TextX, Meter.Top, TextEnd, Meter.Bottom, Red), 0);
  }
  EXPECT_EQ(Meter.Percent, Meter.LastPercent);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeterDrawing, ::testing::ValuesIn(DrawCases), DrawCaseName);

TEST(MeterStages, LastPercentCarriesIntoTheNextStage) {
  {
    MeterStage Gathering;
    MeterUpdate(57, 100, DrawAlways);
  }
  EXPECT_EQ(Meter.LastPercent, 57);
  MeterStage Unpacking;
  const COLORREF Face = GetPixel(Meter.DC, Meter.Left + 1, Meter.Top + 1);
  ASSERT_NE(Face, Red);
  // The same percentage in the next stage draws nothing, the bar still shows the dialog's own face.
  MeterUpdate(57, 100, DrawOnChange);
  EXPECT_EQ(GetPixel(Meter.DC, Meter.Left + 1, Meter.Top + 1), Face);
  MeterUpdate(58, 100, DrawOnChange);
  EXPECT_EQ(GetPixel(Meter.DC, Meter.Left + 1, Meter.Top + 1), Red);
  EXPECT_EQ(Meter.LastPercent, 58);
}

TEST(MeterStages, ModeUpTo100StopsDrawingPastTheEnd) {
  MeterStage Stage;
  MeterUpdate(100, 100, DrawOnChangeUpTo100);
  const COLORREF PastRight = GetPixel(Meter.DC, Meter.Right + 2, Meter.Top + 1);
  MeterUpdate(120, 100, DrawOnChangeUpTo100);
  EXPECT_EQ(Meter.LastPercent, 100);
  EXPECT_EQ(GetPixel(Meter.DC, Meter.Right + 2, Meter.Top + 1), PastRight);
  // Drawn anyway, the bar reaches past the frame's right edge.
  MeterUpdate(120, 100, DrawAlways);
  EXPECT_EQ(Meter.LastPercent, 120);
  EXPECT_NE(GetPixel(Meter.DC, Meter.Right + 2, Meter.Top + 1), PastRight);
}

TEST(MeterTearDown, DeletesTheObjectsItMade) {
  HGDIOBJ Made[5];
  {
    MeterStage Stage;
    const HGDIOBJ Objects[5] = {Meter.RedPen, Meter.WhitePen, Meter.RedBrush, Meter.WhiteBrush, Meter.Font};
    std::copy(Objects, Objects + 5, Made);
    for (HGDIOBJ Object : Made) EXPECT_NE(GetObjectType(Object), 0u);
  }
  for (HGDIOBJ Object : Made) EXPECT_EQ(GetObjectType(Object), 0u);
}

}  // namespace
