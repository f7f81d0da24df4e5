// The start-up read of the extension area: the file's tail up to its logical end read into memory once, and
// taken apart there by the reader that mkdist and the fuzz target share (setup_tail.h).
#include "archive/setup_extension.h"
#include <cstdlib>
#include "archive/file_layer.h"
#include "format/damaged_setup.h"
#include "format/product_block.h"
#include "format/setup_file_end.h"
#include "format/setup_tail.h"
#include "format/trailer_check.h"
#include "runtime/own_module.h"

TSetupExtension SetupExtension;

TText (*SetupFilePath)() = OwnModulePath;

namespace {

// The open setup file's logical end (SetupLogicalEnd) from its length and PE header: the length, or where
// a certificate table that ends the file begins (a signature added after mkdist).
uint32_t ReadSetupLogicalEnd(HANDLE File) {
  uint32_t Length = FileSize(File);
  uint8_t Header[PeHeaderSpan];
  const uint32_t Count = Length < PeHeaderSpan ? Length : PeHeaderSpan;
  FileSeek(File, 0);
  FileReadExactly(File, Header, Count);
  return SetupLogicalEnd(FindCertificateTable(Header, Count), Length);
}

// What the start-up read found at the file's end; written by ReadArea only. Here rather than on the stack:
// the trailer's table is large, and the read runs once.
TSetupEnd StartUpEnd;
// Why no trailer could be read there (a file too short for the one it announces), for CheckSetupTrailer.
TText StartUpTrailerProblem;

// No trailer found: no files, no image.
void ForgetStartUpTrailer() {
  StartUpEnd.HasTrailer = false;
  StartUpEnd.Trailer.TotalSize = 0;
  StartUpEnd.Trailer.Count = 0;
}

// Reads Count bytes at Position into Into.
void ReadAt(HANDLE File, uint32_t Position, void* Into, uint32_t Count) {
  FileSeek(File, static_cast<int32_t>(Position));
  if (Count) FileReadExactly(File, Into, Count);
}

void ReadArea(HANDLE File, const void* Address) {
  const uint32_t LogicalEnd = ReadSetupLogicalEnd(File);
  const uint32_t TailStart = SetupTailStart(LogicalEnd);
  // The tail stays in memory for the run: the blocks, the product block's values among them, are used from
  // there. One byte more, so that an empty file is not taken for a failed allocation.
  uint8_t* Tail = static_cast<uint8_t*>(std::malloc(LogicalEnd - TailStart + 1));
  if (!Tail) Raise(EOutOfMemory(Address));
  ReadAt(File, TailStart, Tail, LogicalEnd - TailStart);
  TSetupEnd& End = StartUpEnd;
  const TText Problem = ReadSetupTail(Tail, TailStart, LogicalEnd, End);
  SetupExtension.CarriesTrailer = !End.HasTrailer || End.Trailer.Count != 0 || End.Trailer.TotalSize != 0;
  if (!End.HasTrailer) {
    ForgetStartUpTrailer();   // what was parsed of it is no trailer
    StartUpTrailerProblem = Problem;   // told once the names are known, as any other trailer's fault
    return;
  }
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  SetupExtension.HasArea = End.HasArea;
  SetupExtension.Area = End.Area;
  SetupExtension.HasIntegrity = End.HasIntegrity;
  SetupExtension.Integrity = End.Integrity;
}

}  // namespace

void ReadSetupExtensionFrom(TCString Path) {
  const void* Address = __builtin_return_address(0);
  SetupExtension = TSetupExtension{};
  ForgetStartUpTrailer();
  HANDLE File = FileOpen(Path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  TCloseOnError Closer = {File};
  ReadArea(File, Address);
  Closer.Dismiss();
  FileClose(File);
}

void ReadSetupExtension() { ReadSetupExtensionFrom(SetupFilePath()); }

const TTrailer& StartUpTrailer() { return StartUpEnd.Trailer; }

void CheckSetupTrailer() {
  if (!SetupExtension.CarriesTrailer) return;
  const TText Fault =
      StartUpEnd.HasTrailer ? TrailerFault(StartUpEnd.Trailer, ConfiguredOwnNames(SetupConfig)) : StartUpTrailerProblem;
  if (Fault.empty()) return;
  // Without an area the trailer was read where none may be: the file's end is not where it was written.
  const TText Problem = SetupExtension.HasArea ? DamagedSetupText(Fault)
                                               : DamagedSetupText(Joined({"its end holds no sound trailer, as when "
                                                                          "the file is cut short or lengthened (",
                                                                          Fault, ")"}));
  Raise(EDamagedSetup(Problem, __builtin_return_address(0)));
}
