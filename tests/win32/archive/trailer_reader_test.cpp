// The trailer reader on real files: a distribution made by mkdist read by a program from its own file,
// trailers written into scratch files, and each way the reading fails, as the error box words it.
#include <gtest/gtest.h>
#include <cstdlib>
#include <sstream>
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "builders.h"
#include "expect_raises.h"
#include "format/damaged_setup.h"
#include "format/trailer_layout.h"
#include "format_tools/trailer_writer.h"
#include "scratch_files.h"
#include "base/errors.h"
#include "setup_file_fixture.h"

namespace {

// The length byte is taken from the name itself, so it counts just the characters given, not the
// full width of the name field.
TTrailerEntry Entry(const std::string& Name, int32_t Offset, int32_t Size) {
  return {static_cast<uint8_t>(Name.size()), TEntryName(Name), Offset, Size};
}

// Builds a setup file the way the reader expects it: filler bytes for the program, then the
// encoded trailer as the very last bytes. ProgramSize is independent of the offsets and TotalSize
// in the trailer.
TBytes WithTrailer(size_t ProgramSize, const TTrailer& Trailer) {
  TBytes File(ProgramSize, 0xCC);
  TBytes Bytes = EncodeTrailer(Trailer);
  File.insert(File.end(), Bytes.begin(), Bytes.end());
  return File;
}

// Puts the whole directory into one string, the total first and then a line per entry in list
// order, so a single comparison also catches extra, absent or reordered entries.
std::string Listing() {
  std::ostringstream Out;
  Out << "TotalSize " << TotalSize << "\n";
  for (TFileEntry* Each = FileDirectory.Head; Each; Each = Each->Next)
    Out << std::string_view(Each->Name) << " " << Each->Offset << " " << Each->Size << "\n";
  return Out.str();
}

class TrailerReader : public SetupFileTest {};

// The setup file at Path read as SETUP.EXE reads its own: once at start-up, held to the trailer's rules
// there, then taken into the directory by the gathering.
void ReadAsTheProgramDoes(const std::string& Path) {
  ReadSetupExtensionFrom(Path);
  CheckSetupTrailer();
  ReadSetupTrailer();
}

TEST_F(TrailerReader, ReadsEveryEntryInTrailerOrder) {
  TTrailer Trailer{};
  int32_t Offset = 700;
  for (int I = 0; I < 255; ++I) {
    std::string Name = I == 100 ? "abcdefghijklmno.txt" : "file" + std::to_string(I) + ".dat";
    AppendTrailerEntry(Trailer, Name, Offset, I % 3);
    Offset += I % 3;
  }
  Trailer.TotalSize = Offset;
  TBytes File = WithTrailer(4096, Trailer);
  // Leftovers behind the name of entry 1 ("file0.dat") stay out of its name.
  size_t First = File.size() - 5 - 255 * 28;
  for (size_t I = First + 1 + 9; I < First + 20; ++I) File[I] = 'X';
  WriteFileBytes(Path, File);

  ReadAsTheProgramDoes(Path);
  EXPECT_EQ(TotalSize, Offset);
  std::vector<TFileEntry*> Read;
  for (TFileEntry* Each = FileDirectory.Head; Each; Each = Each->Next) Read.push_back(Each);
  ASSERT_EQ(Read.size(), 255u);
  EXPECT_EQ(FileDirectory.Tail, Read.back());
  EXPECT_EQ(Read.back()->Next, nullptr);
  for (size_t I = 0; I < Read.size(); ++I) {
    EXPECT_EQ(Read[I]->Name, Trailer.Entries[I].Name) << I;
    EXPECT_EQ(Read[I]->Offset, Trailer.Entries[I].Offset) << I;
    EXPECT_EQ(Read[I]->Size, Trailer.Entries[I].Size) << I;
  }
}

TEST_F(TrailerReader, StartsAFreshDirectoryEachTime) {
  WriteFileBytes(Path, WithTrailer(10, TrailerOf(30, {Entry("a.txt", 10, 5), Entry("b.txt", 15, 15)})));
  ReadAsTheProgramDoes(Path);
  TFileEntry* Earlier = FileDirectory.Head;
  WriteFileBytes(Path, WithTrailer(10, TrailerOf(11, {Entry("c.txt", 10, 1)})));
  ReadAsTheProgramDoes(Path);
  EXPECT_EQ(Listing(), "TotalSize 11\nc.txt 10 1\n");
  // The earlier entries are not released by the reader: they are still there to be freed.
  EXPECT_EQ(Earlier->Name, "a.txt");
  while (Earlier) {
    TFileEntry* Next = Earlier->Next;
    std::free(Earlier);
    Earlier = Next;
  }
}

// 45 bytes whose count asks for 2 entries, 61 bytes of trailer.
TBytes CountBeforeTheStart() {
  // Two entries of 28 bytes and the 5 closing bytes make 61, so the entries would have to begin 16
  // bytes before the start of this file.
  TBytes File(40, 0xCC);
  File.insert(File.end(), {2, 0, 0, 0, 0});
  return File;
}

struct TFailure {
  const char* Label;
  TBytes File;          // empty with Missing: no file at all
  bool Missing;
  const char* Kind;
  const char* Message;
};

// A file without an extension area whose trailer breaks a rule reads as one whose end moved.
#define MOVED_END "The setup file is damaged: its end holds no sound trailer, as when the file is cut short or lengthened ("

const TFailure Failures[] = {
    {"EmptyFile", {}, false, "EDamagedSetup", MOVED_END "the file is shorter than the 5 bytes every trailer has)."},
    {"FourBytes", {1, 0, 0, 0}, false, "EDamagedSetup",
     MOVED_END "the file is shorter than the 5 bytes every trailer has)."},
    {"CountOnly", {0, 0, 0, 0, 0}, false, "EDamagedSetup", "The setup file is damaged: it lists no files."},
    {"CountBeforeTheStart", CountBeforeTheStart(), false, "EDamagedSetup",
     MOVED_END "the file is shorter than the trailer of 2 entries it announces)."},
    {"NameWithAFolder", WithTrailer(100, TrailerOf(110, {Entry("..\\x.dll", 100, 10)})), false, "EDamagedSetup",
     MOVED_END "the name \"..\\x.dll\" of entry 1 is not a bare file name)."},
    {"FilesBeyondTheImage", WithTrailer(100, TrailerOf(105, {Entry("x.dll", 100, 10)})), false, "EDamagedSetup",
     MOVED_END "the files end at 110, but the image is 105 bytes long)."},
    {"MissingFile", {}, true, "EInOutError", "File not found"},
};

class TrailerReaderFailure : public TrailerReader, public testing::WithParamInterface<TFailure> {};

TEST_P(TrailerReaderFailure, EndsWithTheErrorBoxText) {
  const TFailure& Case = GetParam();
  if (!Case.Missing) WriteFileBytes(Path, Case.File);
  const auto Error = ExpectRaises<EProgramError>([&] { ReadAsTheProgramDoes(Path); }, Case.Message);
  if (Error) {
    EXPECT_STREQ(Error->Kind, Case.Kind);
    std::string Box = FatalErrorText(*Error, "SETUP.EXE").c_str();
    std::string Expected = "\n" + std::string(Case.Message);
    if (Expected.back() != '.') Expected += ".";
    EXPECT_EQ(Box.rfind("Exception " + std::string(Case.Kind) + " in module SETUP.EXE at ", 0), 0u) << Box;
    EXPECT_EQ(Box.substr(Box.size() - Expected.size()), Expected) << Box;
  }
  // Whatever failed, the reader let go of the file.
  if (!Case.Missing) {
    EXPECT_TRUE(DeleteFileA(Path.c_str()));
  }
}

// The labels become part of the test names, so they must be unique and contain only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, TrailerReaderFailure, testing::ValuesIn(Failures),
                         [](const testing::TestParamInfo<TFailure>& Info) { return Info.param.Label; });

