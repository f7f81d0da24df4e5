// The protocol of both progress dialogs, written once: set-up on WM_INITDIALOG, the stage's work on the
// WM_STAGE_START it posts to itself, the cancel question, and the end code taken from RunFlag.
#include "screens/progress_stage.h"

#include "lzh/lzh_decoder.h"
#include "resources/resource_ids.h"
#include "runtime/fatal_error.h"
#include "screens/dialog_helpers.h"
#include "screens/product_screens.h"
#include "screens/progress_meter.h"

static void StartStage(HWND Dialog, TProductFieldNumber Text) {
  SetWindowTextA(Dialog, ProductText(FieldProgressCaption));
  SetProductText(Dialog, IDC_STATIC_TEXT, Text);
  SetProductText(Dialog, IDCANCEL, FieldCancelButton);
  MeterSetUp(Dialog);
  SetFocus(GetDlgItem(Dialog, IDCANCEL));
  // The work starts once the modal loop takes this message, so the dialog exists and is centred by then.
  PostMessageA(Dialog, WM_STAGE_START, 0, 0);
}

static void RunStage(HWND Dialog, TStageWork Work) {
  Work(Dialog);
  MeterTearDown(Dialog);
  EndDialog(Dialog, RunFlag);
}

// Runs nested inside the work's PumpMessages; the work sees the cleared flag at its next test.
static void CancelRequest() {
  if (ConfirmExit()) {
    RunFlag = 0;
  }
}

INT_PTR ProgressStageProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM, TStageWork Work, TProductFieldNumber Text) {
  switch (Msg) {
    case WM_INITDIALOG:
      GuardedCall([&] { StartStage(Dialog, Text); });
      return 0;   // the focus is set already
    case WM_STAGE_START:
      GuardedCall([&] { RunStage(Dialog, Work); });
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        GuardedCall([] { CancelRequest(); });
      }
      return 0;
    case WM_DESTROY:
      RunFlag = 0;
      return 0;
  }
  return 0;
}
