// The registry layer: the uninstall entry's writes and the Programs folder's read, raising ERegistryError
// with the program's messages when they fail.
#pragma once
#include <windows.h>
#include "base/text.h"

// Opens (creating if missing) SubKey under Parent with full access; raises "Failed to create key %s".
HKEY RegistryCreateKey(HKEY Parent, TCString SubKey);
// Writes a REG_SZ value; raises "Failed to set data for '%s'".
void RegistryWriteString(HKEY Key, TCString Name, TCString Value);
// Writes a REG_DWORD value; raises as RegistryWriteString.
void RegistryWriteNumber(HKEY Key, TCString Name, DWORD Value);
// Reads a string value of Root\KeyPath: the empty text when the key or value is missing or empty;
// REG_SZ and REG_EXPAND_SZ as stored, cut at the first zero byte; any other type raises
// "Invalid data type for '%s'". A value longer than a text comes back empty with TooLong set (it is false
// otherwise): the caller decides what a value it cannot hold means. The key is closed before it returns.
TText RegistryReadString(HKEY Root, TCString KeyPath, TCString Name, bool& TooLong);
void RegistryCloseKey(HKEY Key);

// Closes Key when it goes out of scope, unless dismissed first: where errors are thrown, an error on its way
// out gives back the keys the failing operation had open. SETUP.EXE ends at the raise instead.
struct TCloseKeyOnError {
  HKEY Key;
  ~TCloseKeyOnError() {
    if (Key) RegistryCloseKey(Key);
  }
  void Dismiss() { Key = nullptr; }
};
