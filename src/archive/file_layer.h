// The file layer of the gathering stage, the trailer reader and the unpack stage: thin calls over the
// Win32 file API that raise EInOutError (texts by code) instead of returning failure.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>

// Opens Path with the given CreateFileA access, share mode and disposition; raises EInOutError with the
// system's error code when it fails.
HANDLE FileOpen(const std::string& Path, DWORD Access, DWORD Share, DWORD Disposition);
uint32_t FileSize(HANDLE File);
void FileSeek(HANDLE File, int32_t Position);          // from the start; a negative position fails
uint32_t FilePosition(HANDLE File);
bool FileAtEnd(HANDLE File);                            // read position has reached the size
uint32_t FileRead(HANDLE File, void* Buffer, uint32_t Count);       // bytes read, fewer at the end
void FileReadExactly(HANDLE File, void* Buffer, uint32_t Count);    // fewer raises code 100
void FileWriteAll(HANDLE File, const void* Buffer, uint32_t Count); // fewer raises code 101
void FileTruncate(HANDLE File);                         // cut at the current position
void FileClose(HANDLE File);
