// The ready uninstaller: chosen, made with its block, listed and verified.
#include "mkdist_uninstaller.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "format/byte_order.h"
#include "format/installable_name.h"
#include "format/uninstall_block.h"
#include "mkdist_files.h"
#include "mkdist_product.h"
#include "mkdist_stream.h"
#include "base/uninstall_command.h"

namespace fs = std::filesystem;

namespace {

// The uninstaller's entry in a trailer, or -1.
int UninstallerEntry(const TTrailer& Trailer) {
  // The index counts from 0 in the trailer; the first match wins.
  for (int I = 0; I < Trailer.Count; ++I)
    if (SameFileName(Trailer.Entries[I].Name, UninstallerName)) return I;
  return -1;
}

// A copy of the uninstall list in the setup program's area. It is empty when there is no area or
// no such block, and the callers below take an empty list to mean that an uninstaller in the image
// is the vendor's own.
std::vector<uint8_t> ListOf(const TSetupLayout& Layout) {
  const TBlockSpan Block = Layout.HasArea ? FindExtensionBlock(Layout.Area, UninstallBlock) : TBlockSpan{};
  if (!Block.Payload) return {};
  return std::vector<uint8_t>(Block.Payload, Block.Payload + Block.Length);
}

// The fields of Product the uninstaller reads.
TProductSettings UninstallerFieldsOf(const TProductSettings& Product) {
  // Fields the uninstaller does not read stay empty, so they add nothing to its block. Field
  // numbers start at 1.
  TProductSettings Read{};
  for (int Field = 1; Field < ProductFieldLimit; ++Field)
    if (UninstallerReads(Field)) Read.Values[Field] = Product.Values[Field];
  return Read;
}

std::string Plural(size_t Count, const char* One) { return std::to_string(Count) + " " + One + (Count == 1 ? "" : "s"); }

}  // namespace

// A vendor's file of the uninstaller's name wins even over a program found or named for the ready
// one. Only the file name counts, not its folder.
TUninstallerChoice ChooseUninstaller(const std::vector<std::string>& Files, const TSetupProgram& Found) {
  for (const std::string& File : Files)
    if (SameFileName(fs::path(File).filename().string(), UninstallerName)) return {TUninstallerChoice::VendorsOwn, File, nullptr};
  if (Found.Path.empty()) return {TUninstallerChoice::None, "", nullptr};
  return {TUninstallerChoice::Ready, Found.Path, Found.From};
}

std::vector<uint8_t> LoadReadyUninstaller(const std::string& Path) {
  std::vector<uint8_t> Program = ReadWholeFile(Path);
  TExtensionFooter Footer;
  // The size is tested first, so the two header bytes are looked at only in a program long enough
  // to have them.
  if (Program.size() < 64 || Program[0] != 'M' || Program[1] != 'Z')
    throw TToolError{Path + ": is not a Windows program (no MZ header); the ready uninstaller is UNINSTAL.EXE as built"};
  // The footer takes the last ExtensionFooterSize bytes of a program with blocks, so finding one
  // there means this program has been through the assembly already.
  if (ReadExtensionFooter(Program.data() + Program.size() - ExtensionFooterSize, Footer))
    throw TToolError{Path + ": carries a block already; give the ready uninstaller as built (UNINSTAL.EXE)"};
  return Program;
}

// Reads each file in full for its size and SHA-256. The main program comes first and goes under
// MainExeName, whatever its source file is called; the others keep their own file names without
// the folder.
std::vector<TShippedFile> ShippedFiles(const std::string& Main, const std::string& MainExeName,
                                       const std::vector<std::string>& Files) {
  std::vector<TShippedFile> Shipped;
  auto Add = [&](const fs::path& Path, const std::string& Name) {
    const TFileCheck Check = CheckFile(Path);
    TShippedFile File{Name, static_cast<uint32_t>(Check.Size), {}};
    std::memcpy(File.Digest, Check.Bytes.Digest, DigestSize);
    Shipped.push_back(File);
  };
  Add(Main, MainExeName);
  for (const std::string& File : Files) Add(File, fs::path(File).filename().string());
  return Shipped;
}

