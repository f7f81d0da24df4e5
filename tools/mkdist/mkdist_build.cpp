// mkdist build: the image (main program, then the other files in the order given), its compressed
// stream cut into volumes, and SETUP.EXE with its area and trailer. Everything is written into a temporary folder
// inside DIR, checked there, and only then moved into place all or nothing (mkdist_replace.cpp), so a
// refusal leaves DIR as it was. The files pass through in pieces (mkdist_stream.cpp): the stream goes to a
// file as the encoder makes it and is cut into the volumes from there, and the check decodes that file as
// it grows against the inputs read again, so memory stays the same for any size of product.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <filesystem>
#include "format/distribution_names.h"
#include "format/trailer_check.h"
#include "format_tools/extension_area_writer.h"
#include "format_tools/language_codes.h"
#include "format_tools/trailer_writer.h"
#include "lzh/lzh_encoder.h"
#include "mkdist_area.h"
#include "mkdist_commands.h"
#include "mkdist_files.h"
#include "mkdist_leftovers.h"
#include "mkdist_product.h"
#include "mkdist_replace.h"
#include "mkdist_setup_program.h"
#include "mkdist_stream.h"
#include "mkdist_uninstaller.h"
#include "base/errors.h"
#include "base/paths.h"
#include "base/uninstall_command.h"

namespace fs = std::filesystem;

const char* const BuildHelp =
    "Usage: mkdist build --main FILE --out DIR [FILE...] [--setup PROGRAM] [--uninstaller PROGRAM]\n"
    "                    [--volumes N | --disk-size BYTES [--signature-room BYTES]]\n"
    "                    [--volume-name NAME]\n"
    "                    [--product FILE]... [--replace-trailer] [--no-verify]\n"
    "\n"
    "Packs FILE (the product's main program) and the other FILEs, in the order given, into\n"
    "one compressed stream and writes DIR/SETUP.EXE (PROGRAM, then the extension area with\n"
    "the integrity block: the distribution's identity, the image's and each volume's size,\n"
    "CRC-32 and SHA-256, then the trailer) and the volumes DIR/Glimmeri.001, .002, .003.\n"
    "The same inputs give the same files, byte for byte. SETUP.EXE's length is a multiple of\n"
    "8, so a signing tool adds nothing before its signature: sign SETUP.EXE after building,\n"
    "never PROGRAM before.\n"
    "\n"
    "  --setup PROGRAM     the setup program as built, without a trailer and unsigned; by\n"
    "                      default the SETUP.EXE installed with mkdist\n"
    "                      (PREFIX/share/glimmerix-tools/), else the build tree's\n"
    "  --uninstaller PROGRAM\n"
    "                      the ready uninstaller as built; by default the UNINSTAL.EXE\n"
    "                      installed with mkdist, else the build tree's, and none with --setup.\n"
    "                      When the FILEs hold no UnInstal.Exe, build adds it with a block\n"
    "                      that lists every file the install writes, as UnInstal.Exe\n"
    "  --main FILE         the product's main program; the setup program installs it under\n"
    "                      its own configured name\n"
    "  --out DIR           the distribution folder (made when missing)\n"
    "  --volumes N         cut the stream into N near-equal volumes (1 to 3; default 1)\n"
    "  --disk-size BYTES   fill each disk up to BYTES, disk 1 holding SETUP.EXE too; files are\n"
    "                      counted in whole 512-byte sectors (1457664 is a 1.44 MB floppy)\n"
    "  --signature-room BYTES\n"
    "                      with --disk-size: leave BYTES on disk 1 for the signature that\n"
    "                      SETUP.EXE gets after the build (default 16384, enough for a\n"
    "                      usual code-signing chain with a time stamp; 0 for none)\n"
    "  --volume-name NAME  the name of volume 1 (default Glimmeri.001); it must equal the\n"
    "                      setup program's configured VolumeName\n"
    "  --product FILE      the product file (see 'mkdist init'): its values go into SETUP.EXE,\n"
    "                      which then installs that product; its VolumeName names the volumes.\n"
    "                      Given again, the product in another language: the files differ\n"
    "                      only in texts, licence, CodePage and Language, and SETUP.EXE shows\n"
    "                      the one of the user's Windows (then one in its code page, then the\n"
    "                      first)\n"
    "  --replace-trailer   PROGRAM is an earlier SETUP.EXE: its trailer and extension area\n"
    "                      are replaced\n"
    "  --no-verify         skip decoding the stream and comparing it with the image, and\n"
    "                      reading the volumes back: nothing is checked\n"
    "\n"
    "Each FILE's name (without its folder) becomes its entry: 1 to 19 characters, a bare\n"
    "Windows file name, unique regardless of letter case; at least 1 and at most 255 files.\n"
    "The image must stay below 2 GiB. The number of volumes printed at the end must equal\n"
    "the setup program's DiskCount.\n";

