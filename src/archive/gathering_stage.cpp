// The volume gathering stage (placeholder until the stage is written: ends its dialog with 1 at once).
#include "archive/gathering_stage.h"

INT_PTR CALLBACK GatheringDlgProc(HWND Dialog, UINT Msg, WPARAM, LPARAM) {
  switch (Msg) {
    case WM_INITDIALOG:
      EndDialog(Dialog, 1);
      return 0;
  }
  return 0;
}
