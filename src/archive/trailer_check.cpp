// The trailer's rules: at least one entry, a main program of at least one byte, names that may be
// installed (one of them per file), entries back to back from the first Offset, and the last one ending at
// TotalSize.
#include "archive/trailer_check.h"

namespace {

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;

std::string EntryText(size_t Index) { return "entry " + std::to_string(Index + 1); }

bool HasControlCharacter(const std::string& Name) {
  for (char C : Name) {
    unsigned char Byte = static_cast<unsigned char>(C);
    if (Byte < FirstPrintable || Byte == Delete) return true;
  }
  return false;
}

}  // namespace

std::string DamagedSetupText(const std::string& What) { return "The setup file is damaged: " + What + "."; }

bool IsBareFileName(const std::string& Name) {
  if (Name.empty() || Name == "." || Name == "..") return false;
  if (Name.find_first_of("\\/:") != std::string::npos) return false;
  return !HasControlCharacter(Name);
}

std::string EntryNamesProblem(const std::vector<std::string>& Names, const TOwnFileNames& Own) {
  for (size_t I = 0; I < Names.size(); ++I) {
    const std::string& Name = Names[I];
    TNameFault Fault = InstallableNameFault(Name, Own);
    // A name that cannot be shown is not quoted.
    if (Fault == NameControlCharacter || Fault == NameNotAscii)
      return DamagedSetupText("the name of " + EntryText(I) + " " + NameFaultText(Fault, Name, Own));
    if (Fault != NameFine)
      return DamagedSetupText("the name \"" + Name + "\" of " + EntryText(I) + " " + NameFaultText(Fault, Name, Own));
    // Two entries that are one file on Windows: the later one's bytes would replace the earlier one's.
    for (size_t Earlier = 0; Earlier < I; ++Earlier)
      if (SameFileName(Name, Names[Earlier]))
        return DamagedSetupText("the name \"" + Name + "\" of " + EntryText(I) + " is the same file as \"" +
                                Names[Earlier] + "\" of " + EntryText(Earlier));
  }
  return "";
}

std::string TrailerProblem(const TTrailer& Trailer, const TOwnFileNames& Own) {
  if (Trailer.Entries.empty()) return DamagedSetupText("it lists no files");
  std::vector<std::string> Names;
  for (size_t I = 0; I < Trailer.Entries.size(); ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    if (Entry.NameLength == 0) return DamagedSetupText(EntryText(I) + " has no name");
    if (Entry.NameLength > TrailerNameField)
      return DamagedSetupText(EntryText(I) + " has a name of " + std::to_string(Entry.NameLength) +
                     " characters, more than 19");
    Names.push_back(Entry.Name);
  }
  std::string Problem = EntryNamesProblem(Names, Own);
  if (!Problem.empty()) return Problem;
  // 64-bit sums: two large 32-bit values must not wrap into a seemingly sound end.
  int64_t End = Trailer.Entries.front().Offset;
  for (size_t I = 0; I < Trailer.Entries.size(); ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    if (Entry.Offset < 0) return DamagedSetupText(EntryText(I) + " has a negative offset");
    // The image file becomes the main program: an empty one would be installed and offered to run.
    if (I == 0 && Entry.Offset == 0) return DamagedSetupText("the main program is empty (entry 1 starts at 0)");
    if (Entry.Size < 0) return DamagedSetupText(EntryText(I) + " has a negative size");
    if (Entry.Offset != End)
      return DamagedSetupText(EntryText(I) + " starts at " + std::to_string(Entry.Offset) + ", not where " +
                     EntryText(I - 1) + " ends (" + std::to_string(End) + ")");
    End = static_cast<int64_t>(Entry.Offset) + Entry.Size;
  }
  if (End != Trailer.TotalSize)
    return DamagedSetupText("the files end at " + std::to_string(End) + ", but the image is " +
                   std::to_string(Trailer.TotalSize) + " bytes long");
  return "";
}
