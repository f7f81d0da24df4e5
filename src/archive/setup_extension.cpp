// The start-up read of the extension area: the logical end, the trailer's count and start, the footer
// before it, the blocks, and the integrity block held against the trailer it was made with.
#include "archive/setup_extension.h"
#include <vector>
#include "archive/file_directory.h"
#include "archive/file_layer.h"
#include "archive/setup_file_end.h"
#include "archive/setup_layout.h"
#include "archive/trailer_layout.h"
#include "setup/own_module.h"

TSetupExtension SetupExtension;

uint32_t SetupFileLogicalEnd(HANDLE File) {
  uint32_t Length = FileSize(File);
  std::vector<uint8_t> Header(Length < PeHeaderSpan ? Length : PeHeaderSpan);
  FileSeek(File, 0);
  FileReadExactly(File, Header.data(), static_cast<uint32_t>(Header.size()));
  return SetupLogicalEnd(FindCertificateTable(Header.data(), Header.size()), Length);
}

TText (*SetupFilePath)() = OwnModulePath;

namespace {

// Reads Count bytes at Position; a position before the file's start raises like the trailer reader's.
std::vector<uint8_t> ReadAt(HANDLE File, int64_t Position, uint32_t Count) {
  std::vector<uint8_t> Bytes(Count);
  FileSeek(File, Position < 0 ? -1 : static_cast<int32_t>(Position));
  if (Count) FileReadExactly(File, Bytes.data(), Count);
  return Bytes;
}

void ReadArea(HANDLE File, const void* Address) {
  const uint32_t End = SetupFileLogicalEnd(File);
  if (End < TrailerTailSize) return;   // the trailer reader reports a file this short
  const uint8_t Count = ReadAt(File, End - int64_t(TrailerTailSize), 1)[0];
  const int64_t TrailerStart = End - int64_t(TrailerSize(Count));
  if (TrailerStart < int64_t(ExtensionFooterSize)) return;
  std::vector<uint8_t> Footer = ReadAt(File, TrailerStart - ExtensionFooterSize, ExtensionFooterSize);
  TExtensionFooter Fields;
  if (!ReadExtensionFooter(Footer.data(), Fields)) return;
  const uint32_t Before = static_cast<uint32_t>(TrailerStart - ExtensionFooterSize);
  TText Problem = ExtensionFooterProblem(Fields, Before);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  std::vector<uint8_t> Blocks = ReadAt(File, Before - int64_t(Fields.Length), Fields.Length);
  Problem = ParseExtensionBlocks(Blocks.data(), Fields, SetupExtension.Area);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  SetupExtension.HasArea = true;

  const TExtensionBlock* Integrity = FindExtensionBlock(SetupExtension.Area, IntegrityBlock);
  if (!Integrity) return;
  Problem = DecodeIntegrity(Integrity->Payload, SetupExtension.Integrity);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  std::vector<uint8_t> Trailer = ReadAt(File, TrailerStart, static_cast<uint32_t>(TrailerSize(Count)));
  const int32_t TotalSizeRead = TrailerInt32(Trailer.data() + Trailer.size() - 4);
  Problem = TrailerIntegrityProblem(SetupExtension.Integrity, Trailer.data(), Trailer.size(), TotalSizeRead);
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
