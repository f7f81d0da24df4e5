// UnInstal.Exe: removes the Glimmerix installed in its own folder after asking, then says what it removed.
// "/quiet" skips both boxes and writes the report to the standard output instead (for scripts and tests).
// Exit code 0 when everything was removed or the user said No, 1 when something could not be removed.
#include <windows.h>

#include <cstring>

#include "uninstall_steps.h"

namespace {

const char Caption[] = "Glimmerix Uninstall";
const char Question[] = "Remove Glimmerix and all its files?";
const char QuietSwitch[] = "/quiet";
const char NoPlaceText[] = "The uninstaller cannot tell which folder it is in, so it removes nothing.";
const int ReportTextBytes = 3 * ReportListBytes + 256;

bool HasSwitch(const char *CommandLine, const char *Switch) {
  const size_t Length = std::strlen(Switch);
  for (const char *At = CommandLine; *At; ++At)
    if (CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, At, (int)Length, Switch, (int)Length) == CSTR_EQUAL)
      return true;
  return false;
}

void WriteToStandardOutput(const char *Text) {
  HANDLE Output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD Written = 0;
  if (Output && Output != INVALID_HANDLE_VALUE) WriteFile(Output, Text, (DWORD)std::strlen(Text), &Written, NULL);
}

char ReportText[ReportTextBytes];

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int) {
  const bool Quiet = HasSwitch(CommandLine, QuietSwitch);
  if (!Quiet && MessageBoxA(NULL, Question, Caption, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;

  if (!FindUninstallPlace()) {
    if (!Quiet) MessageBoxA(NULL, NoPlaceText, Caption, MB_OK | MB_ICONSTOP);
    return 1;
  }
  CloseRunningProduct();
  RemoveProgramShortcuts();
  RemoveUninstallEntry();
  RemoveProductFiles();
  RemoveHelpFiles();
  ScheduleSelfRemoval();

  UninstallReportText(ReportText, ReportTextBytes);
  if (Quiet)
    WriteToStandardOutput(ReportText);
  else
    MessageBoxA(NULL, ReportText, Caption, MB_OK | (UninstallReport.FailureCount ? MB_ICONWARNING : MB_ICONINFORMATION));
  return UninstallReport.FailureCount ? 1 : 0;
}
