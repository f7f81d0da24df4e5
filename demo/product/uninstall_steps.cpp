// The uninstaller's steps. Each step removes what belongs to the Glimmerix in the uninstaller's own folder
// and nothing else: shortcuts that start another copy, and an uninstall entry written for another folder, stay.
#include "uninstall_steps.h"

#include <objbase.h>
#include <psapi.h>
#include <shlobj.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "library_digest.h"
#include "product_files.h"

TUninstallReport UninstallReport;  // filled by the steps, shown once at the end
TUninstallPlace UninstallPlace;    // set once at start by FindUninstallPlace

namespace {

const char ProductName[] = "Glimmerix";
const char MainExeName[] = "Glimmerix.Exe";
const char StartedMarkerName[] = "started.txt";  // written by the product on every start
const char UninstallKey[] = "Software\\microsoft\\windows\\currentversion\\uninstall";
const char ShellFoldersKey[] = "Software\\microsoft\\windows\\currentversion\\explorer\\Shell Folders";
const char ProgramsValue[] = "programs";
const char ProductWindowClass[] = "GlimmerixDemo";  // the window class of Glimmerix.Exe
const DWORD CloseWaitMs = 5000;
const char HelpExtension[] = ".hlp";
const DWORD CopyBlock = 4096;
const int ItemBytes = 2 * MAX_PATH + 128;

// Appends to a fixed buffer; a report too long for it is cut, never overrun.
void Append(char *List, const char *Text) {
  size_t Used = std::strlen(List);
  if (Used < (size_t)ReportListBytes - 1) lstrcpynA(List + Used, Text, ReportListBytes - (int)Used);
}

void Note(char *List, const char *Item) {
  Append(List, "  ");
  Append(List, Item);
  Append(List, "\r\n");
}

void SystemErrorText(DWORD Code, char *Text, int TextBytes) {
  DWORD Length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, Code, 0, Text,
                                (DWORD)TextBytes, NULL);
  while (Length > 0 && (Text[Length - 1] == '\r' || Text[Length - 1] == '\n' || Text[Length - 1] == '.')) --Length;
  Text[Length] = 0;
  if (Length == 0) std::snprintf(Text, TextBytes, "system error %lu", Code);
}

void NoteFailure(const char *Item, DWORD Code) {
  char Reason[256];
  SystemErrorText(Code, Reason, sizeof Reason);
  char Line[ItemBytes];
  std::snprintf(Line, sizeof Line, "%s: %s", Item, Reason);
  Note(UninstallReport.Failed, Line);
  ++UninstallReport.FailureCount;
}

// Folder and Name joined; false when the result would not fit a path.
bool JoinPath(char *Path, const char *Folder, const char *Name) {
  return std::snprintf(Path, MAX_PATH, "%s%s", Folder, Name) < MAX_PATH;
}

bool HasExtension(const char *Name, const char *Extension) {
  const char *Dot = std::strrchr(Name, '.');
  return Dot && lstrcmpiA(Dot, Extension) == 0;
}

// Paths compared in their long form when the files exist, so that C:\PROGRA~1\... equals C:\Program Files\...
bool SamePath(const char *A, const char *B) {
  char LongA[MAX_PATH], LongB[MAX_PATH];
  DWORD LengthA = GetLongPathNameA(A, LongA, MAX_PATH);
  DWORD LengthB = GetLongPathNameA(B, LongB, MAX_PATH);
  return lstrcmpiA(LengthA > 0 && LengthA < MAX_PATH ? LongA : A, LengthB > 0 && LengthB < MAX_PATH ? LongB : B) == 0;
}

