// The unpack stage (placeholder until the stage is written: ends its dialog with 1 at once).
#include "archive/unpack_stage.h"

INT_PTR CALLBACK ProgressDlgProc(HWND Dialog, UINT Msg, WPARAM, LPARAM) {
  switch (Msg) {
    case WM_INITDIALOG:
      EndDialog(Dialog, 1);
      return 0;
  }
  return 0;
}

void StagingSource(uint8_t*, uint16_t, uint16_t& Done) { Done = 0; }
void ImageSink(uint8_t*, uint16_t, uint16_t& Done) { Done = 0; }
