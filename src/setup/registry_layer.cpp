// The registry layer: key creation and string values with the program's error messages. Failures raise
// ERegistryError; nothing here shows a message itself.
#include "setup/registry_layer.h"
#include <vector>
#include "setup/errors.h"

HKEY RegistryCreateKey(HKEY Parent, const std::string& SubKey) {
  HKEY Key = nullptr;
  LONG Status = RegCreateKeyExA(Parent, SubKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &Key, nullptr);
  if (Status != ERROR_SUCCESS) Raise(ERegistryError("Failed to create key " + SubKey, __builtin_return_address(0)));
  return Key;
}

void RegistryWriteString(HKEY Key, const std::string& Name, const std::string& Value) {
  LONG Status = RegSetValueExA(Key, Name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(Value.c_str()),
                               static_cast<DWORD>(Value.size() + 1));
  if (Status != ERROR_SUCCESS)
    Raise(ERegistryError("Failed to set data for '" + Name + "'", __builtin_return_address(0)));
}

// Reads the value's bytes; the key is open here and closed by the caller.
static std::string ReadOpenKeyString(HKEY Key, const std::string& Name) {
  DWORD Type = 0, Size = 0;
  if (RegQueryValueExA(Key, Name.c_str(), nullptr, &Type, nullptr, &Size) != ERROR_SUCCESS) return std::string();
  if (Type != REG_SZ && Type != REG_EXPAND_SZ)
    Raise(ERegistryError("Invalid data type for '" + Name + "'", __builtin_return_address(0)));
  std::vector<char> Data(Size + 1, '\0');
  if (RegQueryValueExA(Key, Name.c_str(), nullptr, &Type, reinterpret_cast<BYTE*>(Data.data()), &Size) !=
      ERROR_SUCCESS)
    return std::string();
  return std::string(Data.data());   // stops at the first zero byte
}

std::string RegistryReadString(HKEY Root, const std::string& KeyPath, const std::string& Name) {
  HKEY Key = nullptr;
  if (RegOpenKeyExA(Root, KeyPath.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS) return std::string();
  TCloseKeyOnError Closer = {Key};
  std::string Value = ReadOpenKeyString(Key, Name);
  Closer.Dismiss();
  RegCloseKey(Key);
  return Value;
}

void RegistryCloseKey(HKEY Key) { RegCloseKey(Key); }
