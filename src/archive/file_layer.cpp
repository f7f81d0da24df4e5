// The file layer: each call does one Win32 file operation and turns its failure into EInOutError.
// The address recorded is the return address into the caller, so the error box points at the failing step.
#include "archive/file_layer.h"
#include "base/errors.h"

namespace {

// The two ways the system says a disk is full; a person expects "Disk full" for both.
constexpr DWORD SystemDiskFull = ERROR_DISK_FULL;             // 112
constexpr DWORD SystemHandleDiskFull = ERROR_HANDLE_DISK_FULL; // 39

[[noreturn]] void RaiseCode(int32_t Code, const void* Address) { Raise(EInOutError(Code, Address)); }

[[noreturn]] void RaiseSystemError(const void* Address) {
  DWORD Code = GetLastError();
  if (Code == SystemDiskFull || Code == SystemHandleDiskFull) RaiseCode(DiskFull, Address);
  RaiseCode(static_cast<int32_t>(Code), Address);
}

// The same for a call on a path: a refused access names the file, since the person must find what is in
// the way (a folder of its name, a read-only or running program).
[[noreturn]] void RaisePathError(TCString Path, const void* Address) {
  if (GetLastError() == ERROR_ACCESS_DENIED)
    Raise(EInOutError(FileAccessDenied, Joined({InOutErrorText(FileAccessDenied), ": ", Path.Chars}), Address));
  RaiseSystemError(Address);
}

// The work files held now (HoldWorkFile), by slot; empty when none. Written by HoldWorkFile,
// ReleaseWorkFile and DiscardWorkFiles only.
TText WorkFiles[WorkSlots];

// A failure's clean-up: each work file goes. Its handle is still open (FILE_SHARE_DELETE lets it go
// regardless), so the system removes it when the handle closes, with the process at the latest.
void DiscardWorkFiles() {
  for (TText& Path : WorkFiles) {
    if (!Path.empty()) DeleteFileA(Path.c_str());
    Path = TText();
  }
}

void RequireOpen(HANDLE File, const void* Address) {
  if (File == nullptr || File == INVALID_HANDLE_VALUE) RaiseCode(FileNotOpen, Address);
}

uint32_t SizeOf(HANDLE File, const void* Address) {
  RequireOpen(File, Address);
  DWORD High = 0;
  SetLastError(NO_ERROR);
  DWORD Low = GetFileSize(File, &High);
  if (Low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) RaiseSystemError(Address);
  return Low;
}

uint32_t PositionOf(HANDLE File, const void* Address) {
  RequireOpen(File, Address);
  SetLastError(NO_ERROR);
  DWORD Position = SetFilePointer(File, 0, nullptr, FILE_CURRENT);
  if (Position == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) RaiseSystemError(Address);
  return Position;
}

uint32_t ReadSome(HANDLE File, void* Buffer, uint32_t Count, const void* Address) {
  RequireOpen(File, Address);
  DWORD Read = 0;
  if (!ReadFile(File, Buffer, Count, &Read, nullptr)) RaiseSystemError(Address);
  return Read;
}

}  // namespace

HANDLE FileOpen(TCString Path, DWORD Access, DWORD Share, DWORD Disposition) {
  HANDLE File = CreateFileA(Path.Chars, Access, Share, nullptr, Disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) RaisePathError(Path, __builtin_return_address(0));
  return File;
}

uint32_t FileSize(HANDLE File) { return SizeOf(File, __builtin_return_address(0)); }

void FileSeek(HANDLE File, int32_t Position) {
  const void* Address = __builtin_return_address(0);
  RequireOpen(File, Address);
  // Refused before the call, so the position stays where it was.
  if (Position < 0) RaiseCode(NegativeSeek, Address);
  SetLastError(NO_ERROR);
  DWORD Result = SetFilePointer(File, Position, nullptr, FILE_BEGIN);
  if (Result == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) RaiseSystemError(Address);
}

uint32_t FilePosition(HANDLE File) { return PositionOf(File, __builtin_return_address(0)); }

bool FileAtEnd(HANDLE File) {
  const void* Address = __builtin_return_address(0);
  return PositionOf(File, Address) >= SizeOf(File, Address);
}

uint32_t FileRead(HANDLE File, void* Buffer, uint32_t Count) {
  return ReadSome(File, Buffer, Count, __builtin_return_address(0));
}

void FileReadExactly(HANDLE File, void* Buffer, uint32_t Count) {
  const void* Address = __builtin_return_address(0);
  // One ReadFile delivers all a disk file has; a pipe or network file may deliver less, hence the loop.
  uint8_t* Into = static_cast<uint8_t*>(Buffer);
  uint32_t Total = 0;
  while (Total < Count) {
    uint32_t Read = ReadSome(File, Into + Total, Count - Total, Address);
    if (Read == 0) RaiseCode(ReadBeyondEndOfFile, Address);
    Total += Read;
  }
}

void FileWriteAll(HANDLE File, const void* Buffer, uint32_t Count) {
  const void* Address = __builtin_return_address(0);
  RequireOpen(File, Address);
  DWORD Written = 0;
  if (!WriteFile(File, Buffer, Count, &Written, nullptr)) RaiseSystemError(Address);
  if (Written < Count) RaiseCode(DiskFull, Address);
}

void FileTruncate(HANDLE File) {
  const void* Address = __builtin_return_address(0);
  RequireOpen(File, Address);
  if (!SetEndOfFile(File)) RaiseSystemError(Address);
}

void FileClose(HANDLE File) {
  const void* Address = __builtin_return_address(0);
  RequireOpen(File, Address);
  if (!CloseHandle(File)) RaiseSystemError(Address);
}

void RaiseLastFileError(TCString Path, const void* Address) { RaisePathError(Path, Address); }

void FileReplace(TCString From, TCString To) {
  if (!MoveFileExA(From.Chars, To.Chars, MOVEFILE_REPLACE_EXISTING)) RaisePathError(To, __builtin_return_address(0));
}

void HoldWorkFile(TWorkSlot Slot, TCString Path) {
  WorkFiles[Slot] = Path.Chars;
  RaiseCleanUp = DiscardWorkFiles;
}

void ReleaseWorkFile(TWorkSlot Slot) {
  WorkFiles[Slot] = TText();
  for (const TText& Path : WorkFiles)
    if (!Path.empty()) return;
  RaiseCleanUp = nullptr;
}

bool FileExists(TCString Path) {
  DWORD Attributes = GetFileAttributesA(Path.Chars);
  return Attributes != INVALID_FILE_ATTRIBUTES && !(Attributes & FILE_ATTRIBUTE_DIRECTORY);
}
