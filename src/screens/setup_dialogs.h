// The three input dialogs: destination folder, licence, program group.
#pragma once
#include <windows.h>
#include "base/text.h"

INT_PTR CALLBACK MainDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LicenseDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK GroupDlgProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam);

// Creates Path (one level), makes it the current folder; on success DestDir := Path and true.
bool EnterDestDir(TCString Path);