bool IsPlainFile(const char *Path) {
  DWORD Attributes = GetFileAttributesA(Path);
  return Attributes != INVALID_FILE_ATTRIBUTES && !(Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Deletes a file that is there, noting Label in List; a missing file is no failure (it may never have
// been installed).
void RemoveFile(const char *Path, const char *Label, char *List) {
  if (!IsPlainFile(Path)) return;
  if (!DeleteFileA(Path)) {
    DWORD Code = GetLastError();
    // A read-only file is still the product's: clear the flag and try once more.
    if (Code != ERROR_ACCESS_DENIED || !SetFileAttributesA(Path, FILE_ATTRIBUTE_NORMAL) || !DeleteFileA(Path)) {
      NoteFailure(Path, Code);
      return;
    }
  }
  Note(List, Label);
}

uint32_t UpdateCrc(uint32_t Crc, const unsigned char *Data, DWORD Size) {
  for (DWORD I = 0; I < Size; ++I) {
    Crc ^= Data[I];
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  return Crc;
}

// Whether the library is still byte for byte the one the product shipped (size and CRC-32).
bool IsShippedLibrary(const char *Path) {
  HANDLE File = CreateFileA(Path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  if (File == INVALID_HANDLE_VALUE) return false;
  bool Same = GetFileSize(File, NULL) == ShippedLibrarySize;
  uint32_t Crc = 0xFFFFFFFFu;
  unsigned char Block[CopyBlock];
  DWORD Read = 0;
  while (Same && ReadFile(File, Block, CopyBlock, &Read, NULL) && Read > 0) Crc = UpdateCrc(Crc, Block, Read);
  CloseHandle(File);
  return Same && ~Crc == ShippedLibraryCrc;
}

// The user's Programs folder with a trailing backslash, or false when it is not known.
bool ProgramsFolder(char *Folder) {
  HKEY Key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, ShellFoldersKey, 0, KEY_READ, &Key) != ERROR_SUCCESS) return false;
  char Value[MAX_PATH] = "";
  DWORD Type = 0, Size = sizeof Value - 1;
  LONG Result = RegQueryValueExA(Key, ProgramsValue, NULL, &Type, (BYTE *)Value, &Size);
  RegCloseKey(Key);
  if (Result != ERROR_SUCCESS || (Type != REG_SZ && Type != REG_EXPAND_SZ)) return false;
  Value[Size] = 0;
  DWORD Length = ExpandEnvironmentStringsA(Value, Folder, MAX_PATH - 1);
  if (Length == 0 || Length > MAX_PATH - 1 || Folder[0] == 0) return false;
  if (Folder[std::strlen(Folder) - 1] != '\\') std::strcat(Folder, "\\");
  return true;
}

// The target of a shell link file into Target, or false when it cannot be read.
bool LinkTarget(IShellLinkA *Link, const char *LinkPath, char *Target) {
  IPersistFile *File = NULL;
  if (FAILED(Link->QueryInterface(IID_IPersistFile, (void **)&File))) return false;
  WCHAR WidePath[MAX_PATH];
  bool Found = false;
  if (MultiByteToWideChar(CP_ACP, 0, LinkPath, -1, WidePath, MAX_PATH) > 0 && SUCCEEDED(File->Load(WidePath, STGM_READ))) {
    WIN32_FIND_DATAA Data;
    Target[0] = 0;
    Found = Link->GetPath(Target, MAX_PATH, &Data, 0) == S_OK && Target[0] != 0;
  }
  File->Release();
  return Found;
}

// Asks one window of Glimmerix.Exe to close when it belongs to this folder's copy, and waits for its process.
BOOL CALLBACK CloseProductWindow(HWND Window, LPARAM MainExe) {
  char Class[64];
  if (!GetClassNameA(Window, Class, sizeof Class) || lstrcmpA(Class, ProductWindowClass) != 0) return TRUE;
  DWORD ProcessId = 0;
  GetWindowThreadProcessId(Window, &ProcessId);
  HANDLE Process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, ProcessId);
  if (!Process) return TRUE;
  char Image[MAX_PATH];
  DWORD Length = GetModuleFileNameExA(Process, NULL, Image, MAX_PATH);
  if (Length > 0 && Length < MAX_PATH && SamePath(Image, (const char *)MainExe)) {
    PostMessageA(Window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(Process, CloseWaitMs) == WAIT_OBJECT_0) {
      char Label[ItemBytes];
      std::snprintf(Label, sizeof Label, "the running %s (closed)", MainExeName);
      Note(UninstallReport.Removed, Label);
    }
  }
  CloseHandle(Process);
  return TRUE;
}

}  // namespace

// A running program's file cannot be deleted: Glimmerix is closed first, as a person would close it.
void CloseRunningProduct() {
  char MainExe[MAX_PATH];
  if (JoinPath(MainExe, UninstallPlace.Folder, MainExeName)) EnumWindows(CloseProductWindow, (LPARAM)MainExe);
}

bool FindUninstallPlace() {
  DWORD Length = GetModuleFileNameA(NULL, UninstallPlace.ExePath, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return false;
  lstrcpynA(UninstallPlace.Folder, UninstallPlace.ExePath, MAX_PATH);
  char *Slash = std::strrchr(UninstallPlace.Folder, '\\');
  if (!Slash) return false;
  Slash[1] = 0;
  UninstallPlace.ExeName = UninstallPlace.ExePath + std::strlen(UninstallPlace.Folder);
  return true;
}

// Runs before the files go: a link's target is compared in its long form, which needs the file to exist.
void RemoveProgramShortcuts() {
  char Programs[MAX_PATH], MainExe[MAX_PATH], Pattern[MAX_PATH];
  if (!ProgramsFolder(Programs) || !JoinPath(MainExe, UninstallPlace.Folder, MainExeName) ||
      !JoinPath(Pattern, Programs, "*.lnk"))
    return;
  if (FAILED(CoInitialize(NULL))) return;
  IShellLinkA *Link = NULL;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void **)&Link))) {
    WIN32_FIND_DATAA Found;
    HANDLE Search = FindFirstFileA(Pattern, &Found);
    if (Search != INVALID_HANDLE_VALUE) {
      do {
        char LinkPath[MAX_PATH], Target[MAX_PATH], Label[ItemBytes];
        if ((Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !JoinPath(LinkPath, Programs, Found.cFileName)) continue;
        if (!LinkTarget(Link, LinkPath, Target) || !SamePath(Target, MainExe)) continue;
        std::snprintf(Label, sizeof Label, "the shortcut %s in the Programs menu", Found.cFileName);
        RemoveFile(LinkPath, Label, UninstallReport.Removed);
      } while (FindNextFileA(Search, &Found));
      FindClose(Search);
    }
    Link->Release();
  }
  CoUninitialize();
}

