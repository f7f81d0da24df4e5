// The product block on the screens, in-process with the program's own templates: each dialog's text that
// names the product and the licence in the viewer come from the block when it has them and from the
// templates otherwise; the logo drawn from the block's bytes shows its pixels the right way up.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "bmp_bytes.h"
#include "dialog_driver.h"
#include "dialog_texts.h"
#include "resources/resource_ids.h"
#include "screens/license_text.h"
#include "screens/product_screens.h"
#include "screens/progress_stage.h"
#include "screens/setup_dialogs.h"
#include "setup/applied_product.h"
#include "setup/setup_state.h"

namespace {

const char ExitTitle[] = "Exit Glimmerix";
const char ExitText[] = "Do you really want to terminate the Setup program?";
const int StaticId = 0xFFFF;   // a template's -1 as the control's window has it

std::string TextOf(HWND Window) {
  std::string Text(static_cast<size_t>(GetWindowTextLengthA(Window)) + 1, '\0');
  GetWindowTextA(Window, &Text[0], static_cast<int>(Text.size()));
  Text.resize(Text.size() - 1);
  return Text;
}

// The values as the start-up keeps them: copies that last for the run, each ending in a zero.
std::string Kept[ProductFieldLimit];
void Set(TProductFieldNumber Field, const std::string& Bytes) {
  Kept[Field] = Bytes;
  AppliedProduct.Values[Field] = {true, 0, Kept[Field]};
}

class ProductScreens : public testing::Test {
 protected:
  void SetUp() override {
    SetupState.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    SetupState.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    AppliedProduct = TDecodedProduct{};
  }
  void TearDown() override { AppliedProduct = TDecodedProduct{}; }
};

struct TDialogText {
  const char* Template;
  DLGPROC Proc;
  const char* Caption;
  int Control;
  TProductFieldNumber Field;
  const char* Compiled;
  bool AsksOnCancel;
};

const TDialogText DialogTexts[] = {
    {"Main", MainDlgProc, "Destination Directory", StaticId, FieldMainText, MAIN_TEXT, true},
    {"License", LicenseDlgProc, "License Agreement", IDC_LICENSE_NOTE, FieldLicenseNote, LICENSE_NOTE, true},
    {"Group", GroupDlgProc, "Program Group", IDC_GROUP_TEXT, FieldGroupText, GROUP_TEXT, false},
};

TEST_F(ProductScreens, EachDialogTakesItsTextFromTheBlockOrElseFromItsTemplate) {
  for (bool WithBlock : {false, true}) {
    for (const TDialogText& Dialog : DialogTexts) {
      AppliedProduct = TDecodedProduct{};
      const std::string Own = std::string("Larkspur's words for ") + Dialog.Template;
      if (WithBlock) Set(Dialog.Field, Own);
      std::string Seen = "not seen";
      std::vector<TStep> Steps = {Expect(Dialog.Caption, [&](HWND Window) {
                                    Seen = TextOf(GetDlgItem(Window, Dialog.Control));
                                  }),
                                  Press(Dialog.Caption, IDCANCEL)};
      if (Dialog.AsksOnCancel) Steps.push_back(Answer(ExitTitle, ExitText, IDYES));
      EXPECT_EQ(RunDialog(Dialog.Template, Dialog.Proc, Steps), 0) << Dialog.Template;
      EXPECT_EQ(Seen, WithBlock ? Own : Dialog.Compiled) << Dialog.Template;
    }
  }
}

TEST_F(ProductScreens, TheViewerShowsTheBlocksLicence) {
  for (bool WithBlock : {false, true}) {
    AppliedProduct = TDecodedProduct{};
    if (WithBlock) Set(FieldLicense, "LARKSPUR LICENCE\r\n\r\nUse it well.");
    std::string Seen;
    RunDialog("License", LicenseDlgProc, {
        Expect("License Agreement", [&](HWND Window) { Seen = TextOf(GetDlgItem(Window, 0)); }),
        Press("License Agreement", IDOK),
    });
    EXPECT_EQ(Seen, WithBlock ? "LARKSPUR LICENCE\r\n\r\nUse it well." : LicenseText);
  }
}

// Both progress dialogs go through the one protocol; the stage names its template's field.
std::string StageLine;
void ReadStageLine(HWND Dialog) { StageLine = TextOf(GetDlgItem(Dialog, StaticId)); }
INT_PTR CALLBACK StageProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, ReadStageLine, FieldProgressText);
}

TEST_F(ProductScreens, AProgressDialogTakesTheLineOfItsStage) {
  for (bool WithBlock : {false, true}) {
    AppliedProduct = TDecodedProduct{};
    if (WithBlock) Set(FieldProgressText, "Uncompressing the Larkspur files:");
    Set(FieldIProgressText, "the other stage's line");
    StageLine = "not seen";
    DialogBoxParamA(GetModuleHandleA(nullptr), "Progress", nullptr, StageProc, 0);
    EXPECT_EQ(StageLine, WithBlock ? "Uncompressing the Larkspur files:" : PROGRESS_TEXT);
  }
}

TEST_F(ProductScreens, TheLogoIsMadeFromTheBlocksBitmapTheRightWayUp) {
  EXPECT_FALSE(HasProductLogo());
  // 8 bits per pixel, three colours; the rows are stored bottom-up, so the last row is the top one.
  std::string Dib = DibBytes(204, 66, 8, 40, 3, '\x02');
  Dib.replace(40, 12, std::string("\0\0\0\0\x00\x80\xFF\0\xFF\xA0\xC8\0", 12));   // black, orange, lilac
  Dib.replace(Dib.size() - 204, 204, std::string(204, '\x01'));
  ASSERT_EQ(LogoProblem(Dib), "");
  Set(FieldLogo, Dib);
  ASSERT_TRUE(HasProductLogo());

  HBITMAP Logo = ProductLogoBitmap();
  ASSERT_NE(Logo, nullptr);
  BITMAP Info{};
  GetObjectA(Logo, sizeof Info, &Info);
  EXPECT_EQ(Info.bmWidth, 204);
  EXPECT_EQ(Info.bmHeight, 66);
  HDC Memory = CreateCompatibleDC(nullptr);
  HGDIOBJ Old = SelectObject(Memory, Logo);
  EXPECT_EQ(GetPixel(Memory, 0, 0), RGB(255, 128, 0));
  EXPECT_EQ(GetPixel(Memory, 203, 0), RGB(255, 128, 0));
  EXPECT_EQ(GetPixel(Memory, 0, 1), RGB(200, 160, 255));
  EXPECT_EQ(GetPixel(Memory, 203, 65), RGB(200, 160, 255));
  SelectObject(Memory, Old);
  DeleteDC(Memory);
  DeleteObject(Logo);
}

}  // namespace