// The probe runs with its own file as the setup program file, as SETUP.EXE does.
int RunProbe(const std::string& Program, const std::string& Output) {
  // With no separate application name, Windows takes the program from the first quoted part. The
  // quotes keep paths with spaces in one piece.
  std::string Command = "\"" + Program + "\" \"" + Output + "\"";
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process = {};
  if (!CreateProcessA(nullptr, &Command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Process))
    return -1;
  // If the probe is still running after 30 seconds, the exit code read below is STILL_ACTIVE
  // (259), which matches neither result the test expects.
  WaitForSingleObject(Process.hProcess, 30000);
  DWORD Code = 0;
  GetExitCodeProcess(Process.hProcess, &Code);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return static_cast<int>(Code);
}

std::string TextOf(const TBytes& Bytes) { return std::string(Bytes.begin(), Bytes.end()); }

// The probe's own distribution, made by mkdist after linking, copied so that a test may change it.
std::string CopyOfProbeSetup(const std::string& Folder) {
  const std::string Setup = Folder + "\\SETUP.EXE";
  EXPECT_TRUE(CopyFileA((WindowsPath(ARCHIVE_DIST_DIR) + "\\SETUP.EXE").c_str(), Setup.c_str(), FALSE));
  return Setup;
}

TEST_F(TrailerReader, ReadsADistributionMadeByMkdist) {
  const std::string Input = WindowsPath(ARCHIVE_DIST_INPUT);
  std::string Expected;
  int32_t Offset = static_cast<int32_t>(ReadFileBytes(Input + "\\main.bin").size());
  for (const char* Name : {"readme.txt", "guide.hlp", "notes.lib", "abcdefghijklmno.txt"}) {
    int32_t Size = static_cast<int32_t>(ReadFileBytes(Input + "\\" + Name).size());
    Expected += std::string(Name) + " " + std::to_string(Offset) + " " + std::to_string(Size) + "\n";
    Offset += Size;
  }
  Expected = "TotalSize " + std::to_string(Offset) + "\n" + Expected;

  const std::string Setup = CopyOfProbeSetup(Folder);
  const std::string Output = Folder + "\\probe.txt";
  EXPECT_EQ(RunProbe(Setup, Output), 0);
  EXPECT_EQ(TextOf(ReadFileBytes(Output)), Expected);
}

TEST_F(TrailerReader, RefusesADistributionWhoseEntryWasMoved) {
  const std::string Setup = CopyOfProbeSetup(Folder);
  TBytes Tampered = ReadFileBytes(Setup);
  Tampered[Tampered.size() - 5 - 28 + 20] += 1;   // the last entry starts one byte late
  WriteFileBytes(Setup, Tampered);
  const std::string Output = Folder + "\\probe.txt";
  EXPECT_EQ(RunProbe(Setup, Output), 1);
  // mkdist's integrity block vouches for the trailer's bytes: the start-up refuses it before its rules.
  EXPECT_EQ(TextOf(ReadFileBytes(Output)),
            "EDamagedSetup: The setup file is damaged: its trailer is not the one its integrity block was made for.\n");
}

}  // namespace
