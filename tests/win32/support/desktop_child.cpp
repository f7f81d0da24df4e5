// Runs a GoogleTest test again on a named virtual desktop: CreateProcess with STARTUPINFO.lpDesktop,
// the test selected with --gtest_filter, and an environment variable that tells the child where it is.
#include "desktop_child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Reruns the current test in a child process on a chosen desktop and hands back the child's exit
// code. The environment variable set around the launch is the only thing that makes TestDesktop
// answer differently in the child, and it keeps RUN_ON_DESKTOP from starting children without end.
// The message pump lets a test wait for a flag that one of its own window procedures sets.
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

// Must be called from inside a running test, since outside one there is no current test info to
// build the filter from. A child that cannot start or overruns its time gives ~0u, which fails the
// caller's comparison with 0.
DWORD RunCurrentTestOnDesktop(const char* Desktop, DWORD TimeoutMs) {
  const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
  char Exe[MAX_PATH];
  GetModuleFileNameA(nullptr, Exe, sizeof Exe);
  std::string CommandLine = std::string("\"") + Exe + "\" --gtest_filter=" + Test->test_suite_name() + "." +
                            Test->name();

  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  Startup.lpDesktop = const_cast<char*>(Desktop);
  PROCESS_INFORMATION Process = {};
  // The child inherits the environment, so set the marker only around CreateProcess.
  SetEnvironmentVariableA(DesktopVariable, Desktop);
  BOOL Started = CreateProcessA(nullptr, &CommandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup,
                                &Process);
  SetEnvironmentVariableA(DesktopVariable, nullptr);
  if (!Started) {
    std::printf("cannot start %s on desktop %s: error %lu\n", CommandLine.c_str(), Desktop, GetLastError());
    return ~0u;
  }
  DWORD ExitCode = ~0u;
  if (WaitForSingleObject(Process.hProcess, TimeoutMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(Process.hProcess, &ExitCode);
  } else {
    std::printf("child on desktop %s still running after %lu ms; stopped\n", Desktop, TimeoutMs);
    // ExitCode is not read here, so it keeps ~0u rather than the 1 passed to the stopped child.
    TerminateProcess(Process.hProcess, 1);
  }
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return ExitCode;
}

bool PumpMessagesUntil(const bool& Done, DWORD TimeoutMs) {
  const DWORD Start = GetTickCount();
  for (;;) {
    MSG Msg;
    while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&Msg);
      DispatchMessageA(&Msg);
    }
    if (Done) return true;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 0x20,
    // or 32 ms.
    const DWORD Waited = GetTickCount() - Start;
    if (Waited >= TimeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, TimeoutMs - Waited, QS_ALLINPUT);
  }
}
