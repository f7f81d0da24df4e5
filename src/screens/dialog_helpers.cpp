// The helpers every stage dialog shares: draining the message queue during long work, centring on the
// screen, and the exit question.
#include "screens/dialog_helpers.h"
#include "product/applied_product.h"
#include "runtime/setup_state.h"

// The dialog manager's keyboard handling is not applied: Tab and Enter reach the windows as plain keys.
void PumpMessages() {
  MSG Message;
  while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT) continue;   // dropped: the run decides its own end
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
}

void CenterOnScreen(HWND Dialog) {
  RECT Frame;
  GetWindowRect(Dialog, &Frame);
  int Width = Frame.right - Frame.left;
  int Height = Frame.bottom - Frame.top;
  SetWindowPos(Dialog, HWND_TOP, SetupState.ScreenWidth / 2 - Width / 2, SetupState.ScreenHeight / 2 - Height / 2,
               0, 0, SWP_NOSIZE);
}

bool ConfirmExit() {
  const TText Caption = FilledText(ProductText(FieldExitCaption), {SetupConfig.ProductName});
  return MessageBoxA(nullptr, SetupConfig.ConfirmExitText, Caption.c_str(), MB_YESNO) == IDYES;
}
