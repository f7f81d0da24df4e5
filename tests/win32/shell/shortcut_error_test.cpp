// A Programs value of the wrong type ends the run: the stand-in for the finish is started as a child
// process, and its error box is read and closed from here.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include "shortcut_fixture.h"

namespace {

const char ErrorCaption[] = "Application Error";
const DWORD WaitMillis = 20000;
const int MessageTextId = 0xFFFF;

struct TBoxSearch {
  DWORD ProcessId;
  HWND Box;
};

BOOL CALLBACK MatchErrorBox(HWND Window, LPARAM Param) {
  TBoxSearch& Search = *reinterpret_cast<TBoxSearch*>(Param);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  char Caption[64] = "";
  GetWindowTextA(Window, Caption, sizeof Caption);
  if (Owner != Search.ProcessId || std::string(Caption) != ErrorCaption) return TRUE;
  Search.Box = Window;
  return FALSE;
}

// The process's error box once the child has said it came up, or null when the process ends first or the
// wait is over.
HWND WaitForErrorBox(const PROCESS_INFORMATION& Child, HANDLE BoxShown) {
  const HANDLE Either[] = {BoxShown, Child.hProcess};
  if (WaitForMultipleObjects(2, Either, FALSE, WaitMillis) != WAIT_OBJECT_0) return nullptr;
  TBoxSearch Search{Child.dwProcessId, nullptr};
  EnumWindows(MatchErrorBox, reinterpret_cast<LPARAM>(&Search));
  return Search.Box;
}

std::string ChildPath() {
  char Path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, Path, sizeof Path);
  std::string Folder = Path;
  return Folder.substr(0, Folder.find_last_of('\\') + 1) + "shortcut_child.exe";
}

TEST(ShortcutProgramsValue, OfTypeDwordEndsTheRunWithTheErrorBox) {
  TProgramsValueKeeper Keeper;
  char Temp[MAX_PATH];
  GetTempPathA(MAX_PATH, Temp);
  const std::string Dest = std::string(Temp) + "glx-lnk-err-" + std::to_string(GetCurrentProcessId());
  RemoveTree(Dest);
  ASSERT_TRUE(CreateDirectoryA(Dest.c_str(), nullptr));
  SetProgramsDword(1);

  const std::string EventName = "GlimmerixErrorBoxShown" + std::to_string(GetCurrentProcessId());
  HANDLE BoxShown = CreateEventA(nullptr, TRUE, FALSE, EventName.c_str());
  ASSERT_NE(BoxShown, nullptr);
  std::string CommandLine = "\"" + ChildPath() + "\" \"" + Dest + "\" " + EventName;
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Child = {};
  ASSERT_TRUE(CreateProcessA(nullptr, &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, Dest.c_str(),
                             &Startup, &Child))
      << GetLastError();

  HWND Box = WaitForErrorBox(Child, BoxShown);
  std::string Text;
  if (Box) {
    char Buffer[1024] = "";
    GetDlgItemTextA(Box, MessageTextId, Buffer, sizeof Buffer);
    Text = Buffer;
    PostMessageA(Box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  const bool Ended = WaitForSingleObject(Child.hProcess, WaitMillis) == WAIT_OBJECT_0;
  if (!Ended) TerminateProcess(Child.hProcess, 99);
  DWORD ExitCode = 0;
  GetExitCodeProcess(Child.hProcess, &ExitCode);
  CloseHandle(Child.hThread);
  CloseHandle(Child.hProcess);
  CloseHandle(BoxShown);

  ASSERT_NE(Box, nullptr) << "no error box; exit code " << ExitCode;
  EXPECT_EQ(Text.rfind("Exception ", 0), 0u) << Text;
  const std::string Message = "\nInvalid data type for 'programs'.";
  ASSERT_GE(Text.size(), Message.size()) << Text;
  EXPECT_EQ(Text.substr(Text.size() - Message.size()), Message) << Text;
  EXPECT_TRUE(Ended);
  EXPECT_EQ(ExitCode, 1u);
  // The error comes before the link object is made: nothing was saved in the current folder.
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA((Dest + "\\*.LNK").c_str(), &Found);
  EXPECT_EQ(Search, INVALID_HANDLE_VALUE) << Found.cFileName;
  if (Search != INVALID_HANDLE_VALUE) FindClose(Search);
  RemoveTree(Dest);
}

}  // namespace
