// Shared helpers of the mkdist commands: files, entry names and the entry table.
#include "mkdist_files.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include "format/placement_rules.h"
#include "format/product_block.h"

namespace fs = std::filesystem;

// Reads and writes whole files, checks names and numbers from the command line, and words entries
// for the terminal. The problem functions return a text, empty when nothing is wrong, and leave it
// to the caller to throw; ReadWholeFile, WriteWholeFile and ParseCount throw themselves. Names
// from a setup file or the command line go through Printable before they reach a message or the
// table.
std::string NotAFileProblem(const fs::path& Path) {
  std::error_code Error;
  const fs::file_status Status = fs::status(Path, Error);
  if (Status.type() == fs::file_type::directory) return "is a folder, not a file";
  // Opening a FIFO would wait for a writer for ever; a device never ends.
  if (fs::exists(Status) && Status.type() != fs::file_type::regular)
    return "is not a plain file (a FIFO, a device or a socket)";
  return "";
}

std::vector<uint8_t> ReadWholeFile(const fs::path& Path) {
  const std::string NotAFile = NotAFileProblem(Path);
  if (!NotAFile.empty()) throw TToolError{Path.string() + ": " + NotAFile};
  std::ifstream In(Path, std::ios::binary);
  if (!In) throw TToolError{Path.string() + ": cannot be read: " + std::strerror(errno)};
  std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (In.bad()) throw TToolError{Path.string() + ": read failed"};
  return Bytes;
}

void WriteWholeFile(const fs::path& Path, const uint8_t* Bytes, size_t Count) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  if (Out) Out.write(reinterpret_cast<const char*>(Bytes), static_cast<std::streamsize>(Count));
  // Closing flushes the stream's buffer, so a disk that fills up on the last bytes is noticed only
  // here; the test below covers opening, writing and closing together.
  if (Out) Out.close();
  if (!Out) throw TToolError{Path.string() + ": cannot be written: " + std::strerror(errno)};
}

std::string EntryNameProblem(const std::string& Name, const TOwnFileNames& Own) {
  TNameFault Fault = InstallableNameFault(Name, Own);
  if (Fault == NameFine) return "";
  return "the name \"" + Printable(Name) + "\" " + NameFaultText(Fault, Name, Own).c_str();
}

std::string NameOptionProblem(const std::string& Option, const std::string& Name, int Field) {
  // Field numbers start at 1 and the table's index at 0, so field 1 is ProductFields[0].
  const std::string Problem = ProductValueProblem(ProductFields[Field - 1], 0, Name).c_str();
  if (Problem.empty()) return "";
  return Option + ": \"" + Printable(Name) + "\" " + Problem;
}

int64_t ParseCount(const std::string& Option, const std::string& Text, bool AllowZero) {
  char* End = nullptr;
  // strtoll reports overflow only through errno, which it does not clear on success, so an old
  // error would refuse a good number.
  errno = 0;
  long long Value = std::strtoll(Text.c_str(), &End, 10);
  // End must have reached the end of the text, so 12x is refused at the x. Empty text needs its
  // own test: it parses as 0 with End at the terminator, which AllowZero would let pass.
  if (Text.empty() || *End != '\0' || errno != 0 || Value < 0 || (Value == 0 && !AllowZero))
    throw TUsageError{Option + (AllowZero ? " needs a whole number of 0 or more" : " needs a positive whole number") +
                      ", not '" + Text + "'"};
  return Value;
}

std::string Printable(const std::string& Text) {
  std::string Out;
  for (char C : Text) {
    // Without the cast a byte such as E9 could be negative where char is signed, and would print
    // as FFFFFFE9 instead of E9.
    unsigned char Byte = static_cast<unsigned char>(C);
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

std::string PlacementText(const std::string& Name) {
  // The Help folder rule is asked first, so it decides for a name that both rules match.
  if (GoesToHelpFolder(Name)) return "Windows Help folder (destination if that fails)";
  if (KeptWhenPresent(Name)) return "destination, kept when it exists";
  return "destination";
}

void PrintEntries(const TTrailer& Trailer, bool WithPlacement) {
  std::printf("  %3s  %-19s  %10s  %10s%s\n", "#", "Name", "Offset", "Size", WithPlacement ? "  Placed in" : "");
  int Number = 0;
  for (uint16_t I = 0; I < Trailer.Count; ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    // Names are escaped because list prints this table before it checks the trailer's rules, so
    // they may hold control bytes.
    std::printf("  %3d  %-19s  %10d  %10d", ++Number, Printable(std::string(Entry.Name)).c_str(), Entry.Offset, Entry.Size);
    if (WithPlacement) std::printf("  %s", PlacementText(std::string(Entry.Name)).c_str());
    std::printf("\n");
  }
}
