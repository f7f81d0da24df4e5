// The product block on the screens, in-process with the program's own templates: each dialog's text that
// names the product and the licence in the viewer come from the block when it has them and from the
// templates otherwise; the logo drawn from the block's bytes shows its pixels the right way up.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "bmp_bytes.h"
#include "dialog_driver.h"
#include "dialog_texts.h"
#include "product/applied_product.h"
#include "resources/resource_ids.h"
#include "runtime/setup_state.h"
#include "screens/license_text.h"
#include "screens/product_screens.h"
#include "screens/progress_stage.h"
#include "screens/setup_dialogs.h"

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

// Every word of a dialog, its caption, buttons and fixed texts, and the caption of the exit question it
// asks: with a block that sets them all, each is the block's; without, each is the compiled-in one.
struct TControlText {
  int Control;
  TProductFieldNumber Field;
  const char* Compiled;
};

struct TDialogWords {
  const char* Template;
  DLGPROC Proc;
  TProductFieldNumber Caption;
  const char* CompiledCaption;
  std::vector<TControlText> Controls;
  bool AsksOnCancel;
};

const TDialogWords DialogWords[] = {
    {"Main", MainDlgProc, FieldMainCaption, "Destination Directory",
     {{IDOK, FieldOkButton, "OK"}, {IDCANCEL, FieldCancelButton, "Cancel"}, {StaticId, FieldMainText, MAIN_TEXT}},
     true},
    {"License", LicenseDlgProc, FieldLicenseCaption, "License Agreement",
     {{IDOK, FieldAgreeButton, "I Agree"},
      {IDCANCEL, FieldExitButton, "Exit"},
      {IDC_LICENSE_HEAD, FieldLicenseHeading, "IMPORTANT: Please read the following License Agreement"},
      {IDC_LICENSE_NOTE, FieldLicenseNote, LICENSE_NOTE}},
     true},
    {"Group", GroupDlgProc, FieldGroupCaption, "Program Group",
     {{IDOK, FieldOkButton, "OK"}, {IDCANCEL, FieldCancelButton, "Cancel"}, {IDC_GROUP_TEXT, FieldGroupText, GROUP_TEXT}},
     false},
};

TEST_F(ProductScreens, EveryWordOfEachDialogComesFromTheBlockOrIsCompiledIn) {
  for (bool WithBlock : {false, true}) {
    for (const TDialogWords& Dialog : DialogWords) {
      AppliedProduct = TDecodedProduct{};
      const std::string OwnCaption = std::string("Tytu\xB3 ") + Dialog.Template;   // "Tytuł" in Windows-1250
      if (WithBlock) {
        Set(Dialog.Caption, OwnCaption);
        for (const TControlText& Control : Dialog.Controls) Set(Control.Field, "S\xB3owo " + std::to_string(Control.Field));
        Set(FieldExitCaption, "Zako\xF1" "czy\xE6 %1?");
      }
      const std::string Caption = WithBlock ? OwnCaption : Dialog.CompiledCaption;
      std::vector<std::string> Seen;
      std::vector<TStep> Steps = {Expect(Caption.c_str(), [&](HWND Window) {
                                    for (const TControlText& Control : Dialog.Controls)
                                      Seen.push_back(TextOf(GetDlgItem(Window, Control.Control)));
                                  }),
                                  Press(Caption.c_str(), IDCANCEL)};
      const std::string ExitCaption = WithBlock ? "Zako\xF1" "czy\xE6 Glimmerix?" : ExitTitle;
      if (Dialog.AsksOnCancel) Steps.push_back(Answer(ExitCaption.c_str(), ExitText, IDYES));
      EXPECT_EQ(RunDialog(Dialog.Template, Dialog.Proc, Steps), 0) << Dialog.Template << " " << WithBlock;
      ASSERT_EQ(Seen.size(), Dialog.Controls.size()) << Dialog.Template << " " << WithBlock;
      for (size_t I = 0; I < Seen.size(); ++I) {
        const TControlText& Control = Dialog.Controls[I];
        EXPECT_EQ(Seen[I], WithBlock ? "S\xB3owo " + std::to_string(Control.Field) : Control.Compiled)
            << Dialog.Template << " control " << Control.Control;
      }
    }
  }
}

// Up to the longest licence a block holds: an edit takes 32767 characters unless its limit is raised.
TEST_F(ProductScreens, TheViewerShowsTheBlocksLicence) {
  std::string Longest;
  while (Longest.size() + 64 <= ProductLicenseLimit) Longest += std::string(62, 'a' + Longest.size() / 64 % 26) + "\r\n";
  Longest += std::string(ProductLicenseLimit - Longest.size() - 4, 'z') + " END";
  const std::string Cases[] = {"", "LARKSPUR LICENCE\r\n\r\nUse it well.", std::string(32767, 'x') + "y", Longest};
  for (const std::string& License : Cases) {
    AppliedProduct = TDecodedProduct{};
    if (!License.empty()) Set(FieldLicense, License);
    std::string Seen;
    RunDialog("License", LicenseDlgProc, {
        Expect("License Agreement", [&](HWND Window) { Seen = TextOf(GetDlgItem(Window, 0)); }),
        Press("License Agreement", IDOK),
    });
    EXPECT_EQ(Seen.size(), License.empty() ? std::string(LicenseText).size() : License.size());
    EXPECT_TRUE(Seen == (License.empty() ? std::string(LicenseText) : License)) << License.size();
  }
  EXPECT_EQ(Longest.size(), ProductLicenseLimit);
}

// Both progress dialogs go through the one protocol; the stage names its template's field. The caption
// and the Cancel button are the same field in both.
std::string StageLine, StageCaption, StageCancel;
void ReadStageLine(HWND Dialog) {
  StageLine = TextOf(GetDlgItem(Dialog, StaticId));
  StageCaption = TextOf(Dialog);
  StageCancel = TextOf(GetDlgItem(Dialog, IDCANCEL));
}
INT_PTR CALLBACK StageProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, ReadStageLine, FieldProgressText);
}

TEST_F(ProductScreens, AProgressDialogTakesTheLineOfItsStage) {
  for (bool WithBlock : {false, true}) {
    AppliedProduct = TDecodedProduct{};
    if (WithBlock) {
      Set(FieldProgressText, "Uncompressing the Larkspur files:");
      Set(FieldProgressCaption, "Prosz\xEA czeka\xE6...");
      Set(FieldCancelButton, "Anuluj");
    }
    Set(FieldIProgressText, "the other stage's line");
    StageLine = StageCaption = StageCancel = "not seen";
    DialogBoxParamA(GetModuleHandleA(nullptr), "Progress", nullptr, StageProc, 0);
    EXPECT_EQ(StageLine, WithBlock ? "Uncompressing the Larkspur files:" : PROGRESS_TEXT);
    EXPECT_EQ(StageCaption, WithBlock ? "Prosz\xEA czeka\xE6..." : "Please Stand By...");
    EXPECT_EQ(StageCancel, WithBlock ? "Anuluj" : "Cancel");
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