namespace {

constexpr int64_t ImageLimit = int64_t(1) << 31;   // TotalSize is a signed 32-bit value
// What a signing tool appends to SETUP.EXE, with room to spare: 12,400 bytes were measured for a 3072-bit
// leaf, a 4096-bit intermediate and the root, with a time stamp whose 4096-bit signer sent its chain too.
constexpr int64_t DefaultSignatureRoom = 16384;

struct TBuildOptions {
  std::string Setup;
  std::string Uninstaller;
  std::string Main;
  std::string Out;
  std::vector<std::string> Files;
  int64_t Volumes = 0;    // 0: not given
  int64_t DiskSize = 0;   // 0: not given
  int64_t SignatureRoom = -1;   // -1: not given; DefaultSignatureRoom with --disk-size
  std::string VolumeName = SetupConfig.VolumeName.c_str();
  std::string Product;    // empty: no product file
  std::vector<std::string> Languages;   // the product files after the first: its other languages
  bool ReplaceTrailer = false;
  bool Verify = true;
};

TBuildOptions ParseBuildOptions(const std::vector<std::string>& Arguments) {
  TBuildOptions Options;
  for (size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    auto Value = [&]() -> const std::string& {
      if (I + 1 >= Arguments.size()) throw TUsageError{Argument + " needs a value"};
      return Arguments[++I];
    };
    if (Argument == "--setup") Options.Setup = Value();
    else if (Argument == "--uninstaller") Options.Uninstaller = Value();
    else if (Argument == "--main") Options.Main = Value();
    else if (Argument == "--out") Options.Out = Value();
    else if (Argument == "--volumes") Options.Volumes = ParseCount(Argument, Value());
    else if (Argument == "--disk-size") Options.DiskSize = ParseCount(Argument, Value());
    else if (Argument == "--signature-room") Options.SignatureRoom = ParseCount(Argument, Value(), true);
    else if (Argument == "--volume-name") Options.VolumeName = Value();
    else if (Argument == "--product" && Options.Product.empty()) Options.Product = Value();
    else if (Argument == "--product") Options.Languages.push_back(Value());
    else if (Argument == "--replace-trailer") Options.ReplaceTrailer = true;
    else if (Argument == "--no-verify") Options.Verify = false;
    else if (Argument.size() > 1 && Argument[0] == '-') throw TUsageError{"unknown option '" + Argument + "'"};
    else Options.Files.push_back(Argument);
  }
  if (Options.Main.empty()) throw TUsageError{"--main FILE is missing"};
  if (Options.Out.empty()) throw TUsageError{"--out DIR is missing"};
  if (Options.Volumes != 0 && Options.DiskSize != 0) throw TUsageError{"give --volumes or --disk-size, not both"};
  if (Options.SignatureRoom >= 0 && Options.DiskSize == 0)
    throw TUsageError{"--signature-room counts on disk 1 of --disk-size; give --disk-size too"};
  if (Options.SignatureRoom < 0) Options.SignatureRoom = Options.DiskSize != 0 ? DefaultSignatureRoom : 0;
  if (Options.Volumes > MaxVolumes)
    throw TToolError{std::to_string(Options.Volumes) + " volumes asked for; the setup program reads at most 3"};
  const std::string Problem = NameOptionProblem("--volume-name", Options.VolumeName, FieldVolumeName);
  if (!Problem.empty()) throw TToolError{Problem};
  return Options;
}

// The entries' names and the refusals that depend on them alone.
void CheckNames(const std::vector<std::string>& Files, const TOwnFileNames& Own) {
  if (Files.empty())
    throw TToolError{"no files besides the main program: the setup program needs at least one entry"};
  if (Files.size() > TrailerMaxEntries)
    throw TToolError{std::to_string(Files.size()) + " files; a trailer holds at most 255 entries"};
  for (size_t I = 0; I < Files.size(); ++I) {
    const std::string& File = Files[I];
    std::string Name = fs::path(File).filename().string();
    std::string Problem = EntryNameProblem(Name, Own);
    if (!Problem.empty()) throw TToolError{File + ": " + Problem};
    // Windows takes names apart from letter case for one file (the setup program's rule): the second
    // file would overwrite the first.
    for (size_t J = 0; J < I; ++J) {
      const std::string EarlierName = fs::path(Files[J]).filename().string();
      if (!SameFileName(Name, EarlierName)) continue;
      std::error_code Error;
      if (fs::equivalent(Files[J], File, Error))
        throw TToolError{File + ": a duplicate: this file is given twice, and each file is packed once"};
      throw TToolError{File + ": " + Files[J] +
                       (EarlierName == Name ? " has the same name" : " has the same name apart from letter case") +
                       "; one would overwrite the other in the destination"};
    }
  }
}

// The inputs in image order, main program first, with their sizes. Refuses an image of 2 GiB or more and an
// empty main program from the sizes alone, before anything is read.
struct TInputs {
  std::vector<fs::path> Paths;
  std::vector<uint64_t> Sizes;
};

TInputs CountInputs(const TBuildOptions& Options) {
  TInputs Inputs;
  Inputs.Paths.push_back(Options.Main);
  Inputs.Paths.insert(Inputs.Paths.end(), Options.Files.begin(), Options.Files.end());
  int64_t Total = 0;
  for (const fs::path& Input : Inputs.Paths) {
    std::error_code Error;
    uintmax_t Size = fs::file_size(Input, Error);
    if (Error) throw TToolError{Input.string() + ": cannot be read: " + Error.message()};
    Total += static_cast<int64_t>(std::min<uintmax_t>(Size, uintmax_t(ImageLimit)));
    if (Total >= ImageLimit)
      throw TToolError{Input.string() + ": the image reaches 2 GiB with it; it must stay below 2147483648 bytes"};
    Inputs.Sizes.push_back(Size);
  }
  if (Inputs.Sizes[0] == 0)
    throw TToolError{Options.Main + ": is empty; the setup program would install an empty main program"};
  return Inputs;
}

struct TVolumePlan {
  std::vector<uint64_t> Sizes;
};

TVolumePlan PlanVolumes(const TBuildOptions& Options, uint64_t StreamSize, size_t SetupSize) {
  TVolumePlan Plan;
  if (Options.DiskSize == 0) {
    uint64_t Count = Options.Volumes == 0 ? 1 : static_cast<uint64_t>(Options.Volumes);
    for (uint64_t I = 0; I < Count; ++I) Plan.Sizes.push_back(StreamSize / Count + (I < StreamSize % Count ? 1 : 0));
    return Plan;
  }
  int64_t Room = Options.DiskSize / Sector * Sector;
  // The signature goes onto disk 1 with SETUP.EXE after the build: its room is kept free now.
  int64_t FirstRoom = Room - InSectors(static_cast<int64_t>(SetupSize) + Options.SignatureRoom);
  if (FirstRoom <= 0)
    throw TToolError{"--disk-size " + std::to_string(Options.DiskSize) + ": SETUP.EXE (" + std::to_string(SetupSize) +
                     " bytes) and " + std::to_string(Options.SignatureRoom) +
                     " bytes of signature room leave no room for volume 1 on disk 1"};
  int64_t Left = static_cast<int64_t>(StreamSize);
  Plan.Sizes.push_back(static_cast<uint64_t>(std::min(Left, FirstRoom)));
  Left -= static_cast<int64_t>(Plan.Sizes.back());
  while (Left > 0) {
    Plan.Sizes.push_back(static_cast<uint64_t>(std::min(Left, Room)));
    Left -= static_cast<int64_t>(Plan.Sizes.back());
  }
  if (Plan.Sizes.size() > MaxVolumes)
    throw TToolError{"the stream of " + std::to_string(StreamSize) + " bytes needs " +
                     std::to_string(Plan.Sizes.size()) + " disks of " + std::to_string(Options.DiskSize) +
                     " bytes; the setup program reads at most 3 volumes"};
  return Plan;
}

// The image as it comes out of the decoder, held against the inputs read again.
struct TImageCompare {
  TFileChain Inputs;
  std::unique_ptr<uint8_t[]> Piece;
  bool Differs;
};

void CompareWithInputs(void* Context, const uint8_t* Bytes, size_t Count) {
  TImageCompare& Compare = *static_cast<TImageCompare*>(Context);
  while (Count > 0 && !Compare.Differs) {
    const size_t Got = ReadChain(Compare.Inputs, Compare.Piece.get(), Count);
    if (Got == 0 || std::memcmp(Compare.Piece.get(), Bytes, Got) != 0) Compare.Differs = true;
    Bytes += Got;
    Count -= Got;
  }
}

// The stream file as the encoder writes it, shared with the check that decodes it meanwhile on a thread
// of its own: decoding takes about half as long as encoding, and so it costs the build no time of its own.
struct TStreamShare {
  std::mutex Lock;
  std::condition_variable Grew;
  uint64_t Written = 0;     // bytes of the file the check may read
  bool Ended = false;       // the encoder is done
  bool Abandoned = false;   // the build failed: the check stops
};

struct TAbandoned {};

// The check's reader: the stream file as far as it is written, waiting for more until its end.
struct TStreamFollow {
  TStreamShare* Share;
  std::FILE* File;
  uint64_t Read;
};

size_t FollowStream(void* Context, uint8_t* Buffer, size_t Count) {
  TStreamFollow& F = *static_cast<TStreamFollow*>(Context);
  uint64_t Ready;
  {
    std::unique_lock<std::mutex> Hold(F.Share->Lock);
    F.Share->Grew.wait(Hold, [&] { return F.Share->Abandoned || F.Share->Ended || F.Share->Written > F.Read; });
    if (F.Share->Abandoned) throw TAbandoned();
    Ready = F.Share->Written - F.Read;
  }
  const size_t Want = static_cast<size_t>(std::min<uint64_t>(Count, Ready));
  if (Want == 0) return 0;
  if (std::fread(Buffer, 1, Want, F.File) != Want) throw TToolError{"the stream file cannot be read back"};
  F.Read += Want;
  return Want;
}

// Decodes the stream as it is written and holds the image against the inputs read again; what is wrong
// goes to Problem (empty when all holds, and when the build gave up).
void CheckStream(TStreamShare& Share, fs::path Path, const TInputs& Inputs, int32_t TotalSize, std::string& Problem) {
  try {
    TStreamFollow Follow = {&Share, std::fopen(Path.c_str(), "rb"), 0};
    if (!Follow.File) throw TToolError{Path.string() + ": cannot be read back: " + std::strerror(errno)};
    // Unbuffered: a read ahead of what is written would meet the file's end and stay there.
    std::setvbuf(Follow.File, nullptr, _IONBF, 0);
    struct TCloser {
      TImageCompare Compare;
      std::FILE* File;
      ~TCloser() {
        CloseChain(Compare.Inputs);
        std::fclose(File);
      }
    } Open;
    Open.File = Follow.File;
    TImageCompare& Compare = Open.Compare;
    OpenChain(Compare.Inputs, Inputs.Paths, Inputs.Sizes, false);
    Compare.Piece.reset(new uint8_t[65536]);
    Compare.Differs = false;
    TVolumesDecoded Decoded = DecodeStreamFrom(FollowStream, &Follow, TotalSize, CompareWithInputs, &Compare);
    {
      std::unique_lock<std::mutex> Hold(Share.Lock);
      Share.Grew.wait(Hold, [&] { return Share.Abandoned || Share.Ended; });
      if (Share.Abandoned) return;
      Decoded.StreamSize = Share.Written;
    }
    Problem = StreamProblem(Decoded, TotalSize);
    if (Problem.empty() && (Compare.Differs || Compare.Inputs.Total != static_cast<uint64_t>(TotalSize)))
      Problem = "the stream does not decode to the image";
  } catch (const TAbandoned&) {
  } catch (const TToolError& Error) {
    Problem = Error.Message;
  } catch (const EProgramError& Error) {
    Problem = Error.Message.c_str();
  } catch (const std::exception& Error) {
    Problem = Error.what();
  }
}

// Ends the check on every way out: told to stop when the build failed, waited for in any case.
struct TCheckThread {
  TStreamShare& Share;
  std::thread Thread;
  ~TCheckThread() {
    if (!Thread.joinable()) return;
    {
      std::lock_guard<std::mutex> Hold(Share.Lock);
      if (!Share.Ended) Share.Abandoned = true;
    }
    Share.Grew.notify_all();
    Thread.join();
  }
};

// Reads back what was written and checks it as the setup program will read it: SETUP.EXE's trailer and
// area, and each volume against the size, CRC and SHA-256 recorded from the stream that the check decoded.
void VerifyWritten(const fs::path& Folder, const std::vector<std::string>& VolumeNames, const TIntegrity& Integrity,
                   const TTrailer& Trailer, const TOwnFileNames& Own) {
  std::vector<uint8_t> Setup = ReadWholeFile(Folder / SetupFileName);
  TSetupLayout Layout;
  std::string Problem = ReadSetupLayout(Setup.data(), Setup.size(), Layout).c_str();
  const TTrailer& Read = Layout.Trailer;
  if (Problem.empty()) Problem = TrailerProblem(Read, Own).c_str();
  if (!Problem.empty() || !Layout.HasIntegrity || Read.TotalSize != Trailer.TotalSize ||
      Read.Count != Trailer.Count)
    throw TToolError{"verification: the written SETUP.EXE does not read back: " + Problem};
  for (size_t I = 0; I < VolumeNames.size(); ++I) {
    const TFileCheck Volume = CheckFile(Folder / VolumeNames[I]);
    if (Volume.Size != Integrity.VolumeSize[I] || Volume.Bytes.Crc != Integrity.VolumeCrc[I] ||
        std::memcmp(Volume.Bytes.Digest, Integrity.VolumeDigest[I], DigestSize) != 0)
      throw TToolError{"verification: " + VolumeNames[I] + " does not read back as it was written"};
  }
}

// The encoder's reader and writer: the inputs chained as the image, the stream into a file with its SHA-256.
size_t ReadInputs(void* Context, uint8_t* Buffer, size_t Count) {
  return ReadChain(*static_cast<TFileChain*>(Context), Buffer, Count);
}

struct TStreamOut {
  fs::path Path;
  std::FILE* File;
  TSha256 Sha;
  uint64_t Size;
  TStreamShare* Share;   // the check's, or null
};

void WriteStream(void* Context, const uint8_t* Bytes, size_t Count) {
  TStreamOut& Out = *static_cast<TStreamOut*>(Context);
  if (std::fwrite(Bytes, 1, Count, Out.File) != Count || (Out.Share && std::fflush(Out.File) != 0))
    throw TToolError{Out.Path.string() + ": cannot be written: " + std::strerror(errno)};
  ShaAdd(Out.Sha, Bytes, Count);
  Out.Size += Count;
  if (!Out.Share) return;
  {
    std::lock_guard<std::mutex> Hold(Out.Share->Lock);
    Out.Share->Written = Out.Size;
  }
  Out.Share->Grew.notify_all();
}

// Encodes the inputs into Out.File, which it closes; returns the image's CRC-32 and SHA-256.
TBytesCheck EncodeInputs(const TInputs& Inputs, TStreamOut& Out) {
  ShaBegin(Out.Sha);
  Out.Size = 0;
  TFileChain Chain;
  OpenChain(Chain, Inputs.Paths, Inputs.Sizes, true);
  try {
    LzhEncodeStream(ReadInputs, &Chain, WriteStream, &Out);
  } catch (...) {
    CloseChain(Chain);
    std::fclose(Out.File);
    Out.File = nullptr;
    throw;
  }
  CloseChain(Chain);
  const int Closed = std::fclose(Out.File);
  Out.File = nullptr;
  if (Closed != 0) throw TToolError{Out.Path.string() + ": cannot be written: " + std::strerror(errno)};
  TBytesCheck Image = {Chain.Crc, {}};
  ShaEnd(Chain.Sha, Image.Digest);
  return Image;
}

// Volumes of an earlier build with more volumes than this one: the setup program would find them.
std::vector<std::string> StaleVolumes(const std::string& VolumeName, size_t Count) {
  // With 1 volume built and a maximum of 3 this gives the names of volumes 2 and 3. Nothing here
  // looks whether such files exist.
  std::vector<std::string> Stale;
  for (int Number = static_cast<int>(Count) + 1; Number <= MaxVolumes; ++Number)
    Stale.push_back(VolumeFileName(VolumeName, Number).c_str());
  return Stale;
}

double Percent(uint64_t Part, uint64_t Whole) { return Whole == 0 ? 0.0 : 100.0 * Part / Whole; }

void Warn(const std::string& Text) { std::fprintf(stderr, "mkdist build: warning: %s\n", Text.c_str()); }

// The uninstall entry names the uninstaller whether the distribution has one or not.
void WarnWithoutUninstaller(const std::vector<std::string>& Files) {
  for (const std::string& File : Files)
    if (SameFileName(fs::path(File).filename().string(), UninstallerName)) return;
  Warn(std::string("no ") + UninstallerName + " among the files: the uninstall entry will point at " +
       UninstallerName + " in the destination folder, which this distribution does not install");
}

}  // namespace

