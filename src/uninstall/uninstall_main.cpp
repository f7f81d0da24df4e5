// UnInstal.Exe, the ready uninstaller: one program for every product, which learns from the block
// mkdist build appends to its copy what the install wrote. Windows starts it from the uninstall entry
// with no arguments; its folder is the destination. Exit code 0 when everything went (or the user said
// No), 1 when something could not be removed or its file is damaged.
#include <windows.h>
#include <cstdlib>
#include "base/setup_config.h"
#include "format/filled_texts.h"
#include "format/product_block.h"
#include "product/applied_product.h"
#include "runtime/dll_search.h"
#include "runtime/fatal_error.h"
#include "uninstall/own_block.h"
#include "uninstall/uninstall_state.h"
#include "uninstall/uninstall_steps.h"

namespace {

TUninstallText Caption;   // the boxes' caption, set once the block is read

int Box(TProductFieldNumber Text, UINT Style) {
  return MessageBoxA(nullptr, FilledTextOf<UninstallFilledCapacity>(ProductText(Text), {SetupConfig.ProductName}).c_str(), Caption.c_str(), Style);
}

// Asks the user to close the main program while it runs; false when they would rather stop here.
bool MainProgramClosed() {
  while (MainProgramRunning())
    if (Box(FieldUninstallRunningText, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) return false;
  return true;
}

int ShowReport() {
  const TUninstallReport& Report = UninstallState.Report;
  const TUninstallText Done = FilledTextOf<UninstallFilledCapacity>(ProductText(FieldUninstalledText), {SetupConfig.ProductName});
  const TUninstallText Partly = FilledTextOf<UninstallFilledCapacity>(ProductText(FieldUninstallPartlyText), {SetupConfig.ProductName});
  const TReportWords Words = {Done, Partly, ProductText(FieldRemovedHeading), ProductText(FieldKeptHeading),
                              ProductText(FieldFailedHeading)};
  static char Text[ReportTextCapacity + 1];
  ReportText(Report, Words, Text);
  const bool Failed = Report.Failed.Count > 0;
  MessageBoxA(nullptr, Text, Caption.c_str(), MB_OK | (Failed ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
  return Failed ? 1 : 0;
}

int RunUninstall() {
  ReadOwnBlock();
  Caption = FilledTextOf<UninstallFilledCapacity>(ProductText(FieldUninstallCaption), {SetupConfig.ProductName});
  ClearReport(UninstallState.Report);
  // Nothing of this install left (a second run, or the files gone by hand): said, and nothing changes.
  if (RemoveShippedFiles(LookOnly) + RemoveProgramShortcuts(LookOnly) + RemoveUninstallEntry(LookOnly) == 0) {
    Box(FieldUninstallNothingText, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (Box(FieldUninstallQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  if (!MainProgramClosed()) return 0;
  // The shortcuts first: a link's target is compared in its long form, which needs the main program there.
  RemoveProgramShortcuts(RemoveNow);
  RemoveShippedFiles(RemoveNow);
  NoteAddedFiles();
  RemoveUninstallEntry(RemoveNow);
  ScheduleSelfRemoval();
  return ShowReport();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  RestrictDllSearch();
  return GuardedCall([] { return RunUninstall(); });
}
