// The autopilot: drives a real Win32 program from a scenario file, from outside, the way a person would,
// and says which step failed and what it saw. Exit codes: 0 passed, 1 a step failed, 2 bad usage or
// scenario, 3 the scenario's time limit ran out.
//   autopilot [--verbose] [--reset-key KEY]... SCENARIO
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pilot_files.h"
#include "pilot_leftovers.h"
#include "pilot_state.h"
#include "pilot_windows.h"
#include "screenshot.h"

// Runs one scenario from the command line to an exit code. The scenario text is parsed into the
// global Pilot, the requested registry keys are cleared, and the steps then run in order until one
// fails. Pilot is shared with a watchdog thread, so the scenario, the start tick and the home
// desktop are in place before that thread is created. Static storage starts its plain fields at
// zero, and a null process handle means that no program was started. After a failed step the
// program's windows are described and photographed before it is terminated, since both need them
// still there.
TPilot Pilot;

namespace {

const int ExitPassed = 0;
const int ExitFailed = 1;
const int ExitUsage = 2;
const int ExitLimit = 3;
// The watchdog's grace beyond the limit: every wait checks the limit itself, this only catches a hang.
const DWORD WatchdogGraceMs = 10000;

// ParseScenario calls this to resolve a variable name. LF, CR and TAB come first, so an
// environment variable of the same name is not looked at.
bool LookupVariable(const std::string& Name, std::string& Value) {
  if (Name == "LF") Value = "\n";
  else if (Name == "CR") Value = "\r";
  else if (Name == "TAB") Value = "\t";
  else {
    char Text[4096];
    DWORD Length = GetEnvironmentVariableA(Name.c_str(), Text, sizeof Text);
    // On success the length excludes the terminator; for a buffer that is too small it is the size
    // needed. So 4095 characters still fit, and 4096 or more means that Text was not filled. An
    // empty variable gives 0 as an unset one does, and both count as unknown.
    if (Length == 0 || Length >= sizeof Text) return false;
    Value.assign(Text, Length);
  }
  return true;
}

bool ReadText(const char* Path, std::string& Text) {
  FILE* File = std::fopen(WindowsPath(Path).c_str(), "rb");
  if (File == nullptr) return false;
  char Buffer[4096];
  size_t Got;
  while ((Got = std::fread(Buffer, 1, sizeof Buffer, File)) > 0) Text.append(Buffer, Got);
  std::fclose(File);
  return true;
}

// A scenario is UTF-8; the windows it looks at answer in the system's ANSI code page, so its texts are
// taken in that one (a letter the code page lacks becomes its nearest or "?", as the program's would).
bool InAnsiCodePage(std::string& Text) {
  if (Text.empty()) return true;
  const int Length = static_cast<int>(Text.size());
  const int WideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Length, nullptr, 0);
  if (WideLength == 0) return false;
  std::wstring Wide(static_cast<size_t>(WideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, &Wide[0], WideLength);
  const int AnsiLength = WideCharToMultiByte(CP_ACP, 0, Wide.data(), WideLength, nullptr, 0, nullptr, nullptr);
  std::string Ansi(static_cast<size_t>(AnsiLength), '\0');
  WideCharToMultiByte(CP_ACP, 0, Wide.data(), WideLength, &Ansi[0], AnsiLength, nullptr, nullptr);
  Text = Ansi;
  return true;
}

// What the screen showed when a step failed, beside the scenario's own screenshots.
void SaveFailureScreenshot(int Line) {
  char Folder[MAX_PATH];
  // Without SCREENSHOTS there is no failure screenshot, and the step's own failure report stands
  // alone.
  if (GetEnvironmentVariableA("SCREENSHOTS", Folder, sizeof Folder) == 0) return;
  std::string Path = WindowsPath(Folder) + "\\failed-at-line-" + std::to_string(Line) + ".png";
  std::string Error;
  if (MakeFolder(WindowsPath(Folder), Error) && SaveScreenshot(Path, Error))
    std::printf("  screenshot: %s\n", Path.c_str());
}

void PrintProgramState() {
  if (Pilot.Program.hProcess == nullptr) return;
  // This call also stores the exit code that the next line prints, so it has to come first.
  if (!ProgramStillRunning()) {
    std::printf("  %s has exited with code %lu\n", Pilot.ProgramName.c_str(), Pilot.ProgramExitCode);
    return;
  }
  std::printf("  windows of %s (process %lu):\n%s", Pilot.ProgramName.c_str(), Pilot.Program.dwProcessId,
              DescribeProgramWindows(Pilot.Program.dwProcessId, "    ").c_str());
}

DWORD WINAPI Watchdog(LPVOID) {
  // With a limit of 60 s this sleeps 70000 ms. If main returns earlier, the end of the process
  // ends the sleeping thread too.
  Sleep(static_cast<DWORD>(Pilot.Scenario.LimitSeconds * 1000) + WatchdogGraceMs);
  std::printf("autopilot: %s: stuck past its time limit of %.0f s\n", Pilot.Scenario.Name.c_str(),
              Pilot.Scenario.LimitSeconds);
  PrintProgramState();
  std::fflush(stdout);
  StopProgram();
  // Ends the process from this thread, whatever call main is stuck in.
  ExitProcess(ExitLimit);
}

int Usage() {
  std::printf("usage: autopilot [--verbose] [--reset-key KEY]... SCENARIO\n");
  return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  setvbuf(stdout, nullptr, _IONBF, 0);
  std::vector<std::string> ResetKeys;
  const char* Path = nullptr;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "--verbose") == 0) Pilot.Verbose = true;
    else if (std::strcmp(argv[I], "--reset-key") == 0 && I + 1 < argc) ResetKeys.push_back(argv[++I]);
    else if (argv[I][0] == '-' || Path != nullptr) return Usage();
    else Path = argv[I];
  }
  if (Path == nullptr) return Usage();

  std::string Text, Error;
  if (!ReadText(Path, Text)) {
    std::printf("autopilot: cannot read scenario %s\n", Path);
    return ExitUsage;
  }
  if (!InAnsiCodePage(Text)) {
    std::printf("autopilot: scenario %s is not UTF-8\n", Path);
    return ExitUsage;
  }
  const char* Slash = std::strrchr(Path, '/');
  if (const char* Back = std::strrchr(Path, '\\')) Slash = Slash == nullptr || Back > Slash ? Back : Slash;
  if (!ParseScenario(Slash ? Slash + 1 : Path, Text, LookupVariable, Pilot.Scenario, Error)) {
    std::printf("autopilot: %s\n", Error.c_str());
    return ExitUsage;
  }
  for (const std::string& Key : ResetKeys)
    if (!DeleteRegistryKey(Key, Error)) {
      std::printf("autopilot: --reset-key: %s\n", Error.c_str());
      return ExitUsage;
    }

  Pilot.StartTick = GetTickCount();
  Pilot.HomeDesktop = GetThreadDesktop(GetCurrentThreadId());
  NoteProgramsOnScreen();
  CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));

  const std::string& Name = Pilot.Scenario.Name;
  for (const TStep& Step : Pilot.Scenario.Steps) {
    if (Pilot.Verbose)
      std::printf("autopilot: %6.2f s  %s:%d: %s\n", (GetTickCount() - Pilot.StartTick) / 1000.0, Name.c_str(),
                  Step.Line, Step.Text.c_str());
    std::string Failure;
    if (RunStep(Step, Failure)) continue;
    std::printf("autopilot: %s:%d: %s\n  failed: %s\n", Name.c_str(), Step.Line, Step.Text.c_str(), Failure.c_str());
    PrintProgramState();
    SaveFailureScreenshot(Step.Line);
    StopProgram();
    EndProgramsLeftOnScreen();
    return Pilot.LimitReached ? ExitLimit : ExitFailed;
  }
  if (Pilot.Program.hProcess != nullptr && ProgramStillRunning()) {
    std::printf("autopilot: %s: %s is still running after the last step (end the scenario with \"exit CODE\")\n",
                Name.c_str(), Pilot.ProgramName.c_str());
    PrintProgramState();
    StopProgram();
    EndProgramsLeftOnScreen();
    return ExitFailed;
  }
  EndProgramsLeftOnScreen();
  std::printf("autopilot: %s passed: %u steps in %.2f s\n", Name.c_str(),
              static_cast<unsigned>(Pilot.Scenario.Steps.size()), (GetTickCount() - Pilot.StartTick) / 1000.0);
  return ExitPassed;
}
