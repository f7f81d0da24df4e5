// Looks at the program shortcut an installation left in the user's Programs folder, found the way the
// setup program finds it: the "programs" value under the current user's Shell Folders key.
//   link_check present NAME TARGET FOLDER   the link NAME points at TARGET, starts in FOLDER, normal window
//   link_check absent NAME                  there is no file NAME in the Programs folder
//   link_check remove NAME                  deletes NAME there if it exists (a clean start)
// Exit code 0 when it holds, 1 (with the reason on stderr) when not, 2 for wrong usage.
#include <windows.h>
#include <cstdio>
#include <string>
#include <vector>
#include "shell_link_reader.h"

namespace {

const char ShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

int Fail(const std::string& Why) {
  std::fprintf(stderr, "link_check: %s\n", Why.c_str());
  return 1;
}

bool ProgramsFolder(std::string& Folder) {
  HKEY Key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, ShellFolders, 0, KEY_READ, &Key) != ERROR_SUCCESS) return false;
  char Value[MAX_PATH] = "";
  DWORD Size = sizeof Value - 1, Type = 0;
  const bool Found = RegQueryValueExA(Key, "programs", nullptr, &Type, reinterpret_cast<BYTE*>(Value), &Size) ==
                         ERROR_SUCCESS && (Type == REG_SZ || Type == REG_EXPAND_SZ);
  RegCloseKey(Key);
  Folder = Value;
  return Found && !Folder.empty();
}

// Paths compare as Windows compares them, ignoring case: the destination dialog upper-cases what is typed.
bool SamePath(const std::string& A, const std::string& B) { return lstrcmpiA(A.c_str(), B.c_str()) == 0; }

// A path with the long-path prefix, so that a link whose path passes MAX_PATH is seen all the same.
std::wstring LongPath(const std::string& Path) {
  std::wstring Wide(Path.size() + 1, L'\0');
  Wide.resize(MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, &Wide[0], static_cast<int>(Wide.size())));
  if (!Wide.empty()) Wide.pop_back();
  return L"\\\\?\\" + Wide;
}

bool ReadWholeFile(const std::string& Path, std::vector<uint8_t>& Bytes) {
  HANDLE File = CreateFileW(LongPath(Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  Bytes.resize(GetFileSize(File, nullptr));
  DWORD Read = 0;
  const bool Whole = Bytes.empty() || (ReadFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Read, nullptr) &&
                                       Read == Bytes.size());
  CloseHandle(File);
  return Whole;
}

int CheckPresent(const std::string& Path, const std::string& Target, const std::string& Folder) {
  std::vector<uint8_t> Bytes;
  if (!ReadWholeFile(Path, Bytes)) return Fail("no link " + Path);
  TShellLink Link;
  std::string Problem;
  if (!ReadShellLink(Bytes, Link, Problem)) return Fail(Path + " is not a link: " + Problem);
  if (!SamePath(Link.Target, Target)) return Fail(Path + " points at \"" + Link.Target + "\", not \"" + Target + "\"");
  if (!SamePath(Link.WorkingDir, Folder)) return Fail(Path + " starts in \"" + Link.WorkingDir + "\", not \"" + Folder + "\"");
  if (Link.ShowCommand != SW_SHOWNORMAL) return Fail(Path + " has show command " + std::to_string(Link.ShowCommand));
  return 0;
}

}  // namespace

int main(int ArgCount, char** Args) {
  const std::string Command = ArgCount > 2 ? Args[1] : "";
  if (!(Command == "present" && ArgCount == 5) && !((Command == "absent" || Command == "remove") && ArgCount == 3)) {
    std::fprintf(stderr, "usage: link_check present NAME TARGET FOLDER | absent NAME | remove NAME\n");
    return 2;
  }
  std::string Programs;
  if (!ProgramsFolder(Programs)) return Fail("no \"programs\" value under HKCU\\" + std::string(ShellFolders));
  const std::string Path = Programs + (Programs.back() == '\\' ? "" : "\\") + Args[2];
  const bool Exists = GetFileAttributesW(LongPath(Path).c_str()) != INVALID_FILE_ATTRIBUTES;
  if (Command == "present") return CheckPresent(Path, Args[3], Args[4]);
  if (Command == "absent") return Exists ? Fail("there is a link " + Path) : 0;
  if (Exists && !DeleteFileW(LongPath(Path).c_str())) return Fail("cannot delete " + Path);
  return 0;
}
