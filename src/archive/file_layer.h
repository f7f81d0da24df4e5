// The file layer of the gathering stage, the trailer reader and the unpack stage: thin calls over the
// Win32 file API that raise EInOutError (texts by code) instead of returning failure. The error carries the
// code address of the caller's call, which the fatal error box shows.
#pragma once
#include <windows.h>
#include <cstdint>
#include "base/text.h"

// Opens Path with the given CreateFileA access, share mode and disposition (normal attributes); raises
// EInOutError with the system's error code when it fails ("File access denied: PATH" for a refused access).
HANDLE FileOpen(TCString Path, DWORD Access, DWORD Share, DWORD Disposition);
uint32_t FileSize(HANDLE File);
void FileSeek(HANDLE File, int32_t Position);          // from the start; a negative position raises 131
uint32_t FilePosition(HANDLE File);
bool FileAtEnd(HANDLE File);                            // read position has reached the size
uint32_t FileRead(HANDLE File, void* Buffer, uint32_t Count);       // bytes read, fewer at the end
void FileReadExactly(HANDLE File, void* Buffer, uint32_t Count);    // fewer raises 100
void FileWriteAll(HANDLE File, const void* Buffer, uint32_t Count); // fewer raises 101, so does a full disk
void FileTruncate(HANDLE File);                         // cut at the current position
void FileClose(HANDLE File);
// Renames the file From to To, replacing a file there (MoveFileExA, same drive). A refused access names To.
void FileReplace(TCString From, TCString To);

// Closes File when it goes out of scope, unless dismissed first: where errors are thrown, an error on its
// way out closes what the failing operation had opened. SETUP.EXE ends at the raise instead, and the
// process's end closes its files. The orderly way dismisses it and closes with FileClose, which raises.
struct TCloseOnError {
  HANDLE File;
  ~TCloseOnError() {
    if (File) CloseHandle(File);
  }
  void Dismiss() { File = nullptr; }
};

// Raises EInOutError for the calling thread's last error, as a file call of this layer on Path that failed
// with it would, at Address.
[[noreturn]] void RaiseLastFileError(TCString Path, const void* Address);

// Whether a file (not a folder) exists at Path. Never raises.
bool FileExists(TCString Path);

// The unpack stage's work files: the image under its work name, and the file the split is writing beside
// its place. While one is held, a failure raised anywhere deletes it before the error goes on (RaiseCleanUp),
// so that a failed run leaves no half-written file behind; open them with FILE_SHARE_DELETE. A kill leaves
// them, and the next run's files of the same names replace them.
enum TWorkSlot { ImageWorkSlot, SplitWorkSlot, WorkSlots };
void HoldWorkFile(TWorkSlot Slot, TCString Path);
void ReleaseWorkFile(TWorkSlot Slot);   // renamed into place, or deleted: a failure no longer touches it
