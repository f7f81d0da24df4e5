// The setup sequence: prepares the shared state, puts up the background window and runs the five stage
// dialogs in their fixed order; after the last one it finishes the installation, after a failed one it
// cleans up. The table below is the whole chain.
#include "setup/setup_sequence.h"
#include "archive/distribution_paths.h"
#include "archive/file_layer.h"
#include "archive/gathering_stage.h"
#include "archive/setup_extension.h"
#include "archive/unpack_stage.h"
#include "base/paths.h"
#include "product/product_extension.h"
#include "runtime/own_module.h"
#include "runtime/setup_state.h"
#include "screens/background.h"
#include "screens/product_screens.h"
#include "screens/setup_dialogs.h"
#include "shell/shortcut.h"

static const char BackgroundClass[] = "QVSetUp";
static const char BackgroundTitle[] = "Installation";
static const char LogoName[] = "logo";
static const int GatheringStage = 3;   // the first stage that writes into the destination folder
static const int UnpackStage = 4;       // the first that writes the image

// What a stage's end means for the run.
enum TOtherResult { AbortRun, FinishWithoutShortcut };
enum TMissingTemplate { EndAtOnce, SkipStage, AbortMissing };

struct TStage {
  int Number;
  const char* TemplateName;
  DLGPROC Proc;
  TOtherResult OnOtherResult;     // any result but 1
  TMissingTemplate OnMissing;     // template not found or not loaded
};

static const TStage Stages[] = {
    {1, "Main", MainDlgProc, AbortRun, EndAtOnce},
    {2, "License", LicenseDlgProc, AbortRun, SkipStage},
    {3, "IProgress", GatheringDlgProc, AbortRun, AbortMissing},
    {4, "Progress", ProgressDlgProc, AbortRun, AbortMissing},
    {5, "Group", GroupDlgProc, FinishWithoutShortcut, AbortMissing},
};

// How the chain ends: at once (no "Main" template), with an abort pending (a failed stage among 1 to 4, a
// missing template among 3 to 5) or at the finish.
enum TChainEnd { ChainEnded, AbortPending, ChainFinished };

// Set before each stage's dialog runs; decides what the abort clean-up deletes.
static int LastStageRun;

// The two transfer buffers, in the program's image: nothing to obtain at the start or to give back at the
// end. SetupState points at them.
static uint8_t ReadBlock[StagingBufferSize];
static uint8_t WriteBlock[ImageBufferSize];

// The stage's template loaded from the resources, or null when it is not there or cannot be loaded.
static HGLOBAL LoadStageTemplate(const char* Name) {
  HRSRC Found = FindResourceA(SetupState.Instance, Name, RT_DIALOG);
  if (!Found) return nullptr;
  return LoadResource(SetupState.Instance, Found);
}

// Runs one stage's dialog and returns its result; a dialog that cannot be created gives -1, which counts
// like any result other than 1.
static INT_PTR RunStageDialog(const TStage& Stage, HGLOBAL Template) {
  LastStageRun = Stage.Number;
  INT_PTR StageResult =
      DialogBoxParamA(SetupState.Instance, Stage.TemplateName, SetupState.BackgroundWnd, Stage.Proc, 0);
  FreeResource(Template);
  return StageResult;
}

// Runs the chain; Shortcut tells the finish whether the Group stage ended with 1.
static TChainEnd RunStages(bool& Shortcut) {
  Shortcut = false;
  for (const TStage& Stage : Stages) {
    HGLOBAL Template = LoadStageTemplate(Stage.TemplateName);
    if (!Template) {
      switch (Stage.OnMissing) {
        case EndAtOnce: return ChainEnded;
        case SkipStage: continue;
        case AbortMissing: return AbortPending;
      }
    }
    INT_PTR StageResult = RunStageDialog(Stage, Template);
    Shortcut = StageResult == 1;   // after the last stage: whether the Group dialog ended with OK
    if (StageResult != 1 && Stage.OnOtherResult == AbortRun) return AbortPending;
  }
  return ChainFinished;
}

static void Finish(bool Shortcut) {
  if (Shortcut) CreateProgramShortcut();
  WriteUninstallEntry();
  if (AskCompletion()) LaunchInstalledProgram();
}

// Deletes the file at Path when a file (not a folder) is there.
static void DeleteDestFile(const TText& Path) {
  if (FileExists(Path)) DeleteFileA(Path.c_str());   // a failed deletion is silent
}

// Only what this run made: the staging file (also the split's work file in DestDir) and the image under its
// work name. The main program is never deleted: an earlier install's stays, and this run's is whole.
void AbortCleanUp(int LastStage) {
  if (LastStage >= GatheringStage) DeleteDestFile(StagingPath());
  if (LastStage >= UnpackStage) DeleteDestFile(ImageWorkPath());
  MessageBoxA(SetupState.BackgroundWnd, SetupConfig.AbortedText, SetupConfig.ProductName, MB_OK);
}

// What the setup file's extension area changes in the run: with an integrity block, DiskCount becomes the
// number of volumes the distribution really has; a product block sets the rest of the configuration. The
// trailer is then held to the names that configuration gives, before the first window rather than at the
// gathering: a file that is not whole must not show another product's dialogs first.
static void ApplySetupExtension() {
  if (SetupExtension.HasIntegrity) SetupConfig.DiskCount = SetupExtension.Integrity.VolumeCount;
  ApplyProductBlock(SetupExtension.Area);
  CheckSetupTrailer();
}

// Everything before the first stage: the window class, the shared state (the extension area applied to
// the configuration first), the background window, the logo and the Windows folder.
static void StartUp() {
  WNDCLASSA Class = {};
  Class.style = CS_PARENTDC;
  Class.lpfnWndProc = BackgroundWndProc;
  Class.lpszClassName = BackgroundClass;

  SetupState.SourceDir = FolderOf(OwnModulePath());
  // Before any window: a damaged setup file ends the run with the error box on an empty screen.
  ReadSetupExtension();
  ApplySetupExtension();

  SetupState.ReadBuffer = ReadBlock;
  SetupState.WriteBuffer = WriteBlock;
  SetupState.ByteSource = StagingSource;
  SetupState.ByteSink = ImageSink;

  SetupState.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  SetupState.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);

  // The results of the registration, the window, the bitmap and the Windows folder are not looked at: the
  // run goes on with what they gave.
  Class.hInstance = SetupState.Instance;
  RegisterClassA(&Class);
  SetupState.BackgroundWnd =
      CreateWindowExA(0, BackgroundClass, BackgroundTitle, WS_POPUP | WS_VISIBLE, 0, 0, SetupState.ScreenWidth,
                      SetupState.ScreenHeight, nullptr, nullptr, SetupState.Instance, nullptr);
  SetupState.LogoBitmap = HasProductLogo() ? ProductLogoBitmap() : LoadBitmapA(SetupState.Instance, LogoName);
  GetWindowsDirectoryA(SetupState.WindowsDir, sizeof SetupState.WindowsDir);
}

int RunSetup() {
  StartUp();
  LastStageRun = 0;
  bool Shortcut = false;
  switch (RunStages(Shortcut)) {
    case ChainEnded: break;
    case AbortPending: AbortCleanUp(LastStageRun); break;
    case ChainFinished: Finish(Shortcut); break;
  }
  return 0;
}
