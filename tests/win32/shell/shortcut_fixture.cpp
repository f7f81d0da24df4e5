// Helpers of the shortcut tests: the Programs value and the removal of test folders.
#include "shortcut_fixture.h"

namespace {

const char ShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The name a fresh prefix stores; the program asks for "programs", and value names ignore case.
const char ProgramsName[] = "Programs";

HKEY OpenShellFolders() {
  HKEY Key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, ShellFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &Key, nullptr);
  return Key;
}

void SetValue(DWORD Type, const BYTE* Data, DWORD Size) {
  HKEY Key = OpenShellFolders();
  // Removed first so that the stored name is ours whatever case it had.
  RegDeleteValueA(Key, ProgramsName);
  RegSetValueExA(Key, ProgramsName, 0, Type, Data, Size);
  RegCloseKey(Key);
}

}  // namespace

TProgramsValueKeeper::TProgramsValueKeeper() : Existed(false), Type(REG_NONE) {
  HKEY Key = OpenShellFolders();
  DWORD Size = 0;
  if (RegQueryValueExA(Key, ProgramsName, nullptr, &Type, nullptr, &Size) == ERROR_SUCCESS) {
    Data.resize(Size);
    Existed = RegQueryValueExA(Key, ProgramsName, nullptr, &Type, Data.data(), &Size) == ERROR_SUCCESS;
  }
  RegCloseKey(Key);
}

TProgramsValueKeeper::~TProgramsValueKeeper() {
  if (Existed) {
    SetValue(Type, Data.data(), static_cast<DWORD>(Data.size()));
  } else {
    DeleteProgramsValue();
  }
}

void SetProgramsValue(DWORD Type, const std::string& Text) {
  SetValue(Type, reinterpret_cast<const BYTE*>(Text.c_str()), static_cast<DWORD>(Text.size() + 1));
}

void SetProgramsDword(DWORD Value) { SetValue(REG_DWORD, reinterpret_cast<const BYTE*>(&Value), sizeof Value); }

void DeleteProgramsValue() {
  HKEY Key = OpenShellFolders();
  RegDeleteValueA(Key, ProgramsName);
  RegCloseKey(Key);
}