// The trailer for the inputs: the entries back to back after the main program, in the order given.
TTrailer TrailerOfInputs(const TBuildOptions& Options, const TInputs& Inputs) {
  TTrailer Trailer{};
  int64_t Offset = static_cast<int64_t>(Inputs.Sizes[0]);
  for (size_t I = 0; I < Options.Files.size(); ++I) {
    std::string Name = fs::path(Options.Files[I]).filename().string();
    const uint64_t Size = Inputs.Sizes[I + 1];
    AppendTrailerEntry(Trailer, Name, static_cast<int32_t>(Offset), static_cast<int32_t>(Size));
    Offset += static_cast<int64_t>(Size);
  }
  Trailer.TotalSize = static_cast<int32_t>(Offset);
  return Trailer;
}

// Encodes the inputs into the file at Stream.Path; with --verify (the default) a thread of its own decodes
// the stream as it grows and holds it to the inputs. Returns the image's CRC-32 and SHA-256.
TBytesCheck EncodeAndCheck(const TBuildOptions& Options, const TInputs& Inputs, int32_t TotalSize,
                           TStreamOut& Stream) {
  Stream.File = std::fopen(Stream.Path.c_str(), "wb");
  if (!Stream.File) throw TToolError{Stream.Path.string() + ": cannot be written: " + std::strerror(errno)};
  TStreamShare Share;
  Stream.Share = Options.Verify ? &Share : nullptr;
  std::string CheckProblem;
  TCheckThread Check = {Share, {}};
  if (Options.Verify)
    Check.Thread = std::thread(CheckStream, std::ref(Share), Stream.Path, std::cref(Inputs), TotalSize,
                               std::ref(CheckProblem));
  const TBytesCheck Image = EncodeInputs(Inputs, Stream);
  Stream.Share = nullptr;   // the share ends here
  if (Options.Verify) {
    {
      std::lock_guard<std::mutex> Hold(Share.Lock);
      Share.Ended = true;
    }
    Share.Grew.notify_all();
    Check.Thread.join();
    if (!CheckProblem.empty()) throw TToolError{"verification: " + CheckProblem};
  }
  return Image;
}

