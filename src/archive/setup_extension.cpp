// The start-up read of the extension area: the logical end, the trailer's count and start, the footer
// before it, the blocks, and the integrity block held against the trailer it was made with.
#include "archive/setup_extension.h"
#include <cstdlib>
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/setup_file_end.h"
#include "archive/trailer_layout.h"
#include "setup/own_module.h"

TSetupExtension SetupExtension;

uint32_t SetupFileLogicalEnd(HANDLE File) {
  uint32_t Length = FileSize(File);
  uint8_t Header[PeHeaderSpan];
  const uint32_t Count = Length < PeHeaderSpan ? Length : PeHeaderSpan;
  FileSeek(File, 0);
  FileReadExactly(File, Header, Count);
  return SetupLogicalEnd(FindCertificateTable(Header, Count), Length);
}

TText (*SetupFilePath)() = OwnModulePath;

namespace {

// Reads Count bytes at Position into Into; a position before the file's start raises like the trailer
// reader's.
void ReadAt(HANDLE File, int64_t Position, void* Into, uint32_t Count) {
  FileSeek(File, Position < 0 ? -1 : static_cast<int32_t>(Position));
  if (Count) FileReadExactly(File, Into, Count);
}

void ReadArea(HANDLE File, const void* Address) {
  const uint32_t End = SetupFileLogicalEnd(File);
  if (End < TrailerTailSize) return;   // the trailer reader reports a file this short
  uint8_t Count = 0;
  ReadAt(File, End - int64_t(TrailerTailSize), &Count, 1);
  const int64_t TrailerStart = End - int64_t(TrailerSize(Count));
  if (TrailerStart < int64_t(ExtensionFooterSize)) return;
  uint8_t Footer[ExtensionFooterSize];
  ReadAt(File, TrailerStart - ExtensionFooterSize, Footer, ExtensionFooterSize);
  TExtensionFooter Fields;
  if (!ReadExtensionFooter(Footer, Fields)) return;
  const uint32_t Before = static_cast<uint32_t>(TrailerStart - ExtensionFooterSize);
  TText Problem = ExtensionFooterProblem(Fields, Before);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  // The blocks stay in memory for the run: the product block's values are used from there. One byte more,
  // so that an area without blocks is not taken for a failed allocation.
  uint8_t* Blocks = static_cast<uint8_t*>(std::malloc(Fields.Length + 1));
  if (!Blocks) Raise(EOutOfMemory(Address));
  ReadAt(File, Before - int64_t(Fields.Length), Blocks, Fields.Length);
  Problem = ParseExtensionBlocks(Blocks, Fields, SetupExtension.Area);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  SetupExtension.HasArea = true;

  const TBlockSpan Integrity = FindExtensionBlock(SetupExtension.Area, IntegrityBlock);
  if (!Integrity.Payload) return;
  Problem = DecodeIntegrity(Integrity.Payload, Integrity.Length, SetupExtension.Integrity);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  uint8_t Trailer[TrailerSize(TrailerMaxEntries)];
  const uint32_t TrailerLength = static_cast<uint32_t>(TrailerSize(Count));
  ReadAt(File, TrailerStart, Trailer, TrailerLength);
  const int32_t TotalSizeRead = TrailerInt32(Trailer + TrailerLength - 4);
  Problem = TrailerIntegrityProblem(SetupExtension.Integrity, Trailer, TrailerLength, TotalSizeRead);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  SetupExtension.HasIntegrity = true;
}

}  // namespace

void ReadSetupExtensionFrom(TCString Path) {
  const void* Address = __builtin_return_address(0);
  SetupExtension = TSetupExtension{};
  HANDLE File = FileOpen(Path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  TCloseOnError Closer = {File};
  ReadArea(File, Address);
  Closer.Dismiss();
  FileClose(File);
}

void ReadSetupExtension() { ReadSetupExtensionFrom(SetupFilePath()); }