// The blocks go in as product, languages, then the uninstall list. A product with no field for the
// uninstaller gets no product block, unless there are languages, when an empty one is written for
// them to be read over.
std::vector<uint8_t> ReadyUninstaller(const std::vector<uint8_t>& Program, const TProductSettings& Product,
                                      const std::vector<TProductSettings>& Languages, const std::vector<uint8_t>& List) {
  std::vector<TExtensionBlock> Blocks;
  const TProductSettings Read = UninstallerFieldsOf(Product);
  // The language blocks are read over a product block, which is there whenever they are.
  if (!EncodeProduct(Read).empty() || !Languages.empty()) Blocks.push_back({ProductBlock, EncodeProduct(Read)});
  for (const TProductSettings& Language : Languages)
    Blocks.push_back({LanguageBlock, EncodeProduct(UninstallerFieldsOf(LanguageFieldsOf(Language)))});
  Blocks.push_back({UninstallBlock, List});
  return AssembleUninstaller(Program, Blocks);
}

// ReadySize and Choice.From count only for the ready uninstaller; From is null for the other kinds
// and must not reach printf there.
void PrintUninstallerChoice(const TUninstallerChoice& Choice, size_t ReadySize) {
  switch (Choice.Kind) {
    case TUninstallerChoice::VendorsOwn:
      std::printf("Uninstaller: %s, the vendor's own (the files hold it)\n", Choice.Path.c_str());
      return;
    case TUninstallerChoice::Ready:
      std::printf("Uninstaller: the ready one, added as %s (%zu bytes with its block; %s, %s)\n", UninstallerName,
                  ReadySize, Choice.Path.c_str(), Choice.From);
      return;
    case TUninstallerChoice::None:
      std::printf("Uninstaller: none (--setup names the setup program: --uninstaller PROGRAM adds the ready one)\n");
      return;
  }
}

// Only reports: a list that cannot be decoded is printed as a problem here, while
// CheckCarriedUninstaller throws for it. Entry numbers are printed from 1.
void PrintCarriedUninstaller(const TSetupLayout& Layout) {
  const int Entry = UninstallerEntry(Layout.Trailer);
  const std::vector<uint8_t> List = ListOf(Layout);
  std::string Problem;
  const std::vector<TShippedFile> Files = List.empty() ? std::vector<TShippedFile>() : DecodeUninstallFiles(List, Problem);
  if (Entry < 0)
    std::printf("Uninstaller: none (the uninstall entry will name %s, which this distribution does not install)\n",
                UninstallerName);
  else if (List.empty())
    std::printf("Uninstaller: %s (entry %d), the vendor's own\n", UninstallerName, Entry + 1);
  else if (!Problem.empty())
    std::printf("Uninstaller: %s (entry %d), the ready one; its list in SETUP.EXE's area %s\n", UninstallerName,
                Entry + 1, Problem.c_str());
  else
    std::printf("Uninstaller: %s (entry %d), the ready one: it removes %s that the install writes, each when it "
                "is the file shipped\n", UninstallerName, Entry + 1, Plural(Files.size(), "file").c_str());
}

void PrepareImageEntries(const TSetupLayout& Layout, const std::string& MainName, TImageEntries& Entries) {
  const TTrailer& Trailer = Layout.Trailer;
  Entries.Uninstaller = UninstallerEntry(Trailer);
  if (ListOf(Layout).empty() || Trailer.Count == 0) return;
  Entries.Entries.push_back(TShippedFile{MainName, static_cast<uint32_t>(Trailer.Entries[0].Offset), {}});
  Entries.Offsets.push_back(0);
  for (int I = 0; I < Trailer.Count; ++I) {
    Entries.Entries.push_back(
        TShippedFile{std::string(Trailer.Entries[I].Name), static_cast<uint32_t>(Trailer.Entries[I].Size), {}});
    Entries.Offsets.push_back(Trailer.Entries[I].Offset);
  }
  for (size_t I = 0; I < Entries.Entries.size(); ++I) {
    Entries.Shas.push_back(std::make_unique<TSha256>());
    ShaBegin(*Entries.Shas.back());
  }
}

