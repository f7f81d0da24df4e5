// The protocol both progress dialogs follow: caption "Please Stand By...", meter set-up (centring,
// RunFlag := 1), focus on Cancel, WM_STAGE_START posted; the work runs on that message; then the meter's
// tear-down and EndDialog with RunFlag. Cancel asks ConfirmExit and clears RunFlag on Yes; WM_DESTROY
// clears RunFlag. Text is the product block's field for the template's line that names the product.
#pragma once
#include <windows.h>
#include "format/product_block.h"

// A stage's work, run inside the handling of WM_STAGE_START.
typedef void (*TStageWork)(HWND Dialog);

INT_PTR ProgressStageProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam, TStageWork Work,
                          TProductFieldNumber Text);
