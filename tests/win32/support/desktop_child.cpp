// Runs a GoogleTest test again on a named virtual desktop: CreateProcess with STARTUPINFO.lpDesktop,
// the test selected with --gtest_filter, and an environment variable that tells the child where it is.
#include "desktop_child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char DesktopVariable[] = "GLX_TEST_DESKTOP";

const TDesktopSize DesktopSizes[] = {
  {"Size640", 640, 480},
  {"Size800", 800, 600},
  {"Size1024", 1024, 768},
};

}  // namespace

const char* TestDesktop() {
  const char* Name = std::getenv(DesktopVariable);
  return Name != nullptr && Name[0] != '\0' ? Name : nullptr;
}

const TDesktopSize* FindDesktopSize(const char* Name) {
  for (const TDesktopSize& Size : DesktopSizes)
    if (lstrcmpiA(Size.Name, Name) == 0) return &Size;
  return nullptr;
}

DWORD RunCurrentTestOnDesktop(const char* Desktop, DWORD TimeoutMs) {
  const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
  char Exe[MAX_PATH];
  GetModuleFileNameA(nullptr, Exe, sizeof Exe);
  std::string CommandLine = std::string("\"") + Exe + "\" --gtest_filter=" + Test->test_suite_name() + "." +
                            Test->name();

  // The child's output comes through a pipe of ours and is passed on. Wine starts the new desktop's
  // window process from the child with the child's output: given ctest's pipe, that process would keep
  // the test open until the desktop closes, a second after the child ended.
  SECURITY_ATTRIBUTES Inheritable = {sizeof Inheritable, nullptr, TRUE};
  HANDLE ReadEnd = nullptr, WriteEnd = nullptr;
  if (!CreatePipe(&ReadEnd, &WriteEnd, &Inheritable, 0)) {
    std::printf("cannot make a pipe for the child: error %lu\n", GetLastError());
    return ~0u;
  }
  SetHandleInformation(ReadEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  Startup.lpDesktop = const_cast<char*>(Desktop);
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  Startup.hStdOutput = WriteEnd;
  Startup.hStdError = WriteEnd;
  PROCESS_INFORMATION Process = {};
  // The child inherits the environment, so set the marker only around CreateProcess.
  SetEnvironmentVariableA(DesktopVariable, Desktop);
  BOOL Started = CreateProcessA(nullptr, &CommandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup,
                                &Process);
  SetEnvironmentVariableA(DesktopVariable, nullptr);
  CloseHandle(WriteEnd);
  if (!Started) {
    std::printf("cannot start %s on desktop %s: error %lu\n", CommandLine.c_str(), Desktop, GetLastError());
    CloseHandle(ReadEnd);
    return ~0u;
  }

  DWORD ExitCode = ~0u;
  DWORD Start = GetTickCount();
  bool Ended = false;
  for (;;) {
    DWORD Waiting = 0;
    char Buffer[4096];
    while (PeekNamedPipe(ReadEnd, nullptr, 0, nullptr, &Waiting, nullptr) && Waiting > 0) {
      DWORD Got = 0;
      if (!ReadFile(ReadEnd, Buffer, sizeof Buffer, &Got, nullptr) || Got == 0) break;
      std::fwrite(Buffer, 1, Got, stdout);
    }
    std::fflush(stdout);
    if (Ended) break;
    // One more look at the pipe after the child has ended, for its last lines.
    Ended = WaitForSingleObject(Process.hProcess, 10) == WAIT_OBJECT_0;
    if (!Ended && GetTickCount() - Start >= TimeoutMs) {
      std::printf("child on desktop %s still running after %lu ms; stopped\n", Desktop, TimeoutMs);
      TerminateProcess(Process.hProcess, 1);
      WaitForSingleObject(Process.hProcess, 5000);
      break;
    }
  }
  if (Ended) GetExitCodeProcess(Process.hProcess, &ExitCode);
  CloseHandle(ReadEnd);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return ExitCode;
}

void PumpMessagesFor(DWORD Ms) {
  DWORD Start = GetTickCount();
  do {
    MSG Msg;
    while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&Msg);
      DispatchMessageA(&Msg);
    }
    Sleep(5);
  } while (GetTickCount() - Start < Ms);
}
