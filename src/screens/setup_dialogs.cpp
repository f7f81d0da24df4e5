// The three input dialogs: the destination folder ("Main"), the licence ("License") and the program
// group name ("Group"). Each returns FALSE for every message so that the default dialog processing sees
// it too; the focus each sets at initialisation stays.
#include "screens/setup_dialogs.h"
#include "format/destination_form.h"
#include "resources/resource_ids.h"
#include "runtime/fatal_error.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/product_screens.h"

static const int FieldBufferSize = 255;   // at most 254 characters of a field are taken
static const int ViewerMargin = 10;       // pixels from the client's left and top
static const int ViewerSpareHeight = 80;  // client height left below the viewer for the notes and buttons

static TText FieldText(HWND Dialog, int Id) {
  char Text[FieldBufferSize] = "";
  SendDlgItemMessageA(Dialog, Id, WM_GETTEXT, FieldBufferSize, reinterpret_cast<LPARAM>(Text));
  return TText(Text);
}

// The exit question of the first two dialogs: Yes ends the dialog with 0, No leaves it as it was.
static void AskExit(HWND Dialog) {
  if (ConfirmExit()) EndDialog(Dialog, 0);
}

bool EnterDestDir(TCString Path) {
  CreateDirectoryA(Path.Chars, nullptr);   // may exist already, or its parent may be missing
  if (!SetCurrentDirectoryA(Path.Chars)) return false;
  SetupState.DestDir = Path.Chars;
  return true;
}

static void InitMain(HWND Dialog) {
  SetWindowTextA(Dialog, ProductText(FieldMainCaption));
  SetDlgItemTextA(Dialog, IDC_DEST_EDIT, SetupConfig.DefaultDestDir);
  SetProductText(Dialog, IDC_STATIC_TEXT, FieldMainText);
  SetProductText(Dialog, IDOK, FieldOkButton);
  SetProductText(Dialog, IDCANCEL, FieldCancelButton);
  CenterOnScreen(Dialog);
  SetFocus(GetDlgItem(Dialog, IDC_DEST_EDIT));
}

// A text of the wrong form beeps (one without room for the longest name this product writes there too);
// a folder that cannot be entered keeps the dialog open without a sound.
static void AcceptDestination(HWND Dialog) {
  const TText Text = FieldText(Dialog, IDC_DEST_EDIT);
  if (!DestinationFormOk(Text, LongestDestinationName(SetupConfig.MainExeName, SetupConfig.StagingName))) {
    MessageBeep(0);
    return;
  }
  if (EnterDestDir(Text)) EndDialog(Dialog, 1);
}

static INT_PTR MainMessage(HWND Dialog, UINT Msg, WPARAM wParam) {
  switch (Msg) {
    case WM_INITDIALOG:
      InitMain(Dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: AcceptDestination(Dialog); return FALSE;
        case IDCANCEL: AskExit(Dialog); return FALSE;
      }
      return FALSE;
    case WM_DESTROY:
      EndDialog(Dialog, 0);
      return FALSE;
  }
  return FALSE;
}

// The licence viewer is made here, not in the template: a sunken multi-line edit that wraps the text. Its
// text comes after its limit is raised: an edit takes 32767 characters unless told more, and refuses a
// longer window text at its creation altogether.
static void InitLicense(HWND Dialog) {
  RECT Client;
  GetClientRect(Dialog, &Client);
  HWND Viewer = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, ViewerMargin,
                                ViewerMargin, Client.right - 2 * ViewerMargin, Client.bottom - ViewerSpareHeight,
                                Dialog, nullptr, SetupState.Instance, nullptr);
  SendMessageA(Viewer, EM_SETLIMITTEXT, ProductLicenseLimit, 0);
  SetWindowTextA(Viewer, ProductLicenseText());
  SetWindowTextA(Dialog, ProductText(FieldLicenseCaption));
  SetProductText(Dialog, IDC_LICENSE_HEAD, FieldLicenseHeading);
  SetProductText(Dialog, IDC_LICENSE_NOTE, FieldLicenseNote);
  SetProductText(Dialog, IDOK, FieldAgreeButton);
  SetProductText(Dialog, IDCANCEL, FieldExitButton);
  CenterOnScreen(Dialog);
  SetFocus(GetDlgItem(Dialog, IDOK));
}

static INT_PTR LicenseMessage(HWND Dialog, UINT Msg, WPARAM wParam) {
  switch (Msg) {
    case WM_INITDIALOG:
      InitLicense(Dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(Dialog, 1); return FALSE;
        case IDCANCEL: AskExit(Dialog); return FALSE;
      }
      return FALSE;
    case WM_DESTROY:
      EndDialog(Dialog, 0);
      return FALSE;
  }
  return FALSE;
}

// The focus goes to OK so that Enter accepts the proposed name at once.
static void InitGroup(HWND Dialog) {
  SetWindowTextA(Dialog, ProductText(FieldGroupCaption));
  SetProductText(Dialog, IDC_GROUP_TEXT, FieldGroupText);
  SetProductText(Dialog, IDOK, FieldOkButton);
  SetProductText(Dialog, IDCANCEL, FieldCancelButton);
  CenterOnScreen(Dialog);
  SetDlgItemTextA(Dialog, IDC_GROUP_EDIT, SetupConfig.ShortcutName.c_str());
  SetFocus(GetDlgItem(Dialog, IDOK));
}

// Any text is taken, an empty one too.
static void AcceptGroup(HWND Dialog) {
  SetupConfig.ShortcutName = FieldText(Dialog, IDC_GROUP_EDIT);
  EndDialog(Dialog, 1);
}

// Leaving this dialog only skips the shortcut, so Cancel asks nothing.
static INT_PTR GroupMessage(HWND Dialog, UINT Msg, WPARAM wParam) {
  switch (Msg) {
    case WM_INITDIALOG:
      InitGroup(Dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: AcceptGroup(Dialog); return FALSE;
        case IDCANCEL: EndDialog(Dialog, 0); return FALSE;
      }
      return FALSE;
    case WM_DESTROY:
      EndDialog(Dialog, 0);
      return FALSE;
  }
  return FALSE;
}

INT_PTR CALLBACK MainDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM) {
  return GuardedCall([&] { return MainMessage(Dialog, Msg, wParam); });
}

INT_PTR CALLBACK LicenseDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM) {
  return GuardedCall([&] { return LicenseMessage(Dialog, Msg, wParam); });
}

INT_PTR CALLBACK GroupDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM) {
  return GuardedCall([&] { return GroupMessage(Dialog, Msg, wParam); });
}
