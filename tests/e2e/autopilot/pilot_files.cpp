// Files and registry for the autopilot, on plain Win32 calls so they behave as the program sees them
// (Wine's drive mapping, its registry server) and not as the Unix side would.
#include "pilot_files.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "pilot_windows.h"
#include "scenario.h"

namespace {

// Cuts Key at its first backslash: "HKCU\Software\X" gives HKEY_CURRENT_USER and "Software\X". The
// root's name is matched whole, letter case aside. Root is one of the system's predefined handles,
// so callers close only the keys they open under it.
bool SplitKey(const std::string& Key, HKEY& Root, std::string& SubKey, std::string& Error) {
  static const struct {
    const char* Name;
    HKEY Root;
  } Roots[] = {{"HKLM", HKEY_LOCAL_MACHINE},       {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
               {"HKCU", HKEY_CURRENT_USER},        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
               {"HKCR", HKEY_CLASSES_ROOT},        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
               {"HKU", HKEY_USERS},                {"HKEY_USERS", HKEY_USERS}};
  size_t Slash = Key.find('\\');
  std::string First = Key.substr(0, Slash);
  for (const auto& Candidate : Roots)
    if (lstrcmpiA(First.c_str(), Candidate.Name) == 0) {
      Root = Candidate.Root;
      // A root named alone is accepted with an empty SubKey; DeleteRegistryKey relies on this to
      // refuse it.
      SubKey = Slash == std::string::npos ? "" : Key.substr(Slash + 1);
      return true;
    }
  Error = "registry key " + Quoted(Key) + " does not start with HKLM, HKCU, HKCR or HKU";
  return false;
}

// RegDeleteKeyA refuses a key that still has subkeys, so the children go first, depth first, and
// the key itself last. Returns the first error met; what was deleted before it stays deleted.
LONG DeleteKeyTree(HKEY Parent, const std::string& SubKey) {
  HKEY Key;
  LONG Status = RegOpenKeyExA(Parent, SubKey.c_str(), 0, KEY_READ | KEY_WRITE, &Key);
  if (Status != ERROR_SUCCESS) return Status;
  char Name[256];
  for (;;) {
    // RegEnumKeyExA takes the room from Length and puts the name's length there, so it is set anew
    // for each call.
    DWORD Length = sizeof Name;
    // Always the first subkey: the list shrinks as we go.
    if (RegEnumKeyExA(Key, 0, Name, &Length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // Must leave the loop on failure: the subkey would still be the first one and be tried
    // forever. When the enumeration ends instead, Status still holds success and the key itself
    // can go.
    if ((Status = DeleteKeyTree(Key, Name)) != ERROR_SUCCESS) break;
  }
  RegCloseKey(Key);
  return Status == ERROR_SUCCESS || Status == ERROR_NO_MORE_ITEMS ? RegDeleteKeyA(Parent, SubKey.c_str()) : Status;
}

}  // namespace

// Target may be a folder or a full file name: "a\b.txt" copied to the existing folder "C:\Out"
// becomes "C:\Out\b.txt"; any other Target is taken as the new file's name. A file already there
// is overwritten.
bool CopyToFolder(const std::string& Source, const std::string& Target, std::string& Error) {
  std::string To = Target;
  if (IsFolder(Target)) {
    size_t Slash = Source.find_last_of("\\/");
    To = Target + "\\" + (Slash == std::string::npos ? Source : Source.substr(Slash + 1));
  }
  if (!CopyFileA(Source.c_str(), To.c_str(), FALSE)) {
    Error = "cannot copy " + Source + " to " + To + ": " + SystemErrorText(GetLastError());
    return false;
  }
  return true;
}

// Binary mode writes the text's line ends as they are. fclose is part of the check because
// buffered bytes may reach the disk only then.
bool WriteTextFile(const std::string& Path, const std::string& Text, std::string& Error) {
  FILE* File = std::fopen(Path.c_str(), "wb");
  if (File == nullptr || std::fwrite(Text.data(), 1, Text.size(), File) != Text.size() || std::fclose(File) != 0) {
    Error = "cannot write " + Path;
    return false;
  }
  return true;
}

// Success here means that the drive ran full. The file is left in place and holds the space until
// someone deletes it.
bool FillDrive(const std::string& Path, std::string& Error) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) {
    Error = "cannot make " + Path + ": " + SystemErrorText(GetLastError());
    return false;
  }
  static const char Block[4096] = {};
  DWORD Code = NO_ERROR;
  // Smaller and smaller writes, so that the last bytes of the drive are taken too.
  for (DWORD Size = sizeof Block; Size > 0; Size /= 2) {
    DWORD Written = 0;
    while (WriteFile(File, Block, Size, &Written, nullptr) && Written == Size) {
    }
    // Read at once, because CloseHandle below may change the last error. A code other than a full
    // disk ends the filling and is reported.
    Code = GetLastError();
    if (Code != ERROR_DISK_FULL && Code != ERROR_HANDLE_DISK_FULL) break;
  }
  CloseHandle(File);
  if (Code == ERROR_DISK_FULL || Code == ERROR_HANDLE_DISK_FULL) return true;
  Error = "cannot fill the drive of " + Path + ": " + SystemErrorText(Code);
  return false;
}

bool DeletePath(const std::string& Path, std::string& Error) {
  // DeleteFileA refuses a read-only file, so the attribute is cleared first. The result is not
  // looked at: a missing file is reported by the deletion itself.
  SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!DeleteFileA(Path.c_str())) {
    Error = "cannot delete " + Path + ": " + SystemErrorText(GetLastError());
    return false;
  }
  return true;
}