// The entry goes only when it names this uninstaller; a later install elsewhere owns it otherwise.
void RemoveUninstallEntry() {
  char EntryKey[256];
  std::snprintf(EntryKey, sizeof EntryKey, "%s\\%s", UninstallKey, ProductName);
  HKEY Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, EntryKey, 0, KEY_READ, &Key) != ERROR_SUCCESS) return;
  char Command[MAX_PATH + 2] = "";
  DWORD Type = 0, Size = sizeof Command - 1;
  LONG Result = RegQueryValueExA(Key, "UnInstallString", NULL, &Type, (BYTE *)Command, &Size);
  RegCloseKey(Key);
  if (Result != ERROR_SUCCESS || Type != REG_SZ) Size = 0;
  Command[Size] = 0;
  // A path with a space is written in quotes.
  char *Target = Command;
  size_t Length = std::strlen(Command);
  if (Length >= 2 && Command[0] == '"' && Command[Length - 1] == '"') {
    Command[Length - 1] = 0;
    ++Target;
  }
  char Label[ItemBytes];
  if (!SamePath(Target, UninstallPlace.ExePath)) {
    std::snprintf(Label, sizeof Label, "the uninstall entry %s (it belongs to %s)", ProductName,
                  Target[0] ? Target : "no uninstaller");
    Note(UninstallReport.Kept, Label);
    return;
  }
  std::snprintf(Label, sizeof Label, "the uninstall entry %s", ProductName);
  HKEY Parent;
  Result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, UninstallKey, 0, KEY_ALL_ACCESS, &Parent);
  if (Result == ERROR_SUCCESS) {
    Result = RegDeleteKeyA(Parent, ProductName);
    RegCloseKey(Parent);
  }
  if (Result == ERROR_SUCCESS)
    Note(UninstallReport.Removed, Label);
  else
    NoteFailure(Label, (DWORD)Result);
}

void RemoveProductFiles() {
  char Path[MAX_PATH];
  for (const char *Name : ProductFiles) {
    if (!JoinPath(Path, UninstallPlace.Folder, Name)) continue;
    if (SamePath(Path, UninstallPlace.ExePath)) continue;  // ScheduleSelfRemoval takes care of it
    if (lstrcmpiA(Name, ShippedLibraryName) == 0 && IsPlainFile(Path) && !IsShippedLibrary(Path)) {
      char Label[ItemBytes];
      std::snprintf(Label, sizeof Label, "%s (you have changed it since it was installed)", Name);
      Note(UninstallReport.Kept, Label);
      continue;
    }
    RemoveFile(Path, Name, UninstallReport.RemovedFiles);
  }
  if (JoinPath(Path, UninstallPlace.Folder, StartedMarkerName))
    RemoveFile(Path, StartedMarkerName, UninstallReport.RemovedFiles);
}

