// The registry layer: key creation and string values with the program's error messages. Failures raise
// ERegistryError; nothing here shows a message itself.
#include "runtime/registry_layer.h"
#include "base/errors.h"

HKEY RegistryCreateKey(HKEY Parent, TCString SubKey) {
  HKEY Key = nullptr;
  LONG Status = RegCreateKeyExA(Parent, SubKey.Chars, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &Key, nullptr);
  if (Status != ERROR_SUCCESS)
    Raise(ERegistryError(TText("Failed to create key ") + SubKey.Chars, __builtin_return_address(0)));
  return Key;
}

void RegistryWriteString(HKEY Key, TCString Name, TCString Value) {
  const std::string_view Data = Value.Chars;
  LONG Status = RegSetValueExA(Key, Name.Chars, 0, REG_SZ, reinterpret_cast<const BYTE*>(Data.data()),
                               static_cast<DWORD>(Data.size() + 1));
  if (Status != ERROR_SUCCESS)
    Raise(ERegistryError(TText("Failed to set data for '") + Name.Chars + "'", __builtin_return_address(0)));
}

void RegistryWriteNumber(HKEY Key, TCString Name, DWORD Value) {
  LONG Status = RegSetValueExA(Key, Name.Chars, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Value), sizeof Value);
  if (Status != ERROR_SUCCESS)
    Raise(ERegistryError(TText("Failed to set data for '") + Name.Chars + "'", __builtin_return_address(0)));
}

// Reads the value's bytes; the key is open here and closed by the caller.
static TText ReadOpenKeyString(HKEY Key, const char* Name, bool& TooLong) {
  // Zero-filled and one longer than the size passed: a value stored without its zero still ends.
  char Data[TextCapacity + 2] = "";
  DWORD Type = 0, Size = TextCapacity + 1;
  LONG Status = RegQueryValueExA(Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(Data), &Size);
  if (Status != ERROR_SUCCESS && Status != ERROR_MORE_DATA) return TText();
  if (Type != REG_SZ && Type != REG_EXPAND_SZ)
    Raise(ERegistryError(TText("Invalid data type for '") + Name + "'", __builtin_return_address(0)));
  TooLong = Status == ERROR_MORE_DATA;
  if (TooLong) return TText();
  return TText(Data);   // stops at the first zero byte
}

TText RegistryReadString(HKEY Root, TCString KeyPath, TCString Name, bool& TooLong) {
  TooLong = false;
  HKEY Key = nullptr;
  if (RegOpenKeyExA(Root, KeyPath.Chars, 0, KEY_READ, &Key) != ERROR_SUCCESS) return TText();
  TCloseKeyOnError Closer = {Key};
  const TText Value = ReadOpenKeyString(Key, Name.Chars, TooLong);
  Closer.Dismiss();
  RegCloseKey(Key);
  return Value;
}

void RegistryCloseKey(HKEY Key) { RegCloseKey(Key); }
