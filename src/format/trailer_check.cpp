// The trailer's rules: at least one entry, a main program of at least one byte, names that may be
// installed (one of them per file), entries back to back from the first Offset, and the last one ending at
// TotalSize.
#include "format/trailer_check.h"
#include "base/number_text.h"
#include "format/damaged_setup.h"

namespace {

// "entry 3": entries count from 1 in every text.
TText EntryText(size_t Index) { return Joined({"entry ", DecimalText(Index + 1)}); }

}  // namespace

bool IsBareFileName(std::string_view Name) {
  if (Name.empty() || Name == "." || Name == "..") return false;
  if (Name.find_first_of("\\/:") != std::string_view::npos) return false;
  return !HasControlCharacter(Name);
}

static TText EntryNamesFault(const std::string_view* Names, size_t Count, const TOwnFileNames& Own) {
  for (size_t I = 0; I < Count; ++I) {
    const std::string_view Name = Names[I];
    TNameFault Fault = InstallableNameFault(Name, Own);
    // A name that cannot be shown is not quoted.
    if (Fault == NameControlCharacter || Fault == NameNotAscii)
      return Joined({"the name of ", EntryText(I), " ", NameFaultText(Fault, Name, Own)});
    if (Fault != NameFine)
      return Joined({"the name \"", Name, "\" of ", EntryText(I), " ", NameFaultText(Fault, Name, Own)});
    // Two entries that are one file on Windows: the later one's bytes would replace the earlier one's.
    for (size_t Earlier = 0; Earlier < I; ++Earlier)
      if (SameFileName(Name, Names[Earlier]))
        return Joined({"the name \"", Name, "\" of ", EntryText(I), " is the same file as \"", Names[Earlier],
                       "\" of ", EntryText(Earlier)});
  }
  return TText();
}

TText TrailerFault(const TTrailer& Trailer, const TOwnFileNames& Own) {
  const size_t Count = Trailer.Count;
  if (Count == 0) return "it lists no files";
  std::string_view Names[TrailerMaxEntries];
  for (size_t I = 0; I < Count; ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    if (Entry.NameLength == 0) return Joined({EntryText(I), " has no name"});
    if (Entry.NameLength > TrailerNameField)
      return Joined({EntryText(I), " has a name of ", DecimalText(Entry.NameLength), " characters, more than 19"});
    Names[I] = Entry.Name;
  }
  TText Problem = EntryNamesFault(Names, Count, Own);
  if (!Problem.empty()) return Problem;
  // 64-bit sums: two large 32-bit values must not wrap into a seemingly sound end.
  int64_t End = Trailer.Entries[0].Offset;
  for (size_t I = 0; I < Count; ++I) {
    const TTrailerEntry& Entry = Trailer.Entries[I];
    if (Entry.Offset < 0) return Joined({EntryText(I), " has a negative offset"});
    // The image file becomes the main program: an empty one would be installed and offered to run.
    if (I == 0 && Entry.Offset == 0) return "the main program is empty (entry 1 starts at 0)";
    if (Entry.Size < 0) return Joined({EntryText(I), " has a negative size"});
    if (Entry.Offset != End)
      return Joined({EntryText(I), " starts at ", DecimalText(Entry.Offset), ", not where ", EntryText(I - 1),
                     " ends (", DecimalText(End), ")"});
    End = static_cast<int64_t>(Entry.Offset) + Entry.Size;
  }
  if (End != Trailer.TotalSize)
    return Joined({"the files end at ", DecimalText(End), ", but the image is ", DecimalText(Trailer.TotalSize),
                   " bytes long"});
  return TText();
}

TText EntryNamesProblem(const std::string_view* Names, size_t Count, const TOwnFileNames& Own) {
  const TText Fault = EntryNamesFault(Names, Count, Own);
  return Fault.empty() ? TText() : DamagedSetupText(Fault);
}

TText TrailerProblem(const TTrailer& Trailer, const TOwnFileNames& Own) {
  const TText Fault = TrailerFault(Trailer, Own);
  return Fault.empty() ? TText() : DamagedSetupText(Fault);
}