// Gives each item the part of this piece that lies inside it. A piece of 1000 bytes at 4096 and an
// item of 300 bytes at 5000 share 5000 to 5095: 96 bytes from Bytes + 904; the next piece brings
// the other 204. Pieces must come in image order, each byte once, since the hashes run on and
// UninstallerBytes is appended to.
void TakeImageEntries(TImageEntries& Entries, const TSetupLayout& Layout, int64_t At, const uint8_t* Bytes,
                      size_t Count) {
  const int64_t End = At + static_cast<int64_t>(Count);
  for (size_t I = 0; I < Entries.Shas.size(); ++I) {
    const int64_t From = std::max(At, Entries.Offsets[I]), To = std::min(End, Entries.Offsets[I] + Entries.Entries[I].Size);
    if (From >= To) continue;
    ShaAdd(*Entries.Shas[I], Bytes + (From - At), static_cast<size_t>(To - From));
    // The + 1 steps over the main program at item 0. The uninstaller's bytes are kept whole
    // because its own blocks are read from them later.
    if (static_cast<int>(I) == Entries.Uninstaller + 1)
      Entries.UninstallerBytes.insert(Entries.UninstallerBytes.end(), Bytes + (From - At), Bytes + (To - At));
  }
  (void)Layout;
}

// Runs once, after the whole image has gone through TakeImageEntries, since it ends the running
// hashes. The checks build on each other: the uninstaller's area is readable, its list equals the
// one in the setup program's area, and then that one list is held against the image.
void CheckCarriedUninstaller(const std::string& Setup, const TSetupLayout& Layout, TImageEntries& Entries) {
  const std::vector<uint8_t> List = ListOf(Layout);
  if (Entries.Uninstaller < 0) {
    std::printf("Uninstaller: none\n");
    return;
  }
  if (List.empty()) {
    std::printf("Uninstaller: %s, the vendor's own\n", UninstallerName);
    return;
  }
  for (size_t I = 0; I < Entries.Shas.size(); ++I) ShaEnd(*Entries.Shas[I], Entries.Entries[I].Digest);
  const std::vector<uint8_t>& Bytes = Entries.UninstallerBytes;
  TExtensionArea Area;
  const std::string Problem = ReadUninstallerArea(Bytes.data(), Bytes.size(), Bytes.size(), Area).c_str();
  if (!Problem.empty()) throw TToolError{Setup + ": the ready uninstaller in the image is damaged: " + Problem};
  const TBlockSpan Block = FindExtensionBlock(Area, UninstallBlock);
  if (std::vector<uint8_t>(Block.Payload, Block.Payload + Block.Length) != List)
    throw TToolError{Setup + ": the ready uninstaller's list is not the one SETUP.EXE's area carries"};
  std::string ListProblem;
  const std::vector<TShippedFile> Files = DecodeUninstallFiles(List, ListProblem);
  if (!ListProblem.empty()) throw TToolError{Setup + ": its uninstall list " + ListProblem};
  // The list leaves out the uninstaller itself, hence the 1. A main program, three files and the
  // uninstaller make 5 items, and the list must name 4.
  if (Files.size() + 1 != Entries.Entries.size())
    throw TToolError{Setup + ": the ready uninstaller lists " + Plural(Files.size(), "file") + "; the image holds " +
                     std::to_string(Entries.Entries.size() - 1) + " besides the uninstaller"};
  for (const TShippedFile& File : Files) {
    const auto Same = [&](const TShippedFile& Entry) { return SameFileName(Entry.Name, File.Name); };
    const auto Found = std::find_if(Entries.Entries.begin(), Entries.Entries.end(), Same);
    if (Found == Entries.Entries.end())
      throw TToolError{Setup + ": the ready uninstaller lists " + File.Name + ", which the image does not hold"};
    // Found->Digest was filled by ShaEnd above, from the image's own bytes.
    if (Found->Size != File.Size || std::memcmp(Found->Digest, File.Digest, DigestSize) != 0)
      throw TToolError{Setup + ": the ready uninstaller lists " + File.Name + " of another size or SHA-256 than the image holds"};
  }
  std::printf("Uninstaller: %s, the ready one; its block lists %s, each as the image holds it\n", UninstallerName,
              Plural(Files.size(), "file").c_str());
}