bool MakeFolder(const std::string& Path, std::string& Error) {
  // Every level in turn, as "mkdir -p" does.
  for (size_t I = 0; I <= Path.size(); ++I) {
    if (I < Path.size() && Path[I] != '\\' && Path[I] != '/') continue;
    // "C:\A\B" gives "C:", "C:\A" and "C:\A\B" in turn; the loop runs to I == Path.size() so that
    // the last level is taken without a separator after it. The drive, the empty level before a
    // leading slash and folders already there are skipped.
    std::string Level = Path.substr(0, I);
    if (Level.empty() || Level.back() == ':' || IsFolder(Level)) continue;
    if (!CreateDirectoryA(Level.c_str(), nullptr)) {
      Error = "cannot make folder " + Level + ": " + SystemErrorText(GetLastError());
      return false;
    }
  }
  return true;
}

// A folder that does not exist is a failure here, unlike a missing key in DeleteRegistryKey.
bool RemoveFolder(const std::string& Path, std::string& Error) {
  if (!IsFolder(Path)) {
    Error = Path + " is not a folder";
    return false;
  }
  return RemoveTree(Path, Error);
}

// True for a folder as well as for a file.
bool PathExists(const std::string& Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Succeeds only for a folder that exists and holds nothing; otherwise Error names everything
// found, so that a failed step shows what was left behind.
bool CheckFolderEmpty(const std::string& Folder, std::string& Error) {
  WIN32_FIND_DATAA Found;
  const char* Separator = !Folder.empty() && Folder.back() == '\\' ? "" : "\\";   // a drive's root ends in one
  HANDLE Search = FindFirstFileA((Folder + Separator + "*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) {
    // Kept before IsFolder is called, which may change the last error.
    DWORD Code = GetLastError();
    if (Code == ERROR_FILE_NOT_FOUND && IsFolder(Folder)) return true;   // a drive's root has no "." either
    Error = Folder + " cannot be listed: " + SystemErrorText(Code);
    return false;
  }
  std::string Names;
  do {
    std::string Name = Found.cFileName;
    if (Name != "." && Name != "..") Names += (Names.empty() ? "" : ", ") + Name;
  } while (FindNextFileA(Search, &Found));
  FindClose(Search);
  if (Names.empty()) return true;
  Error = Folder + " holds " + Names;
  return false;
}

// The size is compared as decimal text, so Bytes must be plain digits: "0100" does not match a
// file of 100 bytes.
bool CheckFileSize(const std::string& Path, const std::string& Bytes, std::string& Error) {
  WIN32_FILE_ATTRIBUTE_DATA Data;
  if (!GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data)) {
    Error = Path + " does not exist";
    return false;
  }
  // The size comes in two halves of 32 bits: high 1 and low 0 make 4294967296.
  unsigned long long Size = (static_cast<unsigned long long>(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow;
  if (std::to_string(Size) != Bytes) {
    Error = Path + " has " + std::to_string(Size) + " bytes";
    return false;
  }
  return true;
}

bool CheckFilesSame(const std::string& Path, const std::string& Other, std::string& Error) {
  for (const std::string* Each : {&Path, &Other})
    if (!PathExists(*Each)) {
      Error = *Each + " does not exist";
      return false;
    }
  const TBytes A = ReadFileBytes(Path), B = ReadFileBytes(Other);
  if (A == B) return true;
  size_t At = 0;
  while (At < A.size() && At < B.size() && A[At] == B[At]) ++At;
  // At counts from 0. When one file is the beginning of the other, it is the shorter one's size:
  // "abc" and "abcd" differ from byte 3 on.
  Error = Path + " (" + std::to_string(A.size()) + " bytes) and " + Other + " (" + std::to_string(B.size()) +
          " bytes) differ from byte " + std::to_string(At) + " on";
  return false;
}

// Gives text values as stored, with the variables of a REG_EXPAND_SZ not expanded, and a REG_DWORD
// as its decimal number; other types are an error.
bool ReadRegistryString(const std::string& Key, const std::string& Name, std::string& Text, std::string& Error) {
  HKEY Root, Handle;
  std::string SubKey;
  if (!SplitKey(Key, Root, SubKey, Error)) return false;
  if (RegOpenKeyExA(Root, SubKey.c_str(), 0, KEY_READ, &Handle) != ERROR_SUCCESS) {
    Error = "key " + Quoted(Key) + " does not exist";
    return false;
  }
  std::vector<char> Data(65536);
  // One byte less than the buffer, because a registry string may be stored without its closing
  // zero and one is added at Data[Size] below.
  DWORD Type = 0, Size = static_cast<DWORD>(Data.size() - 1);
  LONG Status = RegQueryValueExA(Handle, Name.c_str(), nullptr, &Type, reinterpret_cast<BYTE*>(Data.data()), &Size);
  RegCloseKey(Handle);
  if (Status != ERROR_SUCCESS) {
    Error = "value " + Quoted(Name) + " does not exist in " + Quoted(Key);
    return false;
  }
  if (Type == REG_SZ || Type == REG_EXPAND_SZ) {
    Data[Size] = '\0';
    Text = Data.data();
  } else if (Type == REG_DWORD && Size == 4) {
    Text = std::to_string(*reinterpret_cast<DWORD*>(Data.data()));
  } else {
    Error = "value " + Quoted(Name) + " has type " + std::to_string(Type) + ", not text";
    return false;
  }
  return true;
}

// A number is matched in its decimal form: a REG_DWORD of 0x10 is compared as "16".
bool CheckRegistryValue(const std::string& Key, const std::string& Name, const std::string& Expected,
                        std::string& Error) {
  std::string Text;
  if (!ReadRegistryString(Key, Name, Text, Error)) return false;
  if (!TextMatches(Expected, Text)) {
    Error = "value " + Quoted(Name) + " is " + Quoted(Text);
    return false;
  }
  return true;
}

// With Name null the key itself must be gone; otherwise only that value, and a missing key counts
// as a missing value.
bool CheckRegistryAbsent(const std::string& Key, const std::string* Name, std::string& Error) {
  HKEY Root, Handle;
  std::string SubKey;
  if (!SplitKey(Key, Root, SubKey, Error)) return false;
  if (RegOpenKeyExA(Root, SubKey.c_str(), 0, KEY_READ, &Handle) != ERROR_SUCCESS) return true;
  bool Present = true;
  // No buffer is passed: the call only asks whether the value is there, whatever its type.
  if (Name != nullptr) Present = RegQueryValueExA(Handle, Name->c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(Handle);
  if (Present) Error = Name == nullptr ? "key " + Quoted(Key) + " exists" : "value " + Quoted(*Name) + " exists";
  return !Present;
}

bool DeleteRegistryKey(const std::string& Key, std::string& Error) {
  HKEY Root;
  std::string SubKey;
  if (!SplitKey(Key, Root, SubKey, Error)) return false;
  // Catches "HKCU" and "HKCU\" alike, before DeleteKeyTree could start on everything under the
  // root.
  if (SubKey.empty()) {
    Error = "will not delete a whole registry root";
    return false;
  }
  LONG Status = DeleteKeyTree(Root, SubKey);
  // A key that is not there is already in the wanted state, so resetting it before a first run
  // succeeds.
  if (Status != ERROR_SUCCESS && Status != ERROR_FILE_NOT_FOUND) {
    Error = "cannot delete " + Quoted(Key) + ": " + SystemErrorText(Status);
    return false;
  }
  return true;
}

// Writes REG_SZ whatever the text looks like, replacing a value of that name. RegCreateKeyExA
// opens the key when it exists and otherwise makes it with the levels above it.
bool SetRegistryValue(const std::string& Key, const std::string& Name, const std::string& Text, std::string& Error) {
  HKEY Root, Handle;
  std::string SubKey;
  if (!SplitKey(Key, Root, SubKey, Error)) return false;
  LONG Status = RegCreateKeyExA(Root, SubKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &Handle, nullptr);
  if (Status == ERROR_SUCCESS) {
    // The size of a REG_SZ counts its closing zero, hence the + 1.
    Status = RegSetValueExA(Handle, Name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(Text.c_str()),
                            static_cast<DWORD>(Text.size() + 1));
    RegCloseKey(Handle);
  }
  if (Status != ERROR_SUCCESS) {
    Error = "cannot set " + Quoted(Name) + " in " + Quoted(Key) + ": " + SystemErrorText(Status);
    return false;
  }
  return true;
}
