// The uninstaller's steps. Each step removes what belongs to the Glimmerix in the uninstaller's own folder
// and nothing else: shortcuts that start another copy, and an uninstall entry written for another folder, stay.
#include "uninstall_steps.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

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
const char HelpExtension[] = ".hlp";
const DWORD CopyBlock = 4096;

void Note(std::string &List, const std::string &Item) { List += "  " + Item + "\r\n"; }

std::string SystemErrorText(DWORD Code) {
  char Text[256] = "";
  DWORD Length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, Code, 0, Text,
                                sizeof Text, NULL);
  while (Length > 0 && (Text[Length - 1] == '\r' || Text[Length - 1] == '\n' || Text[Length - 1] == '.')) --Length;
  Text[Length] = 0;
  if (Length == 0) wsprintfA(Text, "system error %lu", Code);
  return Text;
}

void NoteFailure(const std::string &Item, DWORD Code) {
  Note(UninstallReport.Failed, Item + ": " + SystemErrorText(Code));
  ++UninstallReport.FailureCount;
}

bool HasExtension(const char *Name, const char *Extension) {
  const char *Dot = std::strrchr(Name, '.');
  return Dot && lstrcmpiA(Dot, Extension) == 0;
}

// The long form of a path when the file exists, so that C:\PROGRA~1\... and C:\Program Files\... compare equal.
std::string LongPath(const std::string &Path) {
  char Long[MAX_PATH];
  DWORD Length = GetLongPathNameA(Path.c_str(), Long, MAX_PATH);
  return Length > 0 && Length < MAX_PATH ? std::string(Long) : Path;
}

bool SamePath(const std::string &A, const std::string &B) { return lstrcmpiA(LongPath(A).c_str(), LongPath(B).c_str()) == 0; }

bool IsPlainFile(const std::string &Path) {
  DWORD Attributes = GetFileAttributesA(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && !(Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Deletes a file that is there; a missing file is no failure (it may never have been installed).
void RemoveFile(const std::string &Path, const std::string &Label) {
  if (!IsPlainFile(Path)) return;
  if (!DeleteFileA(Path.c_str())) {
    DWORD Code = GetLastError();
    // A read-only file is still the product's: clear the flag and try once more.
    if (Code != ERROR_ACCESS_DENIED || !SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_NORMAL) ||
        !DeleteFileA(Path.c_str())) {
      NoteFailure(Label, Code);
      return;
    }
  }
  Note(UninstallReport.Removed, Label);
}

uint32_t UpdateCrc(uint32_t Crc, const unsigned char *Data, DWORD Size) {
  for (DWORD I = 0; I < Size; ++I) {
    Crc ^= Data[I];
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  return Crc;
}

// Whether the library is still byte for byte the one the product shipped (size and CRC-32).
bool IsShippedLibrary(const std::string &Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  if (File == INVALID_HANDLE_VALUE) return false;
  bool Same = GetFileSize(File, NULL) == ShippedLibrarySize;
  uint32_t Crc = 0xFFFFFFFFu;
  unsigned char Block[CopyBlock];
  DWORD Read = 0;
  while (Same && ReadFile(File, Block, CopyBlock, &Read, NULL) && Read > 0) Crc = UpdateCrc(Crc, Block, Read);
  CloseHandle(File);
  return Same && ~Crc == ShippedLibraryCrc;
}

std::string ProgramsFolder() {
  HKEY Key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, ShellFoldersKey, 0, KEY_READ, &Key) != ERROR_SUCCESS) return "";
  char Value[MAX_PATH] = "";
  DWORD Type = 0, Size = sizeof Value - 1;
  LONG Result = RegQueryValueExA(Key, ProgramsValue, NULL, &Type, (BYTE *)Value, &Size);
  RegCloseKey(Key);
  if (Result != ERROR_SUCCESS || (Type != REG_SZ && Type != REG_EXPAND_SZ)) return "";
  Value[Size] = 0;
  if (Type == REG_EXPAND_SZ) {
    char Expanded[MAX_PATH];
    DWORD Length = ExpandEnvironmentStringsA(Value, Expanded, MAX_PATH);
    if (Length > 0 && Length <= MAX_PATH) return Expanded;
  }
  return Value;
}

// The target of a shell link file, or "" when it cannot be read.
std::string LinkTarget(IShellLinkA *Link, const std::string &LinkPath) {
  IPersistFile *File = NULL;
  if (FAILED(Link->QueryInterface(IID_IPersistFile, (void **)&File))) return "";
  WCHAR WidePath[MAX_PATH];
  std::string Target;
  if (MultiByteToWideChar(CP_ACP, 0, LinkPath.c_str(), -1, WidePath, MAX_PATH) > 0 &&
      SUCCEEDED(File->Load(WidePath, STGM_READ))) {
    char Path[MAX_PATH] = "";
    WIN32_FIND_DATAA Found;
    if (Link->GetPath(Path, MAX_PATH, &Found, 0) == S_OK) Target = Path;
  }
  File->Release();
  return Target;
}

}  // namespace

void FindUninstallPlace() {
  char Path[MAX_PATH];
  DWORD Length = GetModuleFileNameA(NULL, Path, MAX_PATH);
  UninstallPlace.ExePath = Length > 0 && Length < MAX_PATH ? Path : "";
  size_t Slash = UninstallPlace.ExePath.find_last_of("\\:");
  UninstallPlace.Folder = Slash == std::string::npos ? "" : UninstallPlace.ExePath.substr(0, Slash + 1);
}