// The built distribution moved from the staging folder into Options.Out, replacing an earlier one there,
// with each volume of that build it removed said; returns the volumes of other builds it found there.
TOtherVolumes PutInPlace(const TBuildOptions& Options, TStaging& Staging, const std::vector<std::string>& VolumeNames) {
  std::vector<std::string> Names = {SetupFileName};
  Names.insert(Names.end(), VolumeNames.begin(), VolumeNames.end());
  // Volumes of an earlier build under another VolumeName go with it when its SETUP.EXE vouches for them.
  TOtherVolumes Other = OtherVolumes(Options.Out, Options.VolumeName);
  std::vector<std::string> Stale = StaleVolumes(Options.VolumeName, VolumeNames.size());
  Stale.insert(Stale.end(), Other.Vouched.begin(), Other.Vouched.end());
  std::vector<std::string> Removed = ReplaceDistribution(Staging, Names, Stale, std::rename);
  for (const std::string& Name : Removed) {
    const bool OtherName = std::find(Other.Vouched.begin(), Other.Vouched.end(), Name) != Other.Vouched.end();
    std::printf(OtherName ? "Removed %s, a volume of the earlier build in this folder under another VolumeName.\n"
                        : "Removed %s, left from an earlier build with more volumes.\n",
                (fs::path(Options.Out) / Name).string().c_str());
  }
  return Other;
}

