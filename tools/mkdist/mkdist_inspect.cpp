// mkdist list and mkdist verify: a setup file's trailer as a table with its extension area, and a whole
// distribution checked the way the setup program will read it, optionally laid out as an install would
// place its files.
#include <zlib.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include "format/distribution_names.h"
#include "format/placement_rules.h"
#include "format/trailer_check.h"
#include "format_tools/setup_layout.h"
#include "mkdist_area.h"
#include "mkdist_commands.h"
#include "mkdist_configuration.h"
#include "mkdist_files.h"
#include "mkdist_product.h"
#include "mkdist_stream.h"
#include "mkdist_uninstaller.h"

namespace fs = std::filesystem;

// Reads a setup file's trailer and extension area, and for verify also decodes the volumes.
// ListCommand prints what it finds and judges it afterwards. VerifyCommand goes from the trailer's
// rules to the volumes, then to the decoded image, and writes files only once those checks have
// passed. DecodeVolumes hands the image over in consecutive pieces to a callback: CheckImagePiece
// in the first pass, WriteExtracted in a second one for --extract. Each callback counts in its own
// At how far the image has come.
const char* const ListHelp =
    "Usage: mkdist list SETUP.EXE\n"
    "\n"
    "Shows the trailer of a setup file: the number of entries, TotalSize (the length of the\n"
    "decoded image) and each entry's name, offset, size and where the setup program puts it;\n"
    "whether the file is signed (the trailer is then read where the signature begins); the\n"
    "extension area's blocks (type, length) and the integrity block's fields: the\n"
    "distribution's identity, the image's size, CRC-32 and SHA-256, the trailer's CRC-32 and\n"
    "each volume's size, CRC-32 and SHA-256; then the configuration the setup program will\n"
    "run with, field by field, each marked with where it comes from: the product file (mkdist\n"
    "build --product), the volumes, or compiled in. Exits with 1 when the trailer breaks the\n"
    "rules the setup program holds it to, or the area is damaged or does not vouch for the\n"
    "trailer.\n";

const char* const VerifyHelp =
    "Usage: mkdist verify DIR [--extract TARGET] [--volume-name NAME] [--main-name NAME]\n"
    "                         [--disk-size BYTES]\n"
    "\n"
    "Checks the distribution in DIR as the setup program will read it: the trailer of\n"
    "DIR/SETUP.EXE (signed or not) and its rules, the extension area, each volume's size,\n"
    "CRC-32 and SHA-256 against the integrity block (naming a volume that is short, long,\n"
    "damaged, forged or from another distribution), the volumes joined against the\n"
    "distribution's identity, the joined stream decoding to TotalSize bytes without needing\n"
    "bits past its end, and the decoded image's CRC-32 and SHA-256. A SETUP.EXE without the\n"
    "area (an older distribution) has its volumes checked by decoding alone. Exits with 0\n"
    "only when all of it holds.\n"
    "\n"
    "  --extract TARGET    also lay the files out in TARGET as an install would: the main\n"
    "                      program, the packed files, help files (.hlp) in TARGET/Help, and\n"
    "                      .lib/.dtp files left alone when TARGET already has them\n"
    "  --volume-name NAME  the name of volume 1 (default Glimmeri.001, or the VolumeName of\n"
    "                      SETUP.EXE's product block)\n"
    "  --main-name NAME    the name the main program is installed under (default Glimmerix.Exe,\n"
    "                      or the MainExeName of SETUP.EXE's product block)\n"
    "  --disk-size BYTES   also check that each disk of BYTES still holds its files as they\n"
    "                      are now, in whole 512-byte sectors: disk 1 SETUP.EXE (signed or\n"
    "                      not) and volume 1, each later disk its volume\n";

