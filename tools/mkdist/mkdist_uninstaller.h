// The uninstaller a distribution ships: the vendor's own UnInstal.Exe among the files given, or the ready
// one (UNINSTAL.EXE, installed with mkdist) with a block that lists what the install writes, which build
// puts into the image under that name. SETUP.EXE's area carries a copy of that list, so that list can say
// which one a distribution holds and verify can hold the image's uninstaller against it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "format_tools/product_settings.h"
#include "format_tools/setup_layout.h"
#include "format_tools/uninstall_block_writer.h"
#include "mkdist_area.h"
#include "mkdist_setup_program.h"

struct TUninstallerChoice {
  enum { VendorsOwn, Ready, None } Kind;
  std::string Path;   // the vendor's file, or the ready program as built
  const char* From;   // for the ready one: "--uninstaller", "installed with mkdist", "the build tree's"
};

// The vendor's own when Files hold an UnInstal.Exe (letter case aside), else the ready one Found names,
// else none.
TUninstallerChoice ChooseUninstaller(const std::vector<std::string>& Files, const TSetupProgram& Found);

// The ready program at Path, as built: a Windows program without a block of its own yet. Throws
// TToolError naming the file otherwise.
std::vector<uint8_t> LoadReadyUninstaller(const std::string& Path);

// Each file the install writes, as shipped: the main program under MainExeName, then Files.
std::vector<TShippedFile> ShippedFiles(const std::string& Main, const std::string& MainExeName,
                                       const std::vector<std::string>& Files);

// The ready uninstaller for a product: Program with an area of the fields of Product the uninstaller
// reads (its names, code page, language and texts), those of each of its further Languages, and the list
// List.
std::vector<uint8_t> ReadyUninstaller(const std::vector<uint8_t>& Program, const TProductSettings& Product,
                                      const std::vector<TProductSettings>& Languages, const std::vector<uint8_t>& List);

// Build's line on the uninstaller: which one, from where, and its size with its block.
void PrintUninstallerChoice(const TUninstallerChoice& Choice, size_t ReadySize);

// List's line on the uninstaller the distribution carries, from SETUP.EXE's area and its trailer.
void PrintCarriedUninstaller(const TSetupLayout& Layout);

// For verify: the uninstaller's entry in the image, and every entry's SHA-256 as the image holds it.
struct TImageEntries {
  int Uninstaller;                         // its entry's index, or -1
  std::vector<uint8_t> UninstallerBytes;   // when the area carries the ready one's list
  std::vector<TShippedFile> Entries;       // the main program first, then the trailer's entries
  std::vector<int64_t> Offsets;            // where each begins in the image
  std::vector<std::unique_ptr<TSha256>> Shas;
};

// What verify must gather while it decodes: the entries' ranges of the image.
void PrepareImageEntries(const TSetupLayout& Layout, const std::string& MainName, TImageEntries& Entries);
// Takes the image's next Count bytes at image position At.
void TakeImageEntries(TImageEntries& Entries, const TSetupLayout& Layout, int64_t At, const uint8_t* Bytes,
                      size_t Count);
// Finishes the entries' digests; then, for a distribution with the ready uninstaller, checks that its
// block is SETUP.EXE's list and that every file it lists is the image's, and prints the line. Throws
// TToolError naming what differs.
void CheckCarriedUninstaller(const std::string& Setup, const TSetupLayout& Layout, TImageEntries& Entries);
