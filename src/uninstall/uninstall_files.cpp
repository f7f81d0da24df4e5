// The product's files: each held against its size and SHA-256 as shipped before it goes, the user's own
// files and the changed ones left where they are.
#include <windows.h>
#include <cstring>
#include "archive/platform_digest.h"
#include "base/errors.h"
#include "base/paths.h"
#include "format/filled_texts.h"
#include "format/placement_rules.h"
#include "format/product_block.h"
#include "product/applied_product.h"
#include "uninstall/uninstall_state.h"
#include "uninstall/uninstall_steps.h"

namespace {

constexpr DWORD DigestBlock = 65536;
uint8_t Block[DigestBlock];   // the digest's reads, one file at a time

enum TFound { NotThere, AsShipped, Changed };

// Whether Path is the file shipped. A file that cannot be read is judged changed: it stays.
TFound Judge(const TText& Path, const TUninstallFile& File) {
  const DWORD Attributes = GetFileAttributesA(Path.c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES || (Attributes & FILE_ATTRIBUTE_DIRECTORY)) return NotThere;
  HANDLE Handle = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (Handle == INVALID_HANDLE_VALUE) return Changed;
  DWORD High = 0;
  const DWORD Size = GetFileSize(Handle, &High);
  bool Same = High == 0 && Size == File.Size;
  TDigest Digest{};
  if (Same) DigestBegin(Digest);
  DWORD Read = 0;
  while (Same && ReadFile(Handle, Block, DigestBlock, &Read, nullptr) && Read > 0) DigestAdd(Digest, Block, Read);
  CloseHandle(Handle);
  if (!Same) return Changed;
  uint8_t Value[DigestSize];
  DigestEnd(Digest, Value);
  return std::memcmp(Value, File.Digest, DigestSize) == 0 ? AsShipped : Changed;
}

// A read-only file is still the product's: its flag goes and the delete is tried once more.
void RemoveFile(const TText& Path) {
  if (DeleteFileA(Path.c_str())) {
    NoteItem(UninstallState.Report.Removed, ShownPath(Path, UninstallState.Folder));
    return;
  }
  const DWORD Code = GetLastError();
  const DWORD Attributes = GetFileAttributesA(Path.c_str());
  if (Code == ERROR_ACCESS_DENIED && Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_READONLY) &&
      SetFileAttributesA(Path.c_str(), Attributes & ~FILE_ATTRIBUTE_READONLY) && DeleteFileA(Path.c_str())) {
    NoteItem(UninstallState.Report.Removed, ShownPath(Path, UninstallState.Folder));
    return;
  }
  NoteFailure(Path, Code);
}

// One place a file may be; true when it was (or is) there as shipped.
bool RemoveAt(const TText& Path, const TUninstallFile& File, TPass Pass) {
  const TFound Found = Judge(Path, File);
  if (Found == NotThere || Pass == LookOnly) return Found == AsShipped;
  if (Found == AsShipped)
    RemoveFile(Path);
  else
    NoteItem(UninstallState.Report.Kept, FilledTextOf<UninstallFilledCapacity>(ProductText(FieldChangedFileText), {ShownPath(Path, UninstallState.Folder)}));
  return Found == AsShipped;
}

}  // namespace

int RemoveShippedFiles(TPass Pass) {
  const TUninstallState& State = UninstallState;
  int Count = 0;
  size_t At = 0;
  TUninstallFile File;
  while (NextUninstallFile(State.List, At, File)) {
    // A help file is in the Help folder, or in the destination when the Help folder could not take it.
    const TPlacement Place = PlaceEntry(File.Name, State.Folder, State.WindowsDir);
    if (RemoveAt(Place.Target, File, Pass)) ++Count;
    if (!SamePath(Place.Target, Place.Fallback) && RemoveAt(Place.Fallback, File, Pass)) ++Count;
  }
  return Count;
}

void NoteAddedFiles() {
  const TUninstallState& State = UninstallState;
  WIN32_FIND_DATAA Found;
  HANDLE Search = FindFirstFileA(PathJoin(State.Folder, "*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return;
  do {
    if (std::strcmp(Found.cFileName, ".") == 0 || std::strcmp(Found.cFileName, "..") == 0) continue;
    const TText Path = PathJoin(State.Folder, Found.cFileName);
    if (ListedInBlock(State.List, Found.cFileName) || SamePath(Path, State.Self)) continue;
    NoteItem(UninstallState.Report.Kept, FilledTextOf<UninstallFilledCapacity>(ProductText(FieldAddedFileText), {Found.cFileName}));
  } while (FindNextFileA(Search, &Found));
  FindClose(Search);
}

void NoteFailure(const TText& Path, unsigned long Code) {
  NoteItem(UninstallState.Report.Failed,
           Joined({ShownPath(Path, UninstallState.Folder), ": ", InOutErrorText(static_cast<int32_t>(Code))}));
}

bool SamePath(const TText& A, const TText& B) {
  char LongA[MAX_PATH + 1], LongB[MAX_PATH + 1];
  const DWORD LengthA = GetLongPathNameA(A.c_str(), LongA, MAX_PATH);
  const DWORD LengthB = GetLongPathNameA(B.c_str(), LongB, MAX_PATH);
  return lstrcmpiA(LengthA > 0 && LengthA < MAX_PATH ? LongA : A.c_str(),
                   LengthB > 0 && LengthB < MAX_PATH ? LongB : B.c_str()) == 0;
}