// What build made: the setup program, the entries, the image, the stream, each volume, the identity, the
// product and the check.
void PrintBuildReport(const TBuildOptions& Options, const TSetupProgram& Found, const TTrailer& Trailer,
                      uint64_t StreamSize, const std::vector<uint64_t>& VolumeSizes,
                      const std::vector<std::string>& VolumeNames, size_t SetupSize, const TIntegrity& Integrity,
                      const TProductSettings& Product, const std::vector<TProductSettings>& Languages,
                      const TUninstallerChoice& Uninstaller, size_t ReadySize) {
  if (Options.Setup.empty())
    std::printf("Setup program: %s (%s; --setup names another)\n", Found.Path.c_str(), Found.From);
  std::printf("Entries of %s:\n", (fs::path(Options.Out) / SetupFileName).string().c_str());
  PrintEntries(Trailer, false);
  const uint64_t ImageSize = static_cast<uint64_t>(Trailer.TotalSize);
  std::printf("Image:   %llu bytes (main program %zu bytes, %zu %s)\n", static_cast<unsigned long long>(ImageSize),
              static_cast<size_t>(Trailer.Entries[0].Offset), static_cast<size_t>(Trailer.Count),
              Trailer.Count == 1 ? "file" : "files");
  std::printf("Stream:  %llu bytes, %.1f %% of the image\n", static_cast<unsigned long long>(StreamSize),
              Percent(StreamSize, ImageSize));
  std::printf("Volumes: %zu\n", VolumeNames.size());
  for (size_t I = 0; I < VolumeNames.size(); ++I) {
    std::printf("  %-19s  %10llu bytes", VolumeNames[I].c_str(), static_cast<unsigned long long>(VolumeSizes[I]));
    if (Options.DiskSize != 0 && I == 0 && Options.SignatureRoom != 0)
      std::printf("  disk 1 with SETUP.EXE (%zu bytes) and room for its signature (%lld bytes)", SetupSize,
                  static_cast<long long>(Options.SignatureRoom));
    else if (Options.DiskSize != 0 && I == 0)
      std::printf("  disk 1 with SETUP.EXE (%zu bytes)", SetupSize);
    else if (Options.DiskSize != 0)
      std::printf("  disk %zu", I + 1);
    std::printf("\n");
  }
  std::printf("Distribution: %s (the stream's SHA-256, first 16 bytes)\n", IdentityText(Integrity).c_str());
  if (!Options.Product.empty()) PrintProductSummary(Options.Product, Product);
  if (!Languages.empty()) {
    std::printf("Languages: %s (first)", LanguageCodeOf(Product.Values[FieldLanguage].Color).c_str());
    for (size_t I = 0; I < Languages.size(); ++I)
      std::printf(", %s from %s", LanguageCodeOf(Languages[I].Values[FieldLanguage].Color).c_str(),
                  Options.Languages[I].c_str());
    std::printf(": SETUP.EXE shows the one of the user's Windows, else one in its code page, else the first\n");
  }
  else
    std::printf("Product: none given: SETUP.EXE installs the compiled-in product, %s ('mkdist init DIR' writes "
                "a product file to start from; --product FILE names it)\n", SetupConfig.ProductName);
  PrintUninstallerChoice(Uninstaller, ReadySize);
  std::printf(Options.Verify ? "Verified: the volumes decode to the image.\n" : "Not verified (--no-verify).\n");
  std::printf("DiskCount = %zu: SETUP.EXE asks for exactly these volumes (its integrity block says so).\n",
              VolumeNames.size());
}

