// The volume gathering stage: the "IProgress" dialog joins the volumes into the staging file.
#pragma once
#include <windows.h>

INT_PTR CALLBACK GatheringDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);