// Runs before the files go: a link's target is compared in its long form, which needs the file to exist.
void RemoveProgramShortcuts() {
  std::string Programs = ProgramsFolder();
  if (Programs.empty()) return;
  if (Programs.back() != '\\') Programs += '\\';
  const std::string MainExe = UninstallPlace.Folder + MainExeName;

  if (FAILED(CoInitialize(NULL))) return;
  IShellLinkA *Link = NULL;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void **)&Link))) {
    WIN32_FIND_DATAA Found;
    HANDLE Search = FindFirstFileA((Programs + "*.lnk").c_str(), &Found);
    if (Search != INVALID_HANDLE_VALUE) {
      do {
        if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string LinkPath = Programs + Found.cFileName;
        const std::string Target = LinkTarget(Link, LinkPath);
        if (!Target.empty() && SamePath(Target, MainExe)) RemoveFile(LinkPath, "the shortcut " + LinkPath);
      } while (FindNextFileA(Search, &Found));
      FindClose(Search);
    }
    Link->Release();
  }
  CoUninitialize();
}

// The entry goes only when it names this uninstaller; a later install elsewhere owns it otherwise.
void RemoveUninstallEntry() {
  const std::string EntryKey = std::string(UninstallKey) + "\\" + ProductName;
  HKEY Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, EntryKey.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS) return;
  char Command[MAX_PATH + 2] = "";
  DWORD Type = 0, Size = sizeof Command - 1;
  LONG Result = RegQueryValueExA(Key, "UnInstallString", NULL, &Type, (BYTE *)Command, &Size);
  RegCloseKey(Key);
  std::string Target = Result == ERROR_SUCCESS && Type == REG_SZ ? std::string(Command, strnlen(Command, Size)) : "";
  // A path with a space is written in quotes.
  if (Target.size() >= 2 && Target.front() == '"' && Target.back() == '"') Target = Target.substr(1, Target.size() - 2);
  const std::string Label = "the uninstall entry " + std::string(ProductName);
  if (!SamePath(Target, UninstallPlace.ExePath)) {
    Note(UninstallReport.Kept, Label + " (it belongs to " + (Target.empty() ? "no uninstaller" : Target) + ")");
    return;
  }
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
  for (const char *Name : ProductFiles) {
    const std::string Path = UninstallPlace.Folder + Name;
    if (SamePath(Path, UninstallPlace.ExePath)) continue;  // ScheduleSelfRemoval takes care of it
    if (lstrcmpiA(Name, ShippedLibraryName) == 0 && IsPlainFile(Path) && !IsShippedLibrary(Path)) {
      Note(UninstallReport.Kept, Path + " (you have changed it since it was installed)");
      continue;
    }
    RemoveFile(Path, Path);
  }
  RemoveFile(UninstallPlace.Folder + StartedMarkerName, UninstallPlace.Folder + StartedMarkerName);
}

// The setup program puts help files into the Help folder of Windows (into the product folder when it cannot).
void RemoveHelpFiles() {
  char Windows[MAX_PATH];
  UINT Length = GetWindowsDirectoryA(Windows, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return;
  std::string Help = Windows;
  if (Help.back() != '\\') Help += '\\';
  Help += "Help\\";
  for (const char *Name : ProductFiles)
    if (HasExtension(Name, HelpExtension)) RemoveFile(Help + Name, Help + Name);
}

// A running program cannot delete its own file: the system removes it, and then the folder if nothing
// else is left in it, at the next restart.
void ScheduleSelfRemoval() {
  const std::string &Self = UninstallPlace.ExePath;
  if (!MoveFileExA(Self.c_str(), NULL, MOVEFILE_DELAY_UNTIL_REBOOT)) {
    Note(UninstallReport.Kept, Self + " (delete it yourself: " + SystemErrorText(GetLastError()) + ")");
    return;
  }
  bool OnlySelfLeft = true;
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA((UninstallPlace.Folder + "*").c_str(), &Found);
  if (Search != INVALID_HANDLE_VALUE) {
    do {
      if (std::strcmp(Found.cFileName, ".") == 0 || std::strcmp(Found.cFileName, "..") == 0) continue;
      if (!SamePath(UninstallPlace.Folder + Found.cFileName, Self)) OnlySelfLeft = false;
    } while (OnlySelfLeft && FindNextFileA(Search, &Found));
    FindClose(Search);
  }
  std::string Folder = UninstallPlace.Folder.substr(0, UninstallPlace.Folder.size() - 1);
  if (OnlySelfLeft && Folder.size() > 2 && MoveFileExA(Folder.c_str(), NULL, MOVEFILE_DELAY_UNTIL_REBOOT))
    Note(UninstallReport.Removed, Self + " and its folder at the next start of Windows");
  else
    Note(UninstallReport.Removed, Self + " at the next start of Windows");
}

std::string UninstallReportText() {
  std::string Text = UninstallReport.FailureCount ? "Glimmerix could not be removed completely.\r\n"
                                                  : "Glimmerix has been removed.\r\n";
  if (!UninstallReport.Removed.empty()) Text += "\r\nRemoved:\r\n" + UninstallReport.Removed;
  if (!UninstallReport.Kept.empty()) Text += "\r\nKept:\r\n" + UninstallReport.Kept;
  if (!UninstallReport.Failed.empty()) Text += "\r\nCould not remove:\r\n" + UninstallReport.Failed;
  return Text;
}
