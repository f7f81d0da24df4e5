// mkdist driven as a vendor drives it: build, list, verify and extract round trips for each way of
// cutting volumes, the extension area they carry, damaged media, signing after building, and the refusals,
// which must leave the output folder as it was.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include "builders.h"
#include "crc_forgery.h"
#include "expect_bytes.h"
#include "format/trailer_check.h"
#include "format/trailer_layout.h"
#include "format_tools/setup_layout.h"
#include "format_tools/trailer_writer.h"
#include "mkdist_run.h"
#include "pe_header.h"

namespace fs = std::filesystem;

namespace {

// Half random, half repeated text, so the stream neither vanishes nor stays the size of the input.
TBytes Content(size_t Size, unsigned Seed) {
  // The standard fixes what mt19937 yields for a seed, so one Size and Seed give the same bytes on
  // each run, and failures can be repeated.
  std::mt19937 Random(Seed);
  TBytes Bytes(Size);
  // Each 2048 bytes begin with 1024 random ones and end with 1024 of the repeated word. A Size of
  // 2100 gives 1024 random, 1024 text and 52 random bytes; a Size of 0 gives an empty file.
  for (size_t I = 0; I < Size; ++I)
    Bytes[I] = I % 2048 < 1024 ? static_cast<uint8_t>(Random()) : static_cast<uint8_t>("glimmer "[I % 8]);
  return Bytes;
}

// The product files of the fixture, under Folder, with content picked by Seed.
void WriteProduct(const fs::path& Folder, unsigned Seed) {
  // The sizes are part of the tests' expectations: 5000 + 9000 + 2100 + 0 + 700 = 16800 is the
  // image size that the list and trailer tests look for. Seed changes the bytes and not the sizes,
  // which lets a test make a second product of the same shape.
  WriteFile(Folder / "main.exe", Content(5000, Seed + 2));
  WriteFile(Folder / "Glimmerix.dll", Content(9000, Seed + 3));
  WriteFile(Folder / "guide.hlp", Content(2100, Seed + 4));
  WriteFile(Folder / "notes.lib", Content(0, Seed + 5));
  WriteFile(Folder / "abcdefghijklmno.txt", Content(700, Seed + 6));   // 19 characters
}

// Gives the arguments and runs nothing. The paths are relative to the test's Root, and the setup
// program comes from in/ whatever In is. The order of the files at the end is the order of the
// trailer's entries, which MkdistRoundTrip::Image repeats.
std::string BuildFrom(const std::string& In, const std::string& Out, const std::string& Extra) {
  return "build --setup in/setup.exe --main " + In + "/main.exe --out " + Out + " " + Extra + " " + In +
         "/Glimmerix.dll " + In + "/guide.hlp " + In + "/notes.lib " + In + "/abcdefghijklmno.txt";
}

// SETUP.EXE as an earlier mkdist wrote it: the extension area cut out.
void StripArea(const fs::path& Setup) {
  // The trailer's bytes stay as they are and move up to where the area began, right behind the
  // program. A failed ASSERT here leaves this helper and not the test that called it.
  TBytes File = ReadFile(Setup);
  TSetupLayout Layout = LayoutOf(File);
  ASSERT_TRUE(Layout.HasArea);
  File.erase(File.begin() + Layout.AreaStart, File.begin() + Layout.TrailerStart);
  WriteFile(Setup, File);
}

// Gives each test a Root of its own with the inputs under in/. Nothing is built yet: a test passes
// what Build returns to Run, or writes the arguments out itself.
class Mkdist : public testing::Test {
 protected:
  fs::path Root;

  void SetUp() override {
    Root = TestFolder("mkdist-test");
    // An unsigned PE whose end holds no trailer: zeros, as a linker's padding leaves it.
    TBytes Program = PeHeader(0, 0);
    TBytes Body = Content(2487, 1);
    Program.insert(Program.end(), Body.begin(), Body.end());
    Program.insert(Program.end(), 64, 0);
    WriteFile(Root / "in/setup.exe", Program);
    WriteProduct(Root / "in", 0);
  }

  // gtest calls this after a failed assertion too, so the files of a failing test are gone when it
  // ends.
  void TearDown() override { fs::remove_all(Root); }

  TToolRun Run(const std::string& Arguments) { return RunMkdist(Root, Arguments); }

  // Makes the argument string for the usual inputs and the output folder dist; Extra holds the
  // options on cutting.
  std::string Build(const std::string& Extra) { return BuildFrom("in", "dist", Extra); }
};

// One way of cutting and what it must give. Options goes to mkdist as it stands, while the other
// fields are the expected results and have to be kept in step with it by hand.
struct TCut {
  const char* Label;
  const char* Options;
  size_t Volumes;
  int64_t DiskSize;        // 0: no disk limit to check
  int64_t SignatureRoom;   // what disk 1 keeps free for the signature
};

// Where Options names a disk size but no signature room, the default of 16384 applies. A disk of
// 22528 bytes less 16384 leaves 6144 for SETUP.EXE and volume 1, as much as disk 1 has in the
// DiskSize cut; but disk 2 is larger here, so two volumes are enough instead of three.
const TCut Cuts[] = {
    {"OneVolume", "", 1, 0, 0},
    {"TwoVolumes", "--volumes 2", 2, 0, 0},
    {"ThreeVolumes", "--volumes 3", 3, 0, 0},
    {"DiskSize", "--disk-size 6144 --signature-room 0", 3, 6144, 0},
    {"DiskSizeWithSignatureRoom", "--disk-size 22528", 2, 22528, 16384},
    {"DiskSizeWithSmallSignatureRoom", "--disk-size 6144 --signature-room 1000", 3, 6144, 1000},
};

// Rounds up to whole 512-byte sectors, the space a file takes on a disk: 0 stays 0, 1 and 512 give
// 512, and 513 gives 1024.
int64_t InSectors(int64_t Bytes) { return (Bytes + 511) / 512 * 512; }

// An empty vector may hand zlib a null pointer; crc32 then returns its start value 0, which is
// also the CRC of no bytes.
uint32_t ZlibCrc(const TBytes& Bytes) {
  return static_cast<uint32_t>(crc32(0, Bytes.data(), static_cast<uInt>(Bytes.size())));
}

// The buffer starts at the longest digest libcrypto can give and is cut to the size reported, 32
// bytes for SHA-256.
TBytes Sha256(const TBytes& Bytes) {
  TBytes Digest(EVP_MAX_MD_SIZE);
  unsigned int Size = 0;
  EVP_Digest(Bytes.data(), Bytes.size(), Digest.data(), &Size, EVP_sha256(), nullptr);
  Digest.resize(Size);
  return Digest;
}

// Formats as printf does, so the arguments must match Format in type and number. The result is cut
// at 255 characters, the last place in Buffer being the closing zero.
std::string Text(const char* Format, ...) {
  char Buffer[256];
  va_list Arguments;
  va_start(Arguments, Format);
  std::vsnprintf(Buffer, sizeof Buffer, Format, Arguments);
  va_end(Arguments);
  return Buffer;
}

// Joins the files in the order given. The order matters to the callers, which take a CRC or a
// digest over the joined bytes.
TBytes Cat(const std::vector<fs::path>& Paths) {
  TBytes All;
  for (const fs::path& Path : Paths) {
    TBytes Part = ReadFile(Path);
    All.insert(All.end(), Part.begin(), Part.end());
  }
  return All;
}

// One build per cut, made before each test; each test checks one thing the build must give.
class MkdistRoundTrip : public Mkdist, public testing::WithParamInterface<TCut> {
 protected:
  // The build's exit code and output, kept for tests that look at what mkdist printed.
  TToolRun Built;

