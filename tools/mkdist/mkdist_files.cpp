// Shared helpers of the mkdist commands: files, entry names, the decoding of joined volumes and the
// entry table.
#include "mkdist_files.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include "archive/placement_rules.h"
#include "lzh/lzh_decoder.h"

namespace fs = std::filesystem;

// Moves whole files between disk and memory, turns joined volumes back into the image, and words
// names, placements and entry tables for output. DecodeStream sets up the file-wide Decoding
// record, through which StreamSource and ImageCollector find their buffers while LzhDecode runs;
// the result then goes to StreamProblem with the stream's size. File failures leave as TToolError,
// whereas name and stream problems come back as text, empty when there is none.
std::vector<uint8_t> ReadWholeFile(const fs::path& Path) {
  std::error_code Error;
  // Asked before opening, because on some systems a folder opens like a file and fails only at the
  // first read.
  if (fs::is_directory(Path, Error)) throw TToolError{Path.string() + ": is a folder, not a file"};
  std::ifstream In(Path, std::ios::binary);
  if (!In) throw TToolError{Path.string() + ": cannot be read: " + std::strerror(errno)};
  std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (In.bad()) throw TToolError{Path.string() + ": read failed"};
  return Bytes;
}

void WriteWholeFile(const fs::path& Path, const uint8_t* Bytes, size_t Count) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  if (Out) Out.write(reinterpret_cast<const char*>(Bytes), static_cast<std::streamsize>(Count));
  // Closing flushes what is still buffered, so a full disk may show only here; the check below has
  // to follow it.
  if (Out) Out.close();
  if (!Out) throw TToolError{Path.string() + ": cannot be written: " + std::strerror(errno)};
}

std::string EntryNameProblem(const std::string& Name, const TOwnFileNames& Own) {
  TNameFault Fault = InstallableNameFault(Name, Own);
  if (Fault == NameFine) return "";
  return "the name \"" + Printable(Name) + "\" " + NameFaultText(Fault, Name, Own).c_str();
}

std::string Printable(const std::string& Text) {
  std::string Out;
  for (char C : Text) {
    unsigned char Byte = static_cast<unsigned char>(C);
    // A backslash counts as printable and passes unchanged, so the result is for reading and
    // cannot be turned back with certainty. A line feed becomes the four characters \x0A.
    if (Byte >= 0x20 && Byte < 0x7F) {
      Out += C;
    } else {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\x%02X", Byte);
      Out += Escape;
    }
  }
  return Out;
}

namespace {

// The decoder's callbacks carry no context: one decoding at a time, through this record.
struct TDecoding {
  const std::vector<uint8_t>* Stream;
  size_t Next;
  uint64_t EmptyCalls;   // source calls after the stream's end, which delivered nothing
  std::vector<uint8_t>* Image;
  size_t Wanted;
};

TDecoding Decoding;

// Like the setup program's byte source: after the stream's last byte it reports no byte.
void StreamSource(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  Done = 0;
  for (uint16_t I = 0; I < Count && Decoding.Next < Decoding.Stream->size(); ++I) {
    Buffer[I] = (*Decoding.Stream)[Decoding.Next++];
    ++Done;
  }
  // A call that delivers even one byte is not counted, so the count starts only when the stream
  // was already used up.
  if (Done == 0) ++Decoding.EmptyCalls;
}

void ImageCollector(uint8_t* Buffer, uint16_t Count, uint16_t& Done) {
  // Bytes past Wanted are dropped but still reported as taken, so the image never outgrows the
  // size asked for.
  for (uint16_t I = 0; I < Count && Decoding.Image->size() < Decoding.Wanted; ++I)
    Decoding.Image->push_back(Buffer[I]);
  Done = Count;
}

}  // namespace

TDecoded DecodeStream(const std::vector<uint8_t>& Stream, int32_t ExpectedSize) {
  TDecoded Decoded;
  // A negative size becomes 0 here; converted directly, -1 would be the largest size_t and the
  // reserve below would fail.
  const size_t Wanted = ExpectedSize > 0 ? static_cast<size_t>(ExpectedSize) : 0;
  Decoded.Image.reserve(Wanted);
  // The record points at the caller's stream and the local result, so it must be filled before
  // LzhDecode and means nothing after this call.
  Decoding = {&Stream, 0, 0, &Decoded.Image, Wanted};
  RunFlag = 1;
  LzhDecode(ExpectedSize, StreamSource, ImageCollector);
  Decoded.Consumed = Decoding.Next;
  Decoded.EndsEarly = LzhBitsUsedPastEnd(Decoding.EmptyCalls) > 0;
  return Decoded;
}

std::string StreamProblem(const TDecoded& Decoded, size_t StreamSize) {
  if (Decoded.EndsEarly) return "the volumes end before the image is complete (a volume is short or missing)";
  // An empty image needs no bits at all, whatever the encoder wrote for it.
  if (!Decoded.Image.empty() && Decoded.Consumed < StreamSize)
    return "the volumes hold " + std::to_string(StreamSize - Decoded.Consumed) +
           " bytes after the end of the stream (a volume from another build?)";
  return "";
}

std::string PlacementText(const std::string& Name) {
  // The Help folder is asked first, so a name that both rules accept is described as going there.
  if (GoesToHelpFolder(Name)) return "Windows Help folder (destination if that fails)";
  if (KeptWhenPresent(Name)) return "destination, kept when it exists";
  return "destination";
}

void PrintEntries(const TTrailer& Trailer, bool WithPlacement) {
  std::printf("  %3s  %-19s  %10s  %10s%s\n", "#", "Name", "Offset", "Size", WithPlacement ? "  Placed in" : "");
  int Number = 0;
  for (uint16_t I = 0; I < Trailer.Count; ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    std::printf("  %3d  %-19s  %10d  %10d", ++Number, Printable(std::string(Entry.Name)).c_str(), Entry.Offset, Entry.Size);
    if (WithPlacement) std::printf("  %s", PlacementText(std::string(Entry.Name)).c_str());
    std::printf("\n");
  }
}
