// File and registry steps of the autopilot: the disk changes a person makes between dialogs and the
// checks of what the program left behind. Each returns false with Error saying what it found instead.
#pragma once

#include <string>
#include "win32_files.h"   // WindowsPath: a scenario's Unix paths ("/work/...") go through drive Z:

bool CopyToFolder(const std::string& Source, const std::string& Target, std::string& Error);
bool WriteTextFile(const std::string& Path, const std::string& Text, std::string& Error);
// Writes Path until its drive is full (the write fails with ERROR_DISK_FULL); any other failure is one.
bool FillDrive(const std::string& Path, std::string& Error);
bool DeletePath(const std::string& Path, std::string& Error);
bool MakeFolder(const std::string& Path, std::string& Error);
bool RemoveFolder(const std::string& Path, std::string& Error);

bool PathExists(const std::string& Path);
bool CheckFolderEmpty(const std::string& Folder, std::string& Error);   // an existing folder with nothing in it
bool CheckFileSize(const std::string& Path, const std::string& Bytes, std::string& Error);
bool CheckFilesSame(const std::string& Path, const std::string& Other, std::string& Error);

// Keys are written "HKLM\Software\..." (also HKCU, HKCR, HKU, or the long HKEY_ names).
bool CheckRegistryValue(const std::string& Key, const std::string& Name, const std::string& Expected,
                        std::string& Error);
// A REG_SZ or REG_EXPAND_SZ value as stored (a REG_DWORD as a decimal number), into Text.
bool ReadRegistryString(const std::string& Key, const std::string& Name, std::string& Text, std::string& Error);
bool CheckRegistryAbsent(const std::string& Key, const std::string* Name, std::string& Error);
bool DeleteRegistryKey(const std::string& Key, std::string& Error);  // a missing key is fine
bool SetRegistryValue(const std::string& Key, const std::string& Name, const std::string& Text, std::string& Error);