  void SetUp() override {
    // The override hides the base version, so it has to be called first: without it there is no
    // Root and no input to build from.
    Mkdist::SetUp();
    Built = Run(Build(GetParam().Options));
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to look at a
    // build that did not succeed.
    ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  }

  // Index counts from 0, so Volume(0) is Glimmeri.001. It must stay below 3, the length of
  // VolumeNames; the path is given whether or not the file exists.
  fs::path Volume(size_t Index) const { return Root / "dist" / VolumeNames[Index]; }
  // Lists as many volumes as the cut must give, not as many as are found, so a missing one shows
  // up as a mismatch in the checks that read them.
  std::vector<fs::path> Volumes() const {
    std::vector<fs::path> Paths;
    for (size_t I = 0; I < GetParam().Volumes; ++I) Paths.push_back(Volume(I));
    return Paths;
  }
  // The inputs in the image's order: the main program first, then the entries.
  std::vector<fs::path> Image() const {
    std::vector<fs::path> Paths;
    // Must name the files in the order BuildFrom passes them. The image's CRC and digest run over
    // the joined bytes, so a non-empty file moved to another place fails those checks.
    for (const char* Input : {"main.exe", "Glimmerix.dll", "guide.hlp", "notes.lib", "abcdefghijklmno.txt"})
      Paths.push_back(Root / "in" / Input);
    return Paths;
  }