namespace {

// Turns the first broken trailer rule into a refusal that names the setup file. Own holds the
// names of the setup program's own files, which the rules need to judge the entries' names.
void CheckRules(const fs::path& Path, const TTrailer& Trailer, const TOwnFileNames& Own) {
  const std::string Problem = TrailerProblem(Trailer, Own).c_str();
  if (!Problem.empty()) throw TToolError{Path.string() + ": " + Problem};
}

// The names start as the compiled-in ones, and VerifyCommand passes them through ConfiguredName
// before using them. An empty Extract means that nothing is to be laid out.
struct TVerifyOptions {
  std::string Dir;
  std::string Extract;
  std::string VolumeName = SetupConfig.VolumeName.c_str();
  std::string MainName = SetupConfig.MainExeName.c_str();
  int64_t DiskSize = 0;   // 0: not checked
};

TVerifyOptions ParseVerifyOptions(const std::vector<std::string>& Arguments) {
  TVerifyOptions Options;
  for (size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    auto Value = [&]() -> const std::string& {
      if (I + 1 >= Arguments.size()) throw TUsageError{Argument + " needs a value"};
      return Arguments[++I];
    };
    // ParseCount refuses 0 here, so a DiskSize of 0 can only mean that the option was not given. A
    // lone - is too short to be an option and is taken as the folder.
    if (Argument == "--extract") Options.Extract = Value();
    else if (Argument == "--volume-name") Options.VolumeName = Value();
    else if (Argument == "--main-name") Options.MainName = Value();
    else if (Argument == "--disk-size") Options.DiskSize = ParseCount(Argument, Value());
    else if (Argument.size() > 1 && Argument[0] == '-') throw TUsageError{"unknown option '" + Argument + "'"};
    else if (Options.Dir.empty()) Options.Dir = Argument;
    else throw TUsageError{"one distribution folder only"};
  }
  if (Options.Dir.empty()) throw TUsageError{"DIR is missing"};
  // The names are checked once all arguments are read, under the product file's rule for the same
  // field. A bad one is a TToolError, exit code 1, not a usage error.
  for (const std::string& Problem : {NameOptionProblem("--volume-name", Options.VolumeName, FieldVolumeName),
                                     NameOptionProblem("--main-name", Options.MainName, FieldMainExeName)})
    if (!Problem.empty()) throw TToolError{Problem};
  return Options;
}

// Volumes 1, 2, 3 as far as they go; one after a missing one means a disk was left out.
std::vector<fs::path> FindVolumes(const TVerifyOptions& Options) {
  std::vector<fs::path> Volumes;
  int Count = 0;
  for (int Number = 1; Number <= MaxVolumes; ++Number) {
    fs::path Path = fs::path(Options.Dir) / VolumeFileName(Options.VolumeName, Number).c_str();
    std::error_code Error;
    if (!fs::exists(Path, Error)) {
      if (Number == 1) throw TToolError{Path.string() + ": volume 1 is missing"};
      // Looks past the gap to tell the end of the set from a missing disk: with volumes 1, 2 and 4
      // there, volume 3 is reported missing because 4 exists. With only 1 and 2 there, nothing
      // later is found and the set ends at 2.
      for (int Later = Number + 1; Later <= MaxVolumes; ++Later) {
        fs::path After = fs::path(Options.Dir) / VolumeFileName(Options.VolumeName, Later).c_str();
        if (fs::exists(After, Error))
          throw TToolError{Path.string() + ": volume " + std::to_string(Number) + " is missing, but volume " +
                           std::to_string(Later) + " is there"};
      }
      break;
    }
    const uintmax_t Size = fs::file_size(Path, Error);
    if (Error) throw TToolError{Path.string() + ": cannot be read: " + Error.message()};
    std::printf("Volume %d: %s, %llu bytes\n", Number, Path.string().c_str(), static_cast<unsigned long long>(Size));
    Volumes.push_back(Path);
    ++Count;
  }
  // Without an integrity block nothing in this check states how many volumes there should be, so
  // the count is printed for the user to compare.
  std::printf("Volumes: %d (SETUP.EXE's DiskCount must be %d)\n", Count, Count);
  return Volumes;
}

// The decoded image's CRC-32 and SHA-256, and its entries' for the ready uninstaller's list, taken as it
// passes.
struct TImageCheck {
  // Starts at 0, the value zlib's crc32 begins from, which the empty initializer in VerifyCommand
  // gives it.
  uint32_t Crc;
  TSha256 Sha;
  // Borrowed from VerifyCommand's Read, which has to outlive the decoding.
  const TSetupLayout* Layout;
  TImageEntries Entries;
  // The image offset of the next piece's first byte.
  int64_t At;
};

// DecodeVolumes calls this for each decoded piece, with the TImageCheck as Context. Both sums
// depend on the order of the bytes, so the pieces must come from the image's start without gaps.
void CheckImagePiece(void* Context, const uint8_t* Bytes, size_t Count) {
  TImageCheck& Check = *static_cast<TImageCheck*>(Context);
  Check.Crc = static_cast<uint32_t>(crc32_z(Check.Crc, Bytes, Count));
  ShaAdd(Check.Sha, Bytes, Count);
  // At must still be the offset of this piece's first byte here, so it moves on only afterwards.
  TakeImageEntries(Check.Entries, *Check.Layout, Check.At, Bytes, Count);
  Check.At += static_cast<int64_t>(Count);
}

// How many of volumes 1, 2, 3 are in DIR, counted from 1 up to the first missing one.
int VolumesIn(const TVerifyOptions& Options) {
  // Gives CheckDisks its number of disks when no integrity block states the number of volumes.
  int Count = 0;
  std::error_code Error;
  while (Count < MaxVolumes &&
         fs::exists(fs::path(Options.Dir) / VolumeFileName(Options.VolumeName, Count + 1).c_str(), Error))
    ++Count;
  return Count;
}

// Whether each disk of Options.DiskSize holds its files as they are in DIR now: SETUP.EXE (with a signature
// added after mkdist build) and volume 1 on disk 1, volume N on disk N. Prints a line for each; throws
// TToolError naming the first disk that does not.
void CheckDisks(const TVerifyOptions& Options, int Volumes) {
  // A part of a sector at the disk's end holds nothing, so the size is rounded down: 1300 bytes
  // are 2 sectors, a room of 1024.
  const int64_t Room = Options.DiskSize / Sector * Sector;
  std::string Problem;
  for (int Number = 1; Number <= Volumes; ++Number) {
    std::vector<fs::path> Files;
    if (Number == 1) Files.push_back(fs::path(Options.Dir) / SetupFileName);
    Files.push_back(fs::path(Options.Dir) / VolumeFileName(Options.VolumeName, Number).c_str());
    int64_t Taken = 0;
    std::string Names;
    for (const fs::path& File : Files) {
      std::error_code Error;
      const uintmax_t Size = fs::file_size(File, Error);
      if (Error) throw TToolError{File.string() + ": cannot be read: " + Error.message()};
      // Each file is rounded up by itself because two files never share a sector: two files of 100
      // bytes take 1024 bytes, while their sum rounded once would give 512.
      Taken += InSectors(static_cast<int64_t>(Size));
      Names += (Names.empty() ? "" : " and ") + File.filename().string() + " (" + std::to_string(Size) + " bytes)";
    }
    const bool Fits = Taken <= Room;
    std::printf("Disk %d: %s: %lld of its %lld sectors, %s\n", Number, Names.c_str(),
                static_cast<long long>(Taken / Sector), static_cast<long long>(Room / Sector),
                Fits ? "fits" : "does not fit");
    // Only the first disk that is too full is kept for the error; the loop goes on so that every
    // disk still gets its line.
    if (!Fits && Problem.empty())
      Problem = Options.Dir + ": disk " + std::to_string(Number) + " of " + std::to_string(Options.DiskSize) +
                " bytes does not hold " + Names + ": " + std::to_string(Taken / Sector) + " sectors of " +
                std::to_string(Room / Sector) +
                (Number == 1 ? " (build again with --signature-room for a signature added after mkdist build)" : "");
  }
  if (!Problem.empty()) throw TToolError{Problem};
}

// One file the extraction writes: image bytes Offset to Offset + Size - 1.
struct TExtractFile {
  fs::path Path;
  int64_t Offset, Size;
  // Null until Extract has opened the file. The list is completed first, and the files are opened
  // together afterwards.
  std::FILE* File;
};

// The decoded image as it passes, each piece written into the files whose bytes it holds.
struct TExtraction {
  // The main program and the entries to be written. An entry that is kept is not in the list, so
  // its bytes pass without being stored.
  std::vector<TExtractFile> Files;
  int64_t At;   // image bytes passed so far
};

// Writes the overlap of this piece with each file's range. For a piece of bytes 100 to 299 and a
// file at offset 250 of size 100, From is 250 and To is 300, so 50 bytes go out from position 150
// of the piece; the next piece brings the rest.
void WriteExtracted(void* Context, const uint8_t* Bytes, size_t Count) {
  TExtraction& X = *static_cast<TExtraction*>(Context);
  const int64_t Start = X.At, End = X.At + static_cast<int64_t>(Count);
  for (TExtractFile& F : X.Files) {
    const int64_t From = std::max(Start, F.Offset), To = std::min(End, F.Offset + F.Size);
    // No overlap with this piece. A file of size 0 always ends here and stays as empty as fopen
    // made it.
    if (From >= To) continue;
    const size_t Length = static_cast<size_t>(To - From);
    if (std::fwrite(Bytes + (From - Start), 1, Length, F.File) != Length)
      throw TToolError{F.Path.string() + ": cannot be written: " + std::strerror(errno)};
  }
  X.At = End;
}

// fwrite may only have filled a buffer, so a full disk can show first at fclose; its result
// therefore decides whether the file counts as written.
void CloseExtracted(TExtraction& X) {
  for (TExtractFile& F : X.Files) {
    if (F.File && std::fclose(F.File) != 0)
      throw TToolError{F.Path.string() + ": cannot be written: " + std::strerror(errno)};
    F.File = nullptr;
  }
}

// The placement rules' answer for Name, relative to TARGET, which stands for both the destination and the
// Windows folder: the rules' paths are the setup program's, joined with backslashes.
fs::path InTarget(const fs::path& Target, std::string RulesPath) {
  // RulesPath is a copy, so the caller's text keeps its backslashes. With forward slashes the path
  // falls into folders and a name on other systems too.
  for (char& C : RulesPath)
    if (C == '\\') C = '/';
  return Target / RulesPath;
}

// The unpack stage's placement, with TARGET as the destination and TARGET/Help as the Windows Help folder;
// the volumes are decoded once more, straight into the files.
void Extract(const fs::path& Target, const std::string& MainName, const TTrailer& Trailer,
             const std::vector<fs::path>& Volumes) {
  std::error_code Error;
  fs::create_directories(Target, Error);
  if (Error) throw TToolError{Target.string() + ": cannot be made: " + Error.message()};
  const fs::path Help = InTarget(Target, HelpFolderOf("").c_str());
  TExtraction X = {{}, 0};
  std::vector<std::string> Report;
  for (uint16_t I = 0; I < Trailer.Count; ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    // Empty folder names make the rules' answers relative, so that InTarget can put them under
    // Target.
    const TPlacement Place = PlaceEntry(Entry.Name, "", "");
    const fs::path Fallback = InTarget(Target, Place.Fallback.c_str());
    // The existing file is looked for at Fallback, the entry's place in the destination. Only a
    // regular file counts as one to keep.
    if (Place.KeepExisting && fs::is_regular_file(Fallback, Error)) {
      Report.push_back("  kept     " + Fallback.string() + " (it exists)");
      continue;
    }
    fs::path Path = InTarget(Target, Place.Target.c_str());
    // Target and Fallback differ only for an entry with a place outside the destination, so the
    // Help folder is made when the first such entry comes and not for a distribution without one.
    if (Path != Fallback) {
      fs::create_directories(Help, Error);
      if (Error) throw TToolError{Help.string() + ": cannot be made: " + Error.message()};
    }
    X.Files.push_back({Path, Entry.Offset, Entry.Size, nullptr});
    Report.push_back("  wrote    " + Path.string() + " (" + std::to_string(Entry.Size) + " bytes)");
  }
  // The image file is the main program's file; it is cut after the split, so it is reported last here too.
  int32_t MainSize = Trailer.Entries[0].Offset;
  X.Files.push_back({Target / MainName, 0, MainSize, nullptr});
  Report.push_back("  wrote    " + (Target / MainName).string() + " (" + std::to_string(MainSize) +
                   " bytes, the main program)");
  // Closes what is still open when opening a later file or decoding throws. After CloseExtracted
  // has returned, all pointers are null and it does nothing.
  struct TCloser {
    TExtraction& X;
    ~TCloser() {
      for (TExtractFile& F : X.Files)
        if (F.File) std::fclose(F.File);
    }
  } Closer = {X};
  // All files are opened before decoding because the image passes only once and each piece goes
  // straight to its files. Mode wb empties a file that is already there.
  for (TExtractFile& F : X.Files) {
    F.File = std::fopen(F.Path.c_str(), "wb");
    if (!F.File) throw TToolError{F.Path.string() + ": cannot be written: " + std::strerror(errno)};
  }
  DecodeVolumes(Volumes, Trailer.TotalSize, WriteExtracted, &X);
  CloseExtracted(X);
  // Printed only after every file was written and closed, so that no line says wrote for a file
  // that failed.
  for (const std::string& Line : Report) std::printf("%s\n", Line.c_str());
}

}  // namespace

