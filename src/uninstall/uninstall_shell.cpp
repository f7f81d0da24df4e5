// What the install made outside the product's files: the shortcut, the uninstall entry; the running main
// program, and the uninstaller's own file, which the system removes after the run.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <cstring>
#include "base/paths.h"
#include "base/setup_config.h"
#include "base/uninstall_command.h"
#include "format/filled_texts.h"
#include "format/product_block.h"
#include "product/applied_product.h"
#include "runtime/registry_layer.h"
#include "shell/shell_link_ids.h"
#include "shell/shortcut.h"
#include "uninstall/uninstall_state.h"
#include "uninstall/uninstall_steps.h"

namespace {

const char LinkPattern[] = "*.lnk";

// The target of the link file at Path, or empty when it cannot be read.
TText LinkTarget(IShellLinkA* Link, const TText& Path) {
  IPersistFile* File = nullptr;
  if (FAILED(Link->QueryInterface(PersistFileInterface, reinterpret_cast<void**>(&File)))) return TText();
  WCHAR Wide[MAX_PATH + 1];
  char Target[MAX_PATH + 1] = "";
  WIN32_FIND_DATAA Data;
  if (MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, Wide, MAX_PATH + 1) > 0 && SUCCEEDED(File->Load(Wide, STGM_READ)) &&
      Link->GetPath(Target, MAX_PATH, &Data, SLGP_RAWPATH) != S_OK)
    Target[0] = '\0';
  File->Release();
  return TText(Target);
}

// The name a person sees in the Programs menu: the file's without its extension.
TText ShortcutLabel(const char* FileName) {
  const std::string_view Name = FileName;
  return TText(std::string_view(Name.data(), Name.size() - ExtensionOf(Name).size()));
}

void ScheduleRemoval(const TText& Path) {
  if (MoveFileExA(Path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
    NoteItem(UninstallState.Report.Removed,
             FilledTextOf<UninstallFilledCapacity>(ProductText(FieldLaterRemovalText), {ShownPath(Path, UninstallState.Folder)}));
  else
    NoteFailure(Path, GetLastError());
}

bool OnlySelfLeft(const TUninstallState& State) {
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA(PathJoin(State.Folder, "*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return false;
  bool Only = true;
  do {
    if (std::strcmp(Found.cFileName, ".") == 0 || std::strcmp(Found.cFileName, "..") == 0) continue;
    if (!SamePath(PathJoin(State.Folder, Found.cFileName), State.Self)) Only = false;
  } while (Only && FindNextFileA(Search, &Found));
  FindClose(Search);
  return Only;
}

// The module path of a process, or empty when the system will not say.
TText ProcessImage(DWORD ProcessId) {
  HANDLE Modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, ProcessId);
  if (Modules == INVALID_HANDLE_VALUE) return TText();
  MODULEENTRY32 Module;
  Module.dwSize = sizeof Module;
  TText Image;
  if (Module32First(Modules, &Module)) Image = TText(Module.szExePath);
  CloseHandle(Modules);
  return Image;
}

}  // namespace

int RemoveProgramShortcuts(TPass Pass) {
  bool TooLong = false;
  const TText Programs = ProgramsMenuFolder(TooLong);
  if (Programs.empty() || TooLong) return 0;
  int Count = 0;
  const bool ComStarted = SUCCEEDED(CoInitialize(nullptr));
  IShellLinkA* Link = nullptr;
  if (SUCCEEDED(CoCreateInstance(ShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, ShellLinkAInterface,
                                 reinterpret_cast<void**>(&Link)))) {
    WIN32_FIND_DATAA Found;
    HANDLE Search = FindFirstFileA(PathJoin(Programs, LinkPattern).c_str(), &Found);
    if (Search != INVALID_HANDLE_VALUE) {
      do {
        if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const TText Path = PathJoin(Programs, Found.cFileName);
        const TText Target = LinkTarget(Link, Path);
        if (Target.empty() || !SamePath(Target, UninstallState.MainExe)) continue;
        ++Count;
        if (Pass == LookOnly) continue;
        if (DeleteFileA(Path.c_str()))
          NoteItem(UninstallState.Report.Removed,
                   FilledTextOf<UninstallFilledCapacity>(ProductText(FieldShortcutText), {ShortcutLabel(Found.cFileName)}));
        else
          NoteFailure(Path, GetLastError());
      } while (FindNextFileA(Search, &Found));
      FindClose(Search);
    }
    Link->Release();
  }
  if (ComStarted) CoUninitialize();
  return Count;
}

int RemoveUninstallEntry(TPass Pass) {
  const TText Key = PathJoin(UninstallEntriesKey, SetupConfig.ProductName);
  HKEY Entry;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Key.c_str(), 0, KEY_READ, &Entry) != ERROR_SUCCESS) return 0;
  RegCloseKey(Entry);
  bool TooLong = false;
  const TText Command = RegistryReadString(HKEY_LOCAL_MACHINE, Key, "UnInstallString", TooLong);
  const TText Program(EntryProgram(Command));
  // A later install elsewhere wrote the entry anew: it is that install's.
  if (TooLong || Program.empty() || !SamePath(Program, UninstallState.Self)) {
    if (Pass == RemoveNow)
      NoteItem(UninstallState.Report.Kept, FilledTextOf<UninstallFilledCapacity>(ProductText(FieldOtherEntryText), {Command}));
    return 0;
  }
  if (Pass == LookOnly) return 1;
  HKEY Entries;
  LONG Result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, UninstallEntriesKey, 0, KEY_ALL_ACCESS, &Entries);
  if (Result == ERROR_SUCCESS) {
    Result = RegDeleteKeyA(Entries, SetupConfig.ProductName);
    RegCloseKey(Entries);
  }
  if (Result == ERROR_SUCCESS)
    NoteItem(UninstallState.Report.Removed, ProductText(FieldEntryText));
  else
    NoteFailure(Key, static_cast<unsigned long>(Result));
  return 1;
}

// A running program cannot delete its own file: the system removes it, and then the folder when nothing
// else is left in it, at the next start of Windows.
void ScheduleSelfRemoval() {
  const TUninstallState& State = UninstallState;
  const bool Only = OnlySelfLeft(State);
  ScheduleRemoval(State.Self);
  const std::string_view Folder = State.Folder;
  // Without its backslash; a drive's root is never removed.
  if (Only && Folder.size() > 3) ScheduleRemoval(TText(std::string_view(Folder.data(), Folder.size() - 1)));
}

bool MainProgramRunning() {
  const TText Name = SetupConfig.MainExeName;
  HANDLE Processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (Processes == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 Process;
  Process.dwSize = sizeof Process;
  bool Running = false;
  for (bool More = Process32First(Processes, &Process); More && !Running; More = Process32Next(Processes, &Process)) {
    const std::string_view File = Process.szExeFile;
    const size_t Slash = File.find_last_of('\\');
    const std::string_view Base = Slash == std::string_view::npos ? File : File.data() + Slash + 1;
    if (lstrcmpiA(TText(Base).c_str(), Name.c_str()) != 0) continue;
    const TText Image = ProcessImage(Process.th32ProcessID);
    Running = !Image.empty() && SamePath(Image, UninstallState.MainExe);
  }
  CloseHandle(Processes);
  return Running;
}