  static constexpr const char* VolumeNames[] = {"Glimmeri.001", "Glimmeri.002", "Glimmeri.003"};
};

TEST_P(MkdistRoundTrip, WritesSetupAndAsManyVolumesAsAsked) {
  EXPECT_NE(Built.Output.find("DiskCount = " + std::to_string(GetParam().Volumes)), std::string::npos) << Built.Output;
  // The loop runs over all three names, so a volume beyond the number asked for fails as much as
  // one that is missing.
  for (size_t I = 0; I < 3; ++I) EXPECT_EQ(fs::exists(Volume(I)), I < GetParam().Volumes) << VolumeNames[I];
  // The one file besides the volumes is SETUP.EXE. The count catches leftovers that the names
  // above would miss, such as a temporary folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(Root / "dist"), fs::directory_iterator()), GetParam().Volumes + 1);
}

// SETUP.EXE is the program unchanged, the extension area, then the trailer, ending on a multiple of 8.
TEST_P(MkdistRoundTrip, AppendsTheAreaAndTheTrailerToTheProgramUnchanged) {
  TBytes Program = ReadFile(Root / "in/setup.exe");
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  EXPECT_TRUE(HoldsBytesAt(Setup, 0, Program));
  EXPECT_EQ(Setup.size() % 8, 0u);
  TSetupLayout Layout = LayoutOf(Setup);
  EXPECT_EQ(Layout.AreaStart, Program.size());
  // Four entries, because the main program is not listed as one: its bytes lead the image, and the
  // entries tell where the files after it begin.
  EXPECT_EQ(Layout.TrailerStart, Setup.size() - TrailerSize(4));
  const TTrailer& Trailer = Layout.Trailer;
  // The three names are the main program, the staging file and the first volume, which the entries
  // may not use. An empty answer means that no problem was found.
  EXPECT_EQ(TrailerProblem(Trailer, {"Glimmerix.Exe", "Glimmeri._CA", "Glimmeri.001"}), "");
  // The main program takes bytes 0 to 4999 of the image, so the first entry starts at 5000. The
  // others follow at 14000, 16100 and 16100 again, since notes.lib is empty and takes no room.
  EXPECT_EQ(Trailer.Entries[0].Offset, 5000);
  EXPECT_EQ(Trailer.Entries[3].Name, "abcdefghijklmno.txt");
  EXPECT_EQ(Trailer.TotalSize, 5000 + 9000 + 2100 + 0 + 700);
}

// The integrity block, held against zlib's CRC-32 and libcrypto's SHA-256 of what was written.
TEST_P(MkdistRoundTrip, VouchesForEveryVolumeTheImageAndTheTrailer) {
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  TSetupLayout Layout = LayoutOf(Setup);
  ASSERT_TRUE(Layout.HasIntegrity);
  const TIntegrity& Integrity = Layout.Integrity;
  ASSERT_EQ(Integrity.VolumeCount, static_cast<int>(GetParam().Volumes));
  for (size_t I = 0; I < GetParam().Volumes; ++I) {
    EXPECT_EQ(Integrity.VolumeSize[I], fs::file_size(Volume(I))) << VolumeNames[I];
    EXPECT_EQ(Integrity.VolumeCrc[I], ZlibCrc(ReadFile(Volume(I)))) << VolumeNames[I];
    TBytes VolumeDigest = Sha256(ReadFile(Volume(I)));
    // Compares all 32 bytes of the computed digest with the stored array, which carries no length
    // of its own.
    EXPECT_TRUE(std::equal(VolumeDigest.begin(), VolumeDigest.end(), Integrity.VolumeDigest[I])) << VolumeNames[I];
  }
  ASSERT_TRUE(Integrity.HasDigests);
  TBytes Digest = Sha256(Cat(Volumes()));
  // The identity is the first 16 bytes of the SHA-256 over the joined volumes, so it changes with
  // the bytes of any volume.
  EXPECT_TRUE(std::equal(Integrity.Identity, Integrity.Identity + 16, Digest.begin()));
  EXPECT_EQ(Integrity.ImageCrc, ZlibCrc(Cat(Image())));
  TBytes ImageDigest = Sha256(Cat(Image()));
  EXPECT_TRUE(std::equal(ImageDigest.begin(), ImageDigest.end(), Integrity.ImageDigest));
  EXPECT_EQ(Integrity.ImageSize, Layout.Trailer.TotalSize);
  // Taking the trailer from the end of the file works because this SETUP.EXE is unsigned; a
  // signature would follow the trailer.
  TBytes TrailerBytes(Setup.end() - TrailerSize(4), Setup.end());
  EXPECT_EQ(Integrity.TrailerCrc, ZlibCrc(TrailerBytes));
}

TEST_P(MkdistRoundTrip, GivesTheSameBytesFromTheSameInputs) {
  // Goes to a second folder, so both results are there to be compared.
  ASSERT_EQ(Run(BuildFrom("in", "again", GetParam().Options)).ExitCode, 0);
  // The list holds all three volume names whatever the cut. ReadFile gives no bytes for a missing
  // file, so a volume absent from both folders compares as equal, while one absent from a single
  // folder does not.
  for (const char* Name : {"SETUP.EXE", "Glimmeri.001", "Glimmeri.002", "Glimmeri.003"})
    EXPECT_TRUE(SameBytes(ReadFile(Root / "again" / Name), ReadFile(Root / "dist" / Name))) << Name;
}

TEST_P(MkdistRoundTrip, ListsTheEntriesTheAreaAndEveryVolume) {
  TSetupLayout Layout = LayoutOf(Root / "dist/SETUP.EXE");
  const TIntegrity& Integrity = Layout.Integrity;
  TToolRun Listed = Run("list dist/SETUP.EXE");
  ASSERT_EQ(Listed.ExitCode, 0) << Listed.Output;
  std::string Identity, ImageHex;
  const TBytes Digest = Sha256(Cat(Volumes()));
  // Sixteen bytes at two lower-case digits each make the 32 digits that list prints for the
  // distribution.
  for (size_t I = 0; I < 16; ++I) Identity += Text("%02x", Digest[I]);
  for (uint8_t Byte : Sha256(Cat(Image()))) ImageHex += Text("%02x", Byte);
  // The block's size follows from its parts: 64 bytes that do not depend on the cut, then 40 for
  // each volume, namely 8 for its size and CRC and 32 for its SHA-256. One volume gives 104 bytes
  // and three give 184.
  const std::string Shown[] = {
      "4 entries, TotalSize 16800", "Glimmerix.dll", "Windows Help folder", "kept when it exists",
      "abcdefghijklmno.txt", "Signed: no", Text("block type 1 (integrity): %zu bytes", 64 + 40 * GetParam().Volumes),
      "distribution  " + Identity, Text("image         16800 bytes, CRC 0x%08X", Integrity.ImageCrc),
      "SHA-256 " + ImageHex, Text("volumes       %zu", GetParam().Volumes),
      Text("1  %10u bytes, CRC 0x%08X", Integrity.VolumeSize[0], Integrity.VolumeCrc[0])};
  for (const std::string& Expected : Shown)
    EXPECT_NE(Listed.Output.find(Expected), std::string::npos) << Expected << "\n" << Listed.Output;
}

TEST_P(MkdistRoundTrip, VerifiesAndExtractsEveryFileAsAnInstallPlacesIt) {
  TToolRun Verified = Run("verify dist --extract target");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  // The main program comes out under its installed name and not under the name of the input file,
  // and the help file goes into the Help folder.
  EXPECT_TRUE(SameBytes(ReadFile(Root / "target/Glimmerix.Exe"), ReadFile(Root / "in/main.exe")));
  EXPECT_TRUE(SameBytes(ReadFile(Root / "target/Glimmerix.dll"), ReadFile(Root / "in/Glimmerix.dll")));
  EXPECT_TRUE(SameBytes(ReadFile(Root / "target/Help/guide.hlp"), ReadFile(Root / "in/guide.hlp")));
  // Existence is checked on its own because ReadFile gives no bytes for a missing file, just as it
  // does for this empty one.
  EXPECT_TRUE(fs::exists(Root / "target/notes.lib"));
  EXPECT_EQ(fs::file_size(Root / "target/notes.lib"), 0u);
  EXPECT_TRUE(SameBytes(ReadFile(Root / "target/abcdefghijklmno.txt"), ReadFile(Root / "in/abcdefghijklmno.txt")));
}

INSTANTIATE_TEST_SUITE_P(Cuts, MkdistRoundTrip, testing::ValuesIn(Cuts),
                         [](const testing::TestParamInfo<TCut>& Info) { return Info.param.Label; });

// The cuts given a disk size: every volume fits its disk, and disk 1 keeps room for the signature.
class MkdistDiskCut : public MkdistRoundTrip {};

TEST_P(MkdistDiskCut, FillsDiskOneAndFitsEveryDisk) {
  const TCut& Cut = GetParam();
  // The signature becomes part of SETUP.EXE, so its room is added before rounding and not as a
  // file of its own. With 1000 bytes of room, part of it may fit in the last sector the program
  // already takes.
  const int64_t Disk1 = InSectors(static_cast<int64_t>(fs::file_size(Root / "dist/SETUP.EXE")) + Cut.SignatureRoom) +
                        InSectors(static_cast<int64_t>(fs::file_size(Volume(0))));
  EXPECT_LE(Disk1, Cut.DiskSize);
  // Together with the check above this leaves less than one sector free. Disk1 is a sum of whole
  // sectors and 6144 and 22528 are multiples of 512, so in these cuts Disk1 must equal the disk
  // size exactly.
  EXPECT_GT(Disk1 + 512, Cut.DiskSize) << "volume 1 fills the rest of disk 1";
  if (Cut.SignatureRoom != 0)
    EXPECT_NE(Built.Output.find(Text("room for its signature (%lld bytes)", static_cast<long long>(Cut.SignatureRoom))),
              std::string::npos)
        << Built.Output;
  // Index 0 is left out because volume 1 shares its disk with SETUP.EXE and was measured above.
  // The later volumes have a disk each and need not fill it, as the last one holds whatever
  // remains.
  for (size_t I = 1; I < Cut.Volumes; ++I) EXPECT_LE(InSectors(static_cast<int64_t>(fs::file_size(Volume(I)))), Cut.DiskSize);
}

// Keeps the three cuts with a disk size. The others have 0 there, which stands for no limit and
// would fail the check that the disk holds its files.
std::vector<TCut> CutsWithDiskSize() {
  std::vector<TCut> WithDisk;
  for (const TCut& Cut : Cuts)
    if (Cut.DiskSize != 0) WithDisk.push_back(Cut);
  return WithDisk;
}

INSTANTIATE_TEST_SUITE_P(Cuts, MkdistDiskCut, testing::ValuesIn(CutsWithDiskSize()),
                         [](const testing::TestParamInfo<TCut>& Info) { return Info.param.Label; });

TEST_F(Mkdist, ExtractKeepsAnExistingLibraryAsAnInstallDoes) {
  ASSERT_EQ(Run(Build("")).ExitCode, 0);
  // The library must be there before the extraction. The packed one is empty, so if it were
  // written over this one the three bytes would be gone.
  WriteFile(Root / "target/notes.lib", {'o', 'l', 'd'});
  TToolRun Verified = Run("verify dist --extract target");
  ASSERT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_EQ(ReadFile(Root / "target/notes.lib"), (TBytes{'o', 'l', 'd'}));
}

TEST_F(Mkdist, RebuildWithFewerVolumesRemovesTheStaleOnes) {
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  // The same output folder again, now with one volume fewer: Glimmeri.003 is left from the first
  // build and has no part in the second one's stream.
  TToolRun Built = Run(Build("--volumes 2"));
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  EXPECT_FALSE(fs::exists(Root / "dist/Glimmeri.003"));
  // Shows that the two volumes left belong to the new SETUP.EXE and that nothing of the first
  // build is mixed in.
  EXPECT_EQ(Run("verify dist").ExitCode, 0);
}

// A folder in the way of one volume: nothing of the earlier build is replaced, its third volume included.
TEST_F(Mkdist, AFolderInTheWayReplacesNothing) {
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  fs::remove(Root / "dist/Glimmeri.002");
  fs::create_directory(Root / "dist/Glimmeri.002");
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  TBytes Volume1 = ReadFile(Root / "dist/Glimmeri.001");
  TBytes Volume3 = ReadFile(Root / "dist/Glimmeri.003");
  // Asks for two volumes, so two things would change if the replace went ahead: volume 1 would be
  // written over, and volume 3 would be removed as stale. Both are compared with their earlier
  // bytes below.
  TToolRun Refused = Run("build --setup in/setup.exe --main in/main.exe --out dist --volumes 2 in/guide.hlp");
  EXPECT_EQ(Refused.ExitCode, 1);
  EXPECT_NE(Refused.Output.find("dist/Glimmeri.002: is a folder; nothing was replaced"), std::string::npos)
      << Refused.Output;
  EXPECT_TRUE(SameBytes(ReadFile(Root / "dist/SETUP.EXE"), Setup));
  EXPECT_TRUE(SameBytes(ReadFile(Root / "dist/Glimmeri.001"), Volume1));
  EXPECT_TRUE(SameBytes(ReadFile(Root / "dist/Glimmeri.003"), Volume3));
  // The four are SETUP.EXE, volumes 1 and 3, and the folder standing in for volume 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(Root / "dist"), fs::directory_iterator()), 4)
      << "no temporary folder left";
}

// The earlier trailer and the area before it both go: the program is followed by one area only.
TEST_F(Mkdist, ReplaceTrailerTakesAnEarlierSetupFile) {
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  // Moved to in/ under a new name, so that the finished setup file of the first build serves as
  // the program of the second.
  fs::rename(Root / "dist/SETUP.EXE", Root / "in/old-setup.exe");
  TToolRun Built = Run("build --setup in/old-setup.exe --main in/main.exe --out dist2 --replace-trailer in/guide.hlp");
  ASSERT_EQ(Built.ExitCode, 0) << Built.Output;
  TBytes Program = ReadFile(Root / "in/setup.exe");
  TBytes Setup = ReadFile(Root / "dist2/SETUP.EXE");
  EXPECT_TRUE(HoldsBytesAt(Setup, 0, Program));
  TSetupLayout Layout = LayoutOf(Setup);
  // The new area begins where the original program ends. Had the earlier area or trailer been
  // kept, it would begin further on.
  EXPECT_EQ(Layout.AreaStart, Program.size());
  // The first build had three volumes and four entries; one volume here and one entry below show
  // that the values come from the second build.
  EXPECT_EQ(Layout.Integrity.VolumeCount, 1);
  EXPECT_EQ(Layout.TrailerStart, Setup.size() - TrailerSize(1));
  EXPECT_EQ(Run("verify dist2").ExitCode, 0);
}

struct TRefusal {
  const char* Label;
  void (*Prepare)(const fs::path& Root);
  const char* Arguments;
  const char* Message;
};

// For the cases in which the arguments alone bring the refusal.
void Nothing(const fs::path&) {}

// Several cases sit right at a limit. The name of 20 characters is one longer than the longest
// file of the fixture, which is accepted. ImageOf2GiBWithTheFiles makes the main program 2100
// bytes short of 2147483648, and the 2100 bytes of guide.hlp bring the sum to exactly the first
// size refused, though neither file is too large by itself.
const TRefusal Refusals[] = {
    {"NoFilesBesidesMain", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist", "at least one entry"},
    {"TooManyEntries",
     [](const fs::path& Root) {
       // Makes f0 to f255, one file more than the 255 allowed.
       for (int I = 0; I < 256; ++I) WriteFile(Root / "many" / ("f" + std::to_string(I)), {1});
     },
     "build --setup in/setup.exe --main in/main.exe --out dist many/*", "at most 255 entries"},
    {"NameOf20Characters", [](const fs::path& Root) { WriteFile(Root / "in/abcdefghijklmnop.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/abcdefghijklmnop.txt", "has 20 characters"},
    {"NameWithBackslash", [](const fs::path& Root) { WriteFile(Root / "in/a\\b.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/a\\b.txt'", "is not a bare file name"},
    {"NameWithColon", [](const fs::path& Root) { WriteFile(Root / "in/c:x.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/c:x.txt'", "is not a bare file name"},
    {"NameWithQuestionMark", [](const fs::path& Root) { WriteFile(Root / "in/what?.txt", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/what?.txt'",
     "in/what?.txt: the name \"what?.txt\" has a character that Windows forbids in file names"},
    {"NamesDifferingInCase", [](const fs::path& Root) { WriteFile(Root / "other/GUIDE.HLP", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp other/GUIDE.HLP", "apart from letter case"},
    {"EmptyMainProgram", [](const fs::path& Root) { fs::resize_file(Root / "in/main.exe", 0); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "in/main.exe: is empty"},
    {"ImageOf2GiB", [](const fs::path& Root) { fs::resize_file(Root / "in/main.exe", uintmax_t(1) << 31); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "below 2147483648 bytes"},
    {"ImageOf2GiBWithTheFiles",
     [](const fs::path& Root) { fs::resize_file(Root / "in/main.exe", (uintmax_t(1) << 31) - 2100); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "below 2147483648 bytes"},
    {"MoreThanThreeDisks", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --disk-size 4096 --signature-room 0 in/Glimmerix.dll "
     "in/guide.hlp",
     "at most 3 volumes"},
    {"SignatureRoomFillsTheDisk", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --disk-size 8192 in/guide.hlp",
     "and 16384 bytes of signature room leave no room for volume 1 on disk 1"},
    {"SetupFillsTheDisk", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --disk-size 3072 in/guide.hlp", "no room for volume 1"},
    {"FourVolumes", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist --volumes 4 in/guide.hlp",
     "at most 3"},
    {"ProgramWithTrailer",
     [](const fs::path& Root) {
       TBytes Program = ReadFile(Root / "in/setup.exe");
       // The trailer agrees with itself, so that it is recognised as one: a main program of 3000
       // bytes, then a.txt at 3000 with 10 bytes, 3010 in all.
       TBytes Trailer = EncodeTrailer(TrailerOf(3010, {{5, "a.txt", 3000, 10}}));
       Program.insert(Program.end(), Trailer.begin(), Trailer.end());
       WriteFile(Root / "in/setup.exe", Program);
     },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp", "--replace-trailer"},
    {"SignedProgram",
     [](const fs::path& Root) {
       TBytes Signed = ReadFile(Root / "in/setup.exe");
       // The size is taken before anything is appended, because the old end of the file is where
       // the 16 certificate bytes go. The new header then replaces the old one in place.
       const TBytes Header = PeHeader(static_cast<uint32_t>(Signed.size()), 16);
       std::copy(Header.begin(), Header.end(), Signed.begin());   // the program with a certificate entry
       Signed.insert(Signed.end(), 16, 0xEE);
       WriteFile(Root / "in/setup.exe", Signed);
     },
     "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp",
     "in/setup.exe: is signed (a certificate table of 16 bytes); build from the unsigned program and sign "
     "SETUP.EXE after mkdist build"},
    {"MissingFile", Nothing, "build --setup in/setup.exe --main in/main.exe --out dist in/missing.txt",
     "in/missing.txt: cannot be read"},
    {"MissingProgram", Nothing, "build --setup in/none.exe --main in/main.exe --out dist in/guide.hlp",
     "in/none.exe: cannot be read"},
    {"FolderAsFile", [](const fs::path& Root) { fs::create_directories(Root / "in/folder.txt"); },
     "build --setup in/setup.exe --main in/main.exe --out dist in/folder.txt", "in/folder.txt: cannot be read"},
    {"ConsoleAsEntry", [](const fs::path& Root) { WriteFile(Root / "in/CONOUT$", {1}); },
     "build --setup in/setup.exe --main in/main.exe --out dist 'in/CONOUT$'",
     "the name \"CONOUT$\" names the Windows device CONOUT$"},
    {"DeviceAsVolumeName", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --volume-name nul.001 in/guide.hlp",
     "mkdist build: --volume-name: \"nul.001\" names the Windows device NUL"},
    {"ConsoleAsVolumeName", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --volume-name 'CONIN$.001' in/guide.hlp",
     "--volume-name: \"CONIN$.001\" names the Windows device CONIN$"},
    {"SetupProgramAsVolumeName", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --volume-name Setup.exe in/guide.hlp",
     "--volume-name: VolumeName \"Setup.exe\" gives the setup program and volume 1 one name (Setup.exe)"},
    {"StagingAsVolumeName", Nothing,
     "build --setup in/setup.exe --main in/main.exe --out dist --volume-name glimmeri._ca in/guide.hlp",
     "--volume-name: StagingName \"Glimmeri._CA\" gives volume 1 and the staging file one name (Glimmeri._CA)"},
    {"DeviceAsMainName", Nothing, "verify dist --main-name 'clock$.exe'",
     "mkdist verify: --main-name: \"clock$.exe\" names the Windows device CLOCK$"},
};

class MkdistRefusal : public Mkdist, public testing::WithParamInterface<TRefusal> {};

// The refusal is one line naming the problem, and an earlier distribution in DIR stays as it was.
void ExpectRefusedAsItWas(const fs::path& Root, const TToolRun& Refused, const std::string& Message) {
  // The exact code is left open, because the table mixes bad options with bad files. Elsewhere in
  // these tests a missing input exits with 1 and an unknown command with 2.
  EXPECT_NE(Refused.ExitCode, 0);
  EXPECT_NE(Refused.Output.find(Message), std::string::npos) << Refused.Output;
  // Output holds standard error as well, so the single line end means that nothing else was
  // printed on either stream.
  EXPECT_EQ(std::count(Refused.Output.begin(), Refused.Output.end(), '\n'), 1) << Refused.Output;
  std::vector<std::string> Left;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Root / "dist"))
    Left.push_back(Entry.path().filename().string());
  // A directory iterator gives names in no set order, so they are sorted before the comparison.
  std::sort(Left.begin(), Left.end());
  EXPECT_EQ(Left, (std::vector<std::string>{"Glimmeri.001", "SETUP.EXE"}));
  EXPECT_EQ(ReadFile(Root / "dist/SETUP.EXE"), (TBytes{'o', 'l', 'd'}));
}

// Neither file is a real distribution. A few known bytes are enough, since the refusals are
// checked by the names in the folder and by what SETUP.EXE holds.
void WriteEarlierDistribution(const fs::path& Root) {
  WriteFile(Root / "dist/SETUP.EXE", {'o', 'l', 'd'});
  WriteFile(Root / "dist/Glimmeri.001", {'v', '1'});
}

TEST_P(MkdistRefusal, LeavesTheFolderAsItWas) {
  WriteEarlierDistribution(Root);
  // Runs after the fixture has written the inputs, so a case can change or extend them, and before
  // mkdist starts.
  GetParam().Prepare(Root);
  ExpectRefusedAsItWas(Root, Run(GetParam().Arguments), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Refusals, MkdistRefusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<TRefusal>& Info) { return Info.param.Label; });

// Names that Windows cannot hold as files of their own: each FILE is written into in/ and packed.
struct TNameRefusal {
  const char* Label;
  // A list, because DotBesideTheName needs two files: x.txt, and the same name with a dot added.
  std::vector<std::string> Files;
  const char* Message;
};

// Reserved names are refused whatever their letter case, and the message shows both spellings:
// GLIMMERI._CA as given and Glimmeri._CA as reserved. In the NotAscii case the path keeps its raw
// bytes, while the quoted name shows them as \xC3\xA9.
const TNameRefusal NameRefusals[] = {
    {"Device", {"NUL"}, "in/NUL: the name \"NUL\" names the Windows device NUL"},
    {"DeviceWithExtension", {"CON.txt"}, "in/CON.txt: the name \"CON.txt\" names the Windows device CON"},
    {"TrailingSpace", {"trail.txt "}, "in/trail.txt : the name \"trail.txt \" ends in a space, which Windows drops"},
    {"TrailingDot", {"dot.txt."}, "in/dot.txt.: the name \"dot.txt.\" ends in a dot, which Windows drops"},
    {"DotBesideTheName", {"x.txt", "x.txt."}, "in/x.txt.: the name \"x.txt.\" ends in a dot"},
    {"NotAscii", {"caf\xC3\xA9.txt"},
     "in/caf\xC3\xA9.txt: the name \"caf\\xC3\\xA9.txt\" has a character outside printable ASCII"},
    {"MainProgramName", {"Glimmerix.Exe"},
     "in/Glimmerix.Exe: the name \"Glimmerix.Exe\" is the main program's name, Glimmerix.Exe"},
    {"StagingName", {"GLIMMERI._CA"}, "the name \"GLIMMERI._CA\" is the staging file's name, Glimmeri._CA"},
    {"ImageWorkName", {"glimmerix.ex_"},
     "the name \"glimmerix.ex_\" is the name the image is unpacked under, Glimmerix.Ex_"},
    {"SetupProgramName", {"setup.exe"}, "in/setup.exe: the name \"setup.exe\" is the setup program's name, SETUP.EXE"},
    {"VolumeName", {"GLIMMERI.002"}, "in/GLIMMERI.002: the name \"GLIMMERI.002\" is volume 2's name, Glimmeri.002"},
};

class MkdistNameRefusal : public Mkdist, public testing::WithParamInterface<TNameRefusal> {};

TEST_P(MkdistNameRefusal, LeavesTheFolderAsItWas) {
  WriteEarlierDistribution(Root);
  // The good file in/guide.hlp comes first, so a refusal cannot be put down to a build without
  // entries.
  std::string Arguments = "build --setup in/setup.exe --main in/main.exe --out dist in/guide.hlp";
  for (const std::string& File : GetParam().Files) {
    // The SetupProgramName case writes over in/setup.exe, the program named by --setup. The
    // message about the name must therefore come whatever that program now holds.
    WriteFile(Root / "in" / File, {1, 2, 3});
    // The single quotes keep the shell from dropping the trailing space of "trail.txt ".
    Arguments += " 'in/" + File + "'";
  }
  ExpectRefusedAsItWas(Root, Run(Arguments), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Names, MkdistNameRefusal, testing::ValuesIn(NameRefusals),
                         [](const testing::TestParamInfo<TNameRefusal>& Info) { return Info.param.Label; });

TEST_F(Mkdist, RefusalLeavesNoFolderBehind) {
  TToolRun Refused = Run("build --setup in/setup.exe --main in/main.exe --out fresh --volumes 2 in/missing.txt");
  EXPECT_EQ(Refused.ExitCode, 1);
  // The output folder did not exist before, so a refused build has to leave it that way, whether
  // it never made the folder or removed it again.
  EXPECT_FALSE(fs::exists(Root / "fresh"));
}

// An older distribution (no extension area) broken after it was built: verify names what the setup program
// would trip over, from the trailer and the decoding alone.
struct TBreakage {
  const char* Label;
  void (*Break)(const fs::path& Dist);
  const char* Message;
};

// Bytes must not exceed the file's size: the subtraction is unsigned and would wrap to a huge
// length.
void TruncateBy(const fs::path& Path, uintmax_t Bytes) { fs::resize_file(Path, fs::file_size(Path) - Bytes); }

// The last five bytes of the trailer are the number of entries, one byte, and TotalSize, four
// bytes with the lowest first. SetupWithoutTrailer has 0 in both and counts as having no trailer;
// TrailerWithoutEntries has a TotalSize of 9 with no entries, so it is read as a trailer and then
// refused.
const TBreakage Breakages[] = {
    {"VolumeTwoMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.002"); },
     "volume 2 is missing, but volume 3 is there"},
    {"VolumeOneMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.001"); }, "volume 1 is missing"},
    {"LastVolumeMissing", [](const fs::path& Dist) { fs::remove(Dist / "Glimmeri.003"); },
     "end before the image is complete"},
    {"VolumeCutShort", [](const fs::path& Dist) { TruncateBy(Dist / "Glimmeri.003", 1); },
     "end before the image is complete"},
    {"ForeignBytesAfterTheStream",
     [](const fs::path& Dist) {
       TBytes Volume = ReadFile(Dist / "Glimmeri.003");
       // The stream's own bytes stay whole, so the image still decodes; what must be noticed is
       // the 4096 bytes left over.
       Volume.insert(Volume.end(), 4096, 0x5A);
       WriteFile(Dist / "Glimmeri.003", Volume);
     },
     "bytes after the end of the stream"},
    {"TrailerOffsetTampered",
     [](const fs::path& Dist) {
       TBytes Setup = ReadFile(Dist / "SETUP.EXE");
       // Counting back from the end, 5 closing bytes and one entry of 28 lead to the last entry,
       // whose Offset begins at byte 20, lowest byte first. Flipping its lowest bit turns 16100
       // into 16101, which no longer meets the end of the file before it.
       Setup[Setup.size() - 5 - 28 + 20] ^= 1;   // the last entry's Offset
       WriteFile(Dist / "SETUP.EXE", Setup);
     },
     "The setup file is damaged: entry 4 starts at"},
    {"TrailerNameWithFolder",
     [](const fs::path& Dist) {
       TBytes Setup = ReadFile(Dist / "SETUP.EXE");
       // Byte 2 of the last entry lies within its name, so the name now holds a folder separator.
       Setup[Setup.size() - 5 - 28 + 2] = '\\';
       WriteFile(Dist / "SETUP.EXE", Setup);
     },
     "is not a bare file name"},
    {"SetupWithoutTrailer", [](const fs::path& Dist) { WriteFile(Dist / "SETUP.EXE", {'M', 'Z', 0, 0, 0, 0, 0}); },
     "carries no trailer"},
    {"TrailerWithoutEntries", [](const fs::path& Dist) { WriteFile(Dist / "SETUP.EXE", {'M', 'Z', 0, 9, 0, 0, 0}); },
     "The setup file is damaged: it lists no files."},
};

class MkdistVerify : public Mkdist, public testing::WithParamInterface<TBreakage> {};

TEST_P(MkdistVerify, NamesTheBreakage) {
  ASSERT_EQ(Run(Build("--volumes 3")).ExitCode, 0);
  // Comes before Break, because StripArea has to read the layout and some breakages leave a setup
  // file whose layout cannot be read.
  StripArea(Root / "dist/SETUP.EXE");
  GetParam().Break(Root / "dist");
  TToolRun Verified = Run("verify dist --extract target");
  EXPECT_EQ(Verified.ExitCode, 1) << Verified.Output;
  EXPECT_NE(Verified.Output.find(GetParam().Message), std::string::npos) << Verified.Output;
  // The folder must not even be made: files are placed after the checks have passed, not while
  // they run.
  EXPECT_FALSE(fs::exists(Root / "target"));
}

INSTANTIATE_TEST_SUITE_P(Breakages, MkdistVerify, testing::ValuesIn(Breakages),
                         [](const testing::TestParamInfo<TBreakage>& Info) { return Info.param.Label; });

TEST_F(Mkdist, OlderDistributionWithoutTheAreaVerifiesAsBefore) {
  // The volumes come from today's build; taking the area out of SETUP.EXE is all it needs to pass
  // for an older one.
  ASSERT_EQ(Run(Build("--volumes 2")).ExitCode, 0);
  StripArea(Root / "dist/SETUP.EXE");
  TToolRun Verified = Run("verify dist");
  EXPECT_EQ(Verified.ExitCode, 0) << Verified.Output;
  EXPECT_NE(Verified.Output.find("No integrity block"), std::string::npos) << Verified.Output;
  TToolRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_EQ(Listed.ExitCode, 0) << Listed.Output;
  EXPECT_NE(Listed.Output.find("Extension area: none"), std::string::npos) << Listed.Output;
}

// Damaged, short, long, swapped and foreign media, as floppies and copied CDs go: verify names the volume and
// what is wrong with it against the integrity block, or the image that does not decode to its CRC.
enum TWrong { WrongSize, WrongCrc, WrongDigest, WrongIdentity, WrongImage, WrongImageDigest };

// One damage and the check that must report it. Volume is empty where the fault lies in the
// integrity block or the image and no volume is to blame.
struct TDamage {
  const char* Label;
  void (*Break)(const fs::path& Root);
  const char* Volume;   // the volume named first
  TWrong Wrong;
};

// Changes a single bit, so the length stays and the bytes are sure to differ. At must be below the
// file's size, as nothing checks it.
void FlipByte(const fs::path& Path, size_t At) {
  TBytes Bytes = ReadFile(Path);
  Bytes[At] ^= 0x01;
  WriteFile(Path, Bytes);
}

// The integrity block's payload changed by Change, the area's own CRC made right again.
void ChangeIntegrity(const fs::path& Root, void (*Change)(uint8_t* Payload)) {
  const fs::path Setup = Root / "dist/SETUP.EXE";
  TBytes File = ReadFile(Setup);
  TSetupLayout Layout = LayoutOf(File);
  Change(File.data() + Layout.AreaStart + 8);   // the first block's payload
  // The area ends with 20 bytes right before the trailer. The checksum covers all that comes
  // before them and the first 8 of them, and is stored in the 4 bytes after those.
  const size_t Footer = Layout.TrailerStart - 20;
  const uLong Blocks = crc32(0, File.data() + Layout.AreaStart, static_cast<uInt>(Footer - Layout.AreaStart));
  // Passing the first result as the start value goes on with the same CRC, as if both stretches
  // had been handed over in one call.
  const uint32_t Crc = static_cast<uint32_t>(crc32(Blocks, File.data() + Footer, 8));
  // Writes the lowest byte first: 0x11223344 is stored as 44 33 22 11.
  for (int I = 0; I < 4; ++I) File[Footer + 8 + I] = static_cast<uint8_t>(Crc >> (8 * I));
  WriteFile(Setup, File);
}

// The image CRC in the block changed: only decoding shows it.
void WrongImageCrc(const fs::path& Root) {
  // Byte 20 of the payload belongs to the image's CRC. The volumes are untouched, so their own
  // sizes, CRCs and digests still match.
  ChangeIntegrity(Root, [](uint8_t* Payload) { Payload[20] ^= 0x01; });
}

// Volume 2 fills its disk, so a foreign one has its size.
const char* const DamageCut = "--disk-size 6144 --signature-room 0";

// The expected volume is the first one at fault. With DamageCut, volume 2 has the full 6144 bytes
// of its disk, so offset 3000 for the flipped byte lies well inside it.
const TDamage Damages[] = {
    {"ByteFlippedInVolume2", [](const fs::path& Root) { FlipByte(Root / "dist/Glimmeri.002", 3000); },
     "Glimmeri.002", WrongCrc},
    {"Volume3ShortBy1000", [](const fs::path& Root) { TruncateBy(Root / "dist/Glimmeri.003", 1000); },
     "Glimmeri.003", WrongSize},
    {"Volume3Empty", [](const fs::path& Root) { fs::resize_file(Root / "dist/Glimmeri.003", 0); },
     "Glimmeri.003", WrongSize},
    {"Volume1Cut", [](const fs::path& Root) { fs::resize_file(Root / "dist/Glimmeri.001", 500); },
     "Glimmeri.001", WrongSize},
    {"Volume1With100BytesMore",
     [](const fs::path& Root) {
       TBytes Volume = ReadFile(Root / "dist/Glimmeri.001");
       Volume.insert(Volume.end(), 100, 0x5A);
       WriteFile(Root / "dist/Glimmeri.001", Volume);
     },
     "Glimmeri.001", WrongSize},
    {"Volumes2And3Swapped",
     [](const fs::path& Root) {
       // The third name is needed because a rename onto an existing file replaces it. Afterwards
       // both volumes have the wrong size, and the message must name volume 2, the first in order.
       fs::rename(Root / "dist/Glimmeri.002", Root / "dist/swap");
       fs::rename(Root / "dist/Glimmeri.003", Root / "dist/Glimmeri.002");
       fs::rename(Root / "dist/swap", Root / "dist/Glimmeri.003");
     },
     "Glimmeri.002", WrongSize},
    {"Volume2FromAnotherDistribution",
     [](const fs::path& Root) {
       // Seed 100 gives files of the same sizes as the fixture's with other bytes.
       WriteProduct(Root / "other", 100);
       ASSERT_EQ(RunMkdist(Root, BuildFrom("other", "otherdist", DamageCut)).ExitCode, 0);
       // The case depends on this: with another length the damage would be found by its size, and
       // the CRC would never be put to the test.
       ASSERT_EQ(fs::file_size(Root / "otherdist/Glimmeri.002"), fs::file_size(Root / "dist/Glimmeri.002"));
       // Without this option copy_file fails when the target exists.
       fs::copy_file(Root / "otherdist/Glimmeri.002", Root / "dist/Glimmeri.002", fs::copy_options::overwrite_existing);
     },
     "Glimmeri.002", WrongCrc},
    {"ImageCrcWrong", WrongImageCrc, "", WrongImage},
    // The genuine length and CRC-32 with other bytes: what a forger makes, which only the digests tell.
    {"Volume2ForgedWithItsCrc",
     [](const fs::path& Root) {
       // ReadFile has the whole volume in memory before WriteFile opens the same path and empties
       // it.
       WriteFile(Root / "dist/Glimmeri.002", SameCrcForgery(ReadFile(Root / "dist/Glimmeri.002"), 1000));
     },
     "Glimmeri.002", WrongDigest},
    {"IdentityZeroed",
     [](const fs::path& Root) { ChangeIntegrity(Root, [](uint8_t* Payload) { std::memset(Payload, 0, 16); }); },
     "", WrongIdentity},
    {"ImageDigestWrong",
     [](const fs::path& Root) {
       // The image's digest follows 32 bytes and 8 for each of the three volumes, so it begins at
       // 56, and byte 63 is its eighth. The 3 has to match the number of volumes that DamageCut
       // gives.
       ChangeIntegrity(Root, [](uint8_t* Payload) { Payload[32 + 8 * 3 + 7] ^= 0x01; });   // the image's SHA-256
     },
     "", WrongImageDigest},
};

class MkdistDamagedMedia : public Mkdist, public testing::WithParamInterface<TDamage> {};

TEST_P(MkdistDamagedMedia, VerifyNamesTheVolumeAndWhatIsWrong) {
  ASSERT_EQ(Run(Build(DamageCut)).ExitCode, 0);
  const TDamage& Damage = GetParam();
  const fs::path Volume = Root / "dist" / Damage.Volume;
  // The message names the size now and the size built, so the latter must be noted before Break.
  // It is read for WrongSize alone, as an empty Volume makes the path that of the folder, which
  // has no file size to ask for.
  const uintmax_t Built = Damage.Wrong == WrongSize ? fs::file_size(Volume) : 0;
  Damage.Break(Root);
  TToolRun Verified = Run("verify dist --extract target");
  EXPECT_EQ(Verified.ExitCode, 1) << Verified.Output;
  // Put together after Break, so that file_size gives the damaged length. For the zeroed identity
  // the text stops before the real one, which depends on the volumes built.
  std::string Expected;
  if (Damage.Wrong == WrongSize)
    Expected = "mkdist verify: dist/" + std::string(Damage.Volume) + " is " + std::to_string(fs::file_size(Volume)) +
               " bytes, it should be " + std::to_string(Built);
  else if (Damage.Wrong == WrongCrc)
    Expected = "mkdist verify: dist/" + std::string(Damage.Volume) +
               " does not match its CRC: damaged, or from another distribution";
  else if (Damage.Wrong == WrongDigest)
    Expected = "mkdist verify: dist/" + std::string(Damage.Volume) +
               " does not match its SHA-256: forged, or from another distribution";
  else if (Damage.Wrong == WrongIdentity)
    Expected = "mkdist verify: dist/SETUP.EXE: its integrity block names distribution 00000000000000000000000000000000, "
               "but the volumes joined are ";
  else if (Damage.Wrong == WrongImage)
    Expected = "mkdist verify: dist: the volumes decode to an image that does not match its CRC";
  else
    Expected = "mkdist verify: dist: the volumes decode to an image that does not match its SHA-256";
  EXPECT_NE(Verified.Output.find(Expected), std::string::npos) << Expected << "\n" << Verified.Output;
  // A refused distribution must not be called sound anywhere in the output, not even for a part
  // that passed.
  EXPECT_EQ(Verified.Output.find("sound"), std::string::npos) << Verified.Output;
  EXPECT_FALSE(fs::exists(Root / "target"));
}

INSTANTIATE_TEST_SUITE_P(Damages, MkdistDamagedMedia, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<TDamage>& Info) { return Info.param.Label; });

// Signing is the last step of shipping: a throwaway certificate, osslsigncode, and the signed SETUP.EXE still
// lists and verifies; the signature covers the area and the trailer, so a byte changed there breaks both.
TEST_F(Mkdist, SignedAfterBuildingStillReadsAndTheSignatureCoversTheTrailer) {
  ASSERT_EQ(Run(Build("--volumes 2")).ExitCode, 0);
  const TBytes Unsigned = ReadFile(Root / "dist/SETUP.EXE");
  // The key is left without a passphrase, so signing asks for nothing. The certificate signs
  // itself, so the same file can serve as the authority when the signature is checked.
  TToolRun Made = Shell(Root, "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Glimmerix-test "
                          "-keyout key.pem -out cert.pem");
  ASSERT_EQ(Made.ExitCode, 0) << Made.Output;
  // The signed copy goes to a file of its own and then takes the place of the unsigned one, whose
  // bytes are already held in Unsigned.
  TToolRun Signed = Shell(Root, "osslsigncode sign -certs cert.pem -key key.pem -in dist/SETUP.EXE -out signed.exe");
  ASSERT_EQ(Signed.ExitCode, 0) << Signed.Output;
  fs::rename(Root / "signed.exe", Root / "dist/SETUP.EXE");
  const std::string Check = "osslsigncode verify -CAfile cert.pem -in dist/SETUP.EXE";
  TToolRun Checked = Shell(Root, Check);
  EXPECT_EQ(Checked.ExitCode, 0) << Checked.Output;

  // The signature begins right after the trailer: nothing padded in between, everything mkdist wrote kept.
  TBytes File = ReadFile(Root / "dist/SETUP.EXE");
  TSetupLayout Layout = LayoutOf(File);
  EXPECT_EQ(Layout.LogicalEnd, Unsigned.size());
  // Certificate tables in a PE file start on a multiple of 8. Since mkdist ends SETUP.EXE on such
  // a multiple, the signing tool has no padding to add, and the trailer stays right in front of
  // the signature.
  EXPECT_EQ(Layout.Certificate.Offset, Unsigned.size());
  // The comparison starts at the area and not at byte 0, because signing changes the PE header,
  // which has to record where the certificate table lies.
  EXPECT_TRUE(HoldsBytesAt(File, Layout.AreaStart, TBytes(Unsigned.begin() + Layout.AreaStart, Unsigned.end())));

  TToolRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_EQ(Listed.ExitCode, 0) << Listed.Output;
  EXPECT_NE(Listed.Output.find("Signed: yes"), std::string::npos) << Listed.Output;
  EXPECT_NE(Listed.Output.find("Integrity block:"), std::string::npos) << Listed.Output;
  TToolRun Verified = Run("verify dist");
  EXPECT_EQ(Verified.ExitCode, 0) << Verified.Output;

  // Comes last, as it spoils the file for good. The length is kept, so the two checks below have
  // to notice the changed content.
  FlipByte(Root / "dist/SETUP.EXE", Layout.TrailerStart + 3);   // a character of the first entry's name
  EXPECT_NE(Shell(Root, Check).ExitCode, 0);
  // The byte belongs to the trailer, so mkdist finds the fault through the trailer's CRC in the
  // integrity block, without looking at the signature.
  Verified = Run("verify dist");
  EXPECT_EQ(Verified.ExitCode, 1) << Verified.Output;
  EXPECT_NE(Verified.Output.find("its trailer is not the one its integrity block was made for"), std::string::npos)
      << Verified.Output;
}

// Disk 1 as build filled it, then signed: verify --disk-size says whether each disk still holds its files.
// Without room kept for the signature it no longer fits; with the default room it does.
TEST_F(Mkdist, VerifyTellsWhetherEachDiskStillHoldsItsFilesOnceSigned) {
  ASSERT_EQ(Shell(Root, "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Glimmerix-test "
                        "-keyout key.pem -out cert.pem").ExitCode, 0);
  // Both cuts leave disk 1 full to the last sector. In the first no room is kept, so a signature
  // carrying an RSA certificate runs past 6144 bytes; in the second it falls within the 16384
  // bytes left free.
  const struct {
    const char* Build;
    const char* Verify;
    bool FitsSigned;
  } Cases[] = {{"--disk-size 6144 --signature-room 0", "verify dist --disk-size 6144", false},
               {"--disk-size 22528", "verify dist --disk-size 22528", true}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Build);
    // The round before left a signed SETUP.EXE in dist; each case starts from a build of its own.
    fs::remove_all(Root / "dist");
    ASSERT_EQ(Run(Build(Case.Build)).ExitCode, 0);
    // Checked before signing as well, so that a failure afterwards can be laid to the signature
    // and not to the cut.
    TToolRun Unsigned = Run(Case.Verify);
    EXPECT_EQ(Unsigned.ExitCode, 0) << Unsigned.Output;
    EXPECT_NE(Unsigned.Output.find("Disk 1: SETUP.EXE ("), std::string::npos) << Unsigned.Output;
    EXPECT_NE(Unsigned.Output.find("Disk 2: Glimmeri.002 ("), std::string::npos) << Unsigned.Output;
    EXPECT_EQ(Unsigned.Output.find("does not fit"), std::string::npos) << Unsigned.Output;
    ASSERT_EQ(Shell(Root, "osslsigncode sign -certs cert.pem -key key.pem -in dist/SETUP.EXE -out signed.exe").ExitCode, 0);
    fs::rename(Root / "signed.exe", Root / "dist/SETUP.EXE");
    TToolRun Signed = Run(Case.Verify);
    EXPECT_EQ(Signed.ExitCode, Case.FitsSigned ? 0 : 1) << Signed.Output;
    if (!Case.FitsSigned)
      EXPECT_NE(Signed.Output.find("mkdist verify: dist: disk 1 of 6144 bytes does not hold SETUP.EXE ("),
                std::string::npos)
          << Signed.Output;
    // The signed setup file that is too large for its disk passes here too: the distribution
    // itself is whole, and the size of a disk counts only when it is given.
    EXPECT_EQ(Run("verify dist").ExitCode, 0) << "without --disk-size nothing is said of disks";
  }
}

TEST_F(Mkdist, ListRefusesADamagedTrailerAfterShowingIt) {
  ASSERT_EQ(Run(Build("")).ExitCode, 0);
  TBytes Setup = ReadFile(Root / "dist/SETUP.EXE");
  // TotalSize is stored with its lowest byte first, in the last four bytes of the file. The
  // flipped bit turns 16800 (0x41A0) into 16801 (0x41A1), the number the message must show.
  Setup[Setup.size() - 4] ^= 1;   // TotalSize
  WriteFile(Root / "dist/SETUP.EXE", Setup);
  TToolRun Listed = Run("list dist/SETUP.EXE");
  EXPECT_EQ(Listed.ExitCode, 1);
  // The entries are printed although the trailer is refused, so that the vendor can see what it
  // holds next to what is wrong with it.
  EXPECT_NE(Listed.Output.find("guide.hlp"), std::string::npos) << Listed.Output;
  EXPECT_NE(Listed.Output.find("but the image is 16801 bytes long"), std::string::npos) << Listed.Output;
}

TEST_F(Mkdist, EveryCommandHasHelp) {
  for (const char* Command : {"--help", "build --help", "list --help", "verify --help", "init --help"}) {
    TToolRun Help = Run(Command);
    EXPECT_EQ(Help.ExitCode, 0) << Command;
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the output begins with the usage line and nothing is printed before it.
    EXPECT_EQ(Help.Output.rfind("Usage: mkdist", 0), 0u) << Help.Output;
  }
  // A wrong command line exits with 2, here an option without its value and below a command that
  // does not exist; problems found in the files exit with 1.
  EXPECT_EQ(Run("build --setup").ExitCode, 2);
  EXPECT_EQ(Run("frobnicate").ExitCode, 2);
}

}  // namespace