// Shows first and judges later: the entries and the area are printed before the rules are checked,
// so a setup file that breaks them can still be looked at. The configuration comes last and is
// printed only when the trailer and the area hold.
int ListCommand(const std::vector<std::string>& Arguments) {
  if (Arguments.size() != 1) throw TUsageError{"give one setup file"};
  fs::path Path = Arguments[0];
  TSetupRead Read = ReadSetupOf(Path);
  const TTrailer& Trailer = Read.Layout.Trailer;
  std::printf("%s: %u entries, TotalSize %d bytes\n", Path.string().c_str(), unsigned(Trailer.Count),
              Trailer.TotalSize);
  // The rules are not checked yet at this point, so there may be no entry, or one with a negative
  // offset.
  if (Trailer.Count > 0 && Trailer.Entries[0].Offset >= 0)
    std::printf("Main program: image bytes 0 to %d, installed in the destination\n",
                Trailer.Entries[0].Offset - 1);
  PrintEntries(Trailer, true);
  PrintCarriedUninstaller(Read.Layout);
  PrintSetupArea(Read);
  CheckRules(Path, Trailer, ProductOwnNames(Read.Layout.Product));
  if (!Read.Problem.empty()) throw TToolError{Path.string() + ": " + Read.Problem};
  PrintConfiguration(Read.Layout);
  return 0;
}