// The setup program puts help files into the Help folder of Windows (into the product folder when it cannot).
void RemoveHelpFiles() {
  char Help[MAX_PATH], Path[MAX_PATH];
  UINT Length = GetWindowsDirectoryA(Help, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return;
  if (std::snprintf(Help + Length, MAX_PATH - Length, "%sHelp\\", Help[Length - 1] == '\\' ? "" : "\\") >=
      (int)(MAX_PATH - Length))
    return;
  for (const char *Name : ProductFiles)
    if (HasExtension(Name, HelpExtension) && JoinPath(Path, Help, Name)) {
      char Label[ItemBytes];
      std::snprintf(Label, sizeof Label, "the help file %s", Path);
      RemoveFile(Path, Label, UninstallReport.Removed);
    }
}

// A running program cannot delete its own file: the system removes it, and then the folder if nothing
// else is left in it, at the next restart.
void ScheduleSelfRemoval() {
  const char *Self = UninstallPlace.ExePath;
  char Line[ItemBytes];
  if (!MoveFileExA(Self, NULL, MOVEFILE_DELAY_UNTIL_REBOOT)) {
    char Reason[256];
    SystemErrorText(GetLastError(), Reason, sizeof Reason);
    std::snprintf(Line, sizeof Line, "%s (delete it yourself: %s)", UninstallPlace.ExeName, Reason);
    Note(UninstallReport.Kept, Line);
    return;
  }
  bool OnlySelfLeft = true;
  char Pattern[MAX_PATH], Path[MAX_PATH];
  WIN32_FIND_DATAA Found;
  HANDLE Search = JoinPath(Pattern, UninstallPlace.Folder, "*") ? FindFirstFileA(Pattern, &Found) : INVALID_HANDLE_VALUE;
  if (Search != INVALID_HANDLE_VALUE) {
    do {
      if (std::strcmp(Found.cFileName, ".") == 0 || std::strcmp(Found.cFileName, "..") == 0) continue;
      if (!JoinPath(Path, UninstallPlace.Folder, Found.cFileName) || !SamePath(Path, Self)) OnlySelfLeft = false;
    } while (OnlySelfLeft && FindNextFileA(Search, &Found));
    FindClose(Search);
  }
  char Folder[MAX_PATH];
  lstrcpynA(Folder, UninstallPlace.Folder, MAX_PATH);
  size_t Length = std::strlen(Folder);
  if (Length > 0) Folder[Length - 1] = 0;  // without its trailing backslash
  if (OnlySelfLeft && Length > 3 && MoveFileExA(Folder, NULL, MOVEFILE_DELAY_UNTIL_REBOOT))
    std::snprintf(Line, sizeof Line, "%s and the folder, at the next start of Windows", UninstallPlace.ExeName);
  else
    std::snprintf(Line, sizeof Line, "%s, at the next start of Windows", UninstallPlace.ExeName);
  Note(UninstallReport.Removed, Line);
}

void UninstallReportText(char *Text, int TextBytes) {
  std::snprintf(Text, TextBytes, "%s%s%s%s%s%s%s%s%s",
                UninstallReport.FailureCount ? "Glimmerix could not be removed completely.\r\n"
                                             : "Glimmerix has been removed.\r\n",
                UninstallReport.RemovedFiles[0] ? "\r\nRemoved from " : "",
                UninstallReport.RemovedFiles[0] ? UninstallPlace.Folder : "",
                UninstallReport.RemovedFiles[0] ? ":\r\n" : "", UninstallReport.RemovedFiles,
                UninstallReport.Removed[0] ? "\r\nAlso removed:\r\n" : "", UninstallReport.Removed,
                UninstallReport.Kept[0] ? "\r\nKept:\r\n" : "", UninstallReport.Kept);
  if (UninstallReport.Failed[0]) {
    size_t Used = std::strlen(Text);
    std::snprintf(Text + Used, TextBytes - Used, "\r\nCould not remove:\r\n%s", UninstallReport.Failed);
  }
}