int BuildCommand(const std::vector<std::string>& Arguments) {
  TBuildOptions Options = ParseBuildOptions(Arguments);
  TProductSettings Product{};
  std::vector<std::string> Warnings;
  if (!Options.Product.empty()) Product = ReadProductFile(Options.Product, &Warnings);
  std::vector<TProductSettings> Languages;
  for (const std::string& File : Options.Languages) Languages.push_back(ReadProductFile(File, &Warnings));
  for (const std::string& Warning : Warnings) Warn(Warning);
  std::vector<std::string> ProductFiles{Options.Product};
  ProductFiles.insert(ProductFiles.end(), Options.Languages.begin(), Options.Languages.end());
  std::vector<TProductSettings> Products{Product};
  Products.insert(Products.end(), Languages.begin(), Languages.end());
  if (!Options.Product.empty()) CheckProductLanguages(ProductFiles, Products);
  Options.VolumeName = ProductVolumeName(Product, Options.VolumeName);
  CheckProductNames(Product, Options.VolumeName, Options.Product);
  TOwnFileNames Own = ProductOwnNames(Product);
  Own.VolumeName = Options.VolumeName;   // --volume-name, when the product file names none
  CheckNames(Options.Files, Own);
  const TSetupProgram Found = FindSetupProgram(Options.Setup);
  std::vector<uint8_t> Program = LoadSetupProgram(Found.Path, Options.ReplaceTrailer);
  const TUninstallerChoice Uninstaller =
      ChooseUninstaller(Options.Files, FindReadyUninstaller(Options.Uninstaller, !Options.Setup.empty()));

  TStaging Staging;
  MakeStaging(Staging, Options.Out);
  // The ready uninstaller joins the files given, last, with the list of them all.
  std::vector<uint8_t> UninstallList;
  size_t ReadySize = 0;
  if (Uninstaller.Kind == TUninstallerChoice::Ready) {
    const std::vector<uint8_t> ReadyProgram = LoadReadyUninstaller(Uninstaller.Path);
    UninstallList = EncodeUninstallList(ShippedFiles(Options.Main, std::string(ProductOwnNames(Product).MainExeName),
                                                     Options.Files));
    const std::vector<uint8_t> Ready = ReadyUninstaller(ReadyProgram, Product, Languages, UninstallList);
    const fs::path ReadyPath = Staging.Folder / "ready" / UninstallerName;
    fs::create_directories(ReadyPath.parent_path());
    WriteWholeFile(ReadyPath, Ready.data(), Ready.size());
    ReadySize = Ready.size();
    Options.Files.push_back(ReadyPath.string());
    CheckNames(Options.Files, Own);
  }

  const TInputs Inputs = CountInputs(Options);
  const TTrailer Trailer = TrailerOfInputs(Options, Inputs);

  std::vector<uint8_t> TrailerBytes = EncodeTrailer(Trailer);
  // The product block follows the integrity block in the area.
  std::vector<TExtensionBlock> ProductBlocks;
  if (!Options.Product.empty()) ProductBlocks.push_back({ProductBlock, EncodeProduct(Product)});
  for (const TProductSettings& Language : Languages)
    ProductBlocks.push_back({LanguageBlock, EncodeProduct(LanguageFieldsOf(Language))});
  if (!UninstallList.empty()) ProductBlocks.push_back({UninstallBlock, UninstallList});
  TStreamOut Stream;
  Stream.Path = Staging.Folder / "stream.lzh";
  const TBytesCheck Image = EncodeAndCheck(Options, Inputs, Trailer.TotalSize, Stream);
  uint8_t StreamDigest[DigestSize];
  ShaEnd(Stream.Sha, StreamDigest);
  // SETUP.EXE fills part of disk 1 and its area lists every volume: plan again until the count holds.
  TIntegrity Integrity = StreamIntegrity(StreamDigest, Trailer.TotalSize, Image, TrailerBytes);
  TVolumePlan Plan;
  for (size_t Listed = 1;; Listed = Plan.Sizes.size()) {
    Integrity.VolumeCount = static_cast<int>(Listed);
    const size_t SetupSize = AssembleSetupFile(Program, Integrity, ProductBlocks, TrailerBytes).size();
    Plan = PlanVolumes(Options, Stream.Size, SetupSize);
    if (Plan.Sizes.size() == Listed) break;
  }
  std::vector<std::string> VolumeNames;
  std::vector<fs::path> VolumePaths;
  for (size_t I = 0; I < Plan.Sizes.size(); ++I) {
    VolumeNames.push_back(VolumeFileName(Options.VolumeName, static_cast<int>(I) + 1).c_str());
    VolumePaths.push_back(Staging.Folder / VolumeNames.back());
  }
  RecordVolumes(Integrity, Plan.Sizes, CutFile(Stream.Path, Plan.Sizes, VolumePaths));
  fs::remove(Stream.Path);
  std::vector<uint8_t> Setup = AssembleSetupFile(Program, Integrity, ProductBlocks, TrailerBytes);
  WriteWholeFile(Staging.Folder / SetupFileName, Setup.data(), Setup.size());
  if (Options.Verify) VerifyWritten(Staging.Folder, VolumeNames, Integrity, Trailer, Own);

  const TOtherVolumes Other = PutInPlace(Options, Staging, VolumeNames);

  PrintBuildReport(Options, Found, Trailer, Stream.Size, Plan.Sizes, VolumeNames, Setup.size(), Integrity, Product,
                   Languages, Uninstaller, ReadySize);
  // What was built is sound, but the vendor may not have meant it: said after the report, on stderr.
  std::fflush(stdout);
  if (Uninstaller.Kind == TUninstallerChoice::None) WarnWithoutUninstaller(Options.Files);
  for (const std::string& Name : Other.Unknown)
    Warn((fs::path(Options.Out) / Name).string() + " looks like a volume of another distribution (this one's " +
         "volume 1 is " + Options.VolumeName + "); left as it is: do not copy it to the disks");
  return 0;
}