int VerifyCommand(const std::vector<std::string>& Arguments) {
  TVerifyOptions Options = ParseVerifyOptions(Arguments);
  fs::path Setup = fs::path(Options.Dir) / SetupFileName;
  TSetupRead Read = ReadSetupOf(Setup);
  const TTrailer& Trailer = Read.Layout.Trailer;
  // Both names are settled before the rules, the volumes, the image's entries and the extraction
  // use them, so all of these work with the same names.
  Options.VolumeName = ConfiguredName(Read.Layout, FieldVolumeName, Options.VolumeName);
  Options.MainName = ConfiguredName(Read.Layout, FieldMainExeName, Options.MainName);
  CheckRules(Setup, Trailer,
             {Options.MainName, ProductOwnNames(Read.Layout.Product).StagingName, Options.VolumeName});
  if (!Read.Problem.empty()) throw TToolError{Setup.string() + ": " + Read.Problem};
  // Bytes behind LogicalEnd, where the trailer was read, are the signature.
  std::printf("%s: %u entries, TotalSize %d bytes; the trailer's rules hold%s\n", Setup.string().c_str(),
              unsigned(Trailer.Count), Trailer.TotalSize,
              Read.Layout.LogicalEnd < Read.File.size() ? " (signed: read before the signature)" : "");
  const bool Vouched = Read.Layout.HasIntegrity;
  if (Vouched)
    std::printf("Integrity block: distribution %s\n", IdentityText(Read.Layout.Integrity).c_str());
  else
    std::printf("No integrity block (an older distribution): the volumes are checked by decoding alone\n");
  // With an integrity block the volumes are held against its sizes and sums. Without one they are
  // only gathered from the folder, and decoding has to show whether they belong together.
  const std::vector<fs::path> Volumes =
      Vouched ? CheckVolumes(Options.Dir, Options.VolumeName, Read.Layout.Integrity) : FindVolumes(Options);
  TImageCheck Image = {};
  ShaBegin(Image.Sha);
  Image.Layout = &Read.Layout;
  // Has to come before the decoding, since CheckImagePiece hands the entries their bytes from the
  // first piece on.
  PrepareImageEntries(Read.Layout, Options.MainName, Image.Entries);
  const TVolumesDecoded Decoded = DecodeVolumes(Volumes, Trailer.TotalSize, CheckImagePiece, &Image);
  // Takes the finished CRC and an empty digest, which ShaEnd fills in on the next line.
  TBytesCheck ImageBytes = {Image.Crc, {}};
  ShaEnd(Image.Sha, ImageBytes.Digest);
  // A stream that does not decode properly is reported as such; the image's sums are compared only
  // when it does, and only when a block states them.
  std::string Problem = StreamProblem(Decoded, Trailer.TotalSize);
  if (Problem.empty() && Vouched) Problem = ImageProblem(Read.Layout.Integrity, ImageBytes);
  if (!Problem.empty()) throw TToolError{Options.Dir + ": " + Problem};
  std::printf("Stream: %llu bytes, decodes to %d bytes\n", static_cast<unsigned long long>(Decoded.StreamSize),
              Trailer.TotalSize);
  CheckCarriedUninstaller(Setup.string(), Read.Layout, Image.Entries);
  if (Options.DiskSize != 0) CheckDisks(Options, Vouched ? Read.Layout.Integrity.VolumeCount : VolumesIn(Options));
  // Decoding above wrote nothing, so a distribution that fails a check leaves TARGET untouched.
  // The price is a second decoding in Extract.
  if (!Options.Extract.empty()) {
    std::printf("Extracting into %s:\n", Options.Extract.c_str());
    Extract(Options.Extract, Options.MainName, Trailer, Volumes);
  }
  std::printf("The distribution is sound.\n");
  return 0;
}
