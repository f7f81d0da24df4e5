// What the mkdist commands share: the tool's error, whole-file reading and writing, entry names as a
// distribution must have them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "base/setup_config.h"
#include "format/distribution_names.h"
#include "format/installable_name.h"
#include "format/trailer_layout.h"

// A refusal or failure: one line, naming the file and the problem. Exit code 1.
struct TToolError {
  std::string Message;
};

// A wrong command line: the message and a pointer to --help. Exit code 2.
struct TUsageError {
  std::string Message;
};

// The names without a product block are the compiled-in record's (SetupConfig, which mkdist links).
constexpr const char* SetupFileName = SetupProgramName;

// Why Path, which exists, cannot be read as a file: "is a folder, not a file", "is not a plain file (a
// FIFO, ...)"; empty for a plain file and for nothing there.
std::string NotAFileProblem(const std::filesystem::path& Path);
// A plain file's bytes; anything else is refused with its own one line, never waited for.
// The whole number Text, given for Option: above 0, or at least 0 with AllowZero; anything else is a
// TUsageError.
int64_t ParseCount(const std::string& Option, const std::string& Text, bool AllowZero = false);

// Disks are counted in whole sectors: what a file of Bytes bytes takes of one.
constexpr int64_t Sector = 512;
constexpr int64_t InSectors(int64_t Bytes) { return (Bytes + Sector - 1) / Sector * Sector; }

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& Path);
void WriteWholeFile(const std::filesystem::path& Path, const uint8_t* Bytes, size_t Count);

// Why Name cannot be an entry (the installable-name rule, with the setup program's own files Own), as
// "the name ... has ...", or empty.
std::string EntryNameProblem(const std::string& Name, const TOwnFileNames& Own);

// Why Name, given on the command line as Option (--volume-name, --main-name), cannot be the product
// file's Field: the same rule as the product file's, as "--volume-name: \"nul.001\" names ...", or empty.
std::string NameOptionProblem(const std::string& Option, const std::string& Name, int Field);

// Text safe for a terminal: control characters and bytes above 126 as \xNN.
std::string Printable(const std::string& Text);

// Where the unpack stage puts Name: "destination", "Windows Help folder", ...
std::string PlacementText(const std::string& Name);

// The table of entries as list and build print it.
void PrintEntries(const TTrailer& Trailer, bool WithPlacement);
