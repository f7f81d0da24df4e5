// The program shortcut: a shell link to the installed main program, saved in the user's Programs menu
// folder under the name the user gave in the Group dialog. Runs once, inside the finish of the run.
#include "shell/shortcut.h"
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include "base/paths.h"
#include "base/setup_config.h"
#include "runtime/registry_layer.h"
#include "runtime/setup_state.h"
#include "shell/shell_link_ids.h"

namespace {

const char ShellFoldersKey[] = "Software\\microsoft\\windows\\currentversion\\explorer\\Shell Folders";
const char ProgramsValue[] = "programs";
const char LinkExtension[] = ".LNK";

// The wide path handed to Save holds at most this many characters before its terminating zero.
constexpr int MaxLinkPathChars = 254;

// Path in wide characters of the ANSI code page. A path that does not fit comes back empty: the save
// then fails and the run goes on without a shortcut, as it does for a missing folder.
void WidenLinkPath(const TText& Path, WCHAR (&Wide)[MaxLinkPathChars + 1]) {
  if (MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, Wide, MaxLinkPathChars + 1) == 0) Wide[0] = 0;
}

// Names the link file and saves it. Neither the setters' results nor the save's are looked at: the run
// does not depend on the shortcut. A Programs folder too long for a path (FolderFits false, or too long
// with the name) saves under the empty name, which fails like any path that does not fit.
void SaveLink(IPersistFile* File, const TText& ProgramsDir, bool FolderFits) {
  SetupConfig.ShortcutName += LinkExtension;
  WCHAR WidePath[MaxLinkPathChars + 1] = {0};
  const std::string_view Folder = ProgramsDir;
  const size_t Separator = Folder.empty() || Folder.back() == '\\' ? 0 : 1;   // as PathJoin puts one
  if (FolderFits && ProgramsDir.size() + Separator + SetupConfig.ShortcutName.size() <= MaxLinkPathChars)
    WidenLinkPath(PathJoin(ProgramsDir, SetupConfig.ShortcutName), WidePath);
  File->Save(WidePath, FALSE);
}

}  // namespace

TText ProgramsMenuFolder(bool& TooLong) {
  return RegistryReadString(HKEY_CURRENT_USER, ShellFoldersKey, ProgramsValue, TooLong);
}

void CreateProgramShortcut() {
  // An empty folder leaves the bare file name, which lands in the current folder: the destination.
  // A value of the wrong type raises here, before COM is started.
  bool TooLong = false;
  const TText ProgramsDir = ProgramsMenuFolder(TooLong);

  // Whatever CoInitialize says, the link object is asked for; only a start it made is undone.
  const bool ComStarted = SUCCEEDED(CoInitialize(nullptr));
  IShellLinkA* Link = nullptr;
  if (SUCCEEDED(CoCreateInstance(ShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, ShellLinkAInterface,
                                 reinterpret_cast<void**>(&Link)))) {
    Link->SetPath(PathJoin(SetupState.DestDir, SetupConfig.MainExeName).c_str());
    Link->SetWorkingDirectory(SetupState.DestDir.c_str());
    Link->SetShowCmd(SW_SHOWNORMAL);
    IPersistFile* File = nullptr;
    if (SUCCEEDED(Link->QueryInterface(PersistFileInterface, reinterpret_cast<void**>(&File)))) {
      SaveLink(File, ProgramsDir, !TooLong);
      File->Release();
    }
    Link->Release();
  }
  if (ComStarted) CoUninitialize();
}
