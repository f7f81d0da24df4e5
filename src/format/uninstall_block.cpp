// The uninstall block's bytes and the uninstaller's own area, read. The only code besides the writer
// (uninstall_block_writer.cpp) that knows their layout.
#include "format/uninstall_block.h"
#include "base/number_text.h"
#include "format/byte_order.h"
#include "format/damaged_setup.h"
#include "format/installable_name.h"
#include "format/placement_rules.h"

namespace {

// Checks nothing: the caller has made sure that the 40 header bytes and the whole name are there.
// Name and Digest point into Bytes and last only as long as that buffer.
TUninstallFile FileAt(const uint8_t* Bytes) {
  TUninstallFile File;
  File.Place = static_cast<TUninstallPlace>(Bytes[UninstallPlaceField]);
  File.Kept = Bytes[UninstallKeptField] != 0;
  File.Size = Get32(Bytes + UninstallSizeField);
  File.Digest = Bytes + UninstallDigestField;
  File.Name = std::string_view(reinterpret_cast<const char*>(Bytes + UninstallFileHeaderSize),
                               Bytes[UninstallNameLengthField]);
  return File;
}

// Needs the complete record in memory, name included. The texts open with "'s file 2" because they
// continue "its uninstall block".
TText FileProblem(const uint8_t* Bytes, int Number) {
  const TText Which = Joined({"'s file ", DecimalText(Number)});
  if (Bytes[UninstallNameLengthField + 1] != 0) return Joined({Which, " has a nonzero reserved byte"});
  if (Bytes[UninstallPlaceField] > InHelpFolder)
    return Joined({Which, " has place ", DecimalText(Bytes[UninstallPlaceField]), ", not 0 or 1"});
  // Tested on the raw byte, since FileAt turns any nonzero value into true and a 2 would pass for
  // a 1.
  if (Bytes[UninstallKeptField] > 1)
    return Joined({Which, " has kept ", DecimalText(Bytes[UninstallKeptField]), ", not 0 or 1"});
  const TUninstallFile File = FileAt(Bytes);
  const TNameFault Fault = OwnFileNameFault(File.Name);
  if (Fault != NameFine) return Joined({Which, " is not a file name: it ", NameFaultText(Fault, File.Name, {})});
  // Place and kept follow from the name alone, so a record that disagrees with the placement rules
  // is refused, not obeyed.
  if ((File.Place == InHelpFolder) != GoesToHelpFolder(File.Name) || File.Kept != KeptWhenPresent(File.Name))
    return Joined({Which, " (", File.Name, ") is not placed as the install places it"});
  return TText();
}

}  // namespace

// List is pointed at the files only after the whole payload has passed; on a refusal it stays
// empty, with Files null.
TText DecodeUninstallList(const uint8_t* Payload, size_t Length, TUninstallList& List) {
  List = TUninstallList{nullptr, 0, 0};
  if (Length < UninstallHeaderSize) return "is too short for its header";
  const uint16_t Version = Get16(Payload + UninstallVersionField);
  if (Version == 0 || Version > UninstallVersion)
    return Joined({"has layout version ", DecimalText(Version), "; this uninstaller reads version 1"});
  if (Get16(Payload + 2) != 0 || Get16(Payload + 6) != 0) return "has a nonzero reserved field in its header";
  const int Count = Get16(Payload + UninstallCountField);
  if (Count < 1 || Count > UninstallMaxFiles)
    return Joined({"lists ", DecimalText(Count), " files, not 1 to ", DecimalText(UninstallMaxFiles)});
  const uint8_t* Files = Payload + UninstallHeaderSize;
  const size_t FilesLength = Length - UninstallHeaderSize;
  size_t At = 0;
  for (int Number = 1; Number <= Count; ++Number) {
    // At never passes FilesLength, so the first subtraction cannot wrap, and the first test guards
    // both the second subtraction and the read of the name length. With 45 bytes left and a name
    // of 6, 45 - 40 = 5 is less than 6: refused.
    if (FilesLength - At < UninstallFileHeaderSize || FilesLength - At - UninstallFileHeaderSize < Files[At + 2])
      return Joined({"ends inside its file ", DecimalText(Number)});
    TText Problem = FileProblem(Files + At, Number);
    if (!Problem.empty()) return Problem;
    const TUninstallFile File = FileAt(Files + At);
    // Walks the records before At again. They have passed the bounds test above, so their sizes
    // can be followed unchecked; 256 files cost at most 32640 comparisons.
    for (size_t Earlier = 0; Earlier < At;) {
      const TUninstallFile Other = FileAt(Files + Earlier);
      if (SameFileName(Other.Name, File.Name)) return Joined({"lists ", File.Name, " twice"});
      Earlier += UninstallFileHeaderSize + Other.Name.size();
    }
    At += UninstallFileHeaderSize + File.Name.size();
  }
  if (At != FilesLength) return "has bytes after its last file";
  List = TUninstallList{Files, FilesLength, Count};
  return TText();
}

// Start At at 0 and let only this function move it: a position inside a record would be read as a
// header.
bool NextUninstallFile(const TUninstallList& List, size_t& At, TUninstallFile& File) {
  if (At >= List.Length) return false;
  File = FileAt(List.Files + At);
  At += UninstallFileHeaderSize + File.Name.size();
  return true;
}

// An empty WHAT leaves the opening and the final full stop, hence the - 1 for Opening; the last -
// 1 drops the refusal's own full stop. The view must not outlive Refusal.
std::string_view DamagedParticulars(const TText& Refusal) {
  // The checks word their refusals for the setup file; what is wrong follows that opening.
  const size_t Opening = DamagedSetupText("").size() - 1;
  if (Refusal.size() <= Opening) return Refusal;
  return std::string_view(Refusal.data() + Opening, Refusal.size() - Opening - 1);
}

// Area may already be filled when the uninstall block is refused, so go by the returned text, not
// by Area.
TText ReadUninstallerArea(const uint8_t* Tail, size_t TailSize, size_t FileSize, TExtensionArea& Area) {
  Area = TExtensionArea{nullptr, 0};
  TExtensionFooter Footer;
  // The size tests come first so that the footer is never read from before Tail.
  if (TailSize < ExtensionFooterSize || TailSize > FileSize ||
      !ReadExtensionFooter(Tail + TailSize - ExtensionFooterSize, Footer))
    return "it carries no uninstall block (mkdist build appends one)";
  const size_t Before = TailSize - ExtensionFooterSize;
  TText Problem = ExtensionFooterProblem(Footer, static_cast<uint32_t>(FileSize - ExtensionFooterSize));
  // An area may fit the file yet begin before the bytes held: with 4096 held, Before is 4076, and
  // a Length of 5000 would start 924 bytes ahead of Tail.
  if (Problem.empty() && Footer.Length > Before) return "its extension area is longer than was read";
  if (Problem.empty()) Problem = ParseExtensionBlocks(Tail + Before - Footer.Length, Footer, Area);
  if (!Problem.empty()) return TText(DamagedParticulars(Problem));
  // Decoded only as a check; the caller gets Area, not this list.
  TUninstallList List;
  const TBlockSpan Block = FindExtensionBlock(Area, UninstallBlock);
  if (!Block.Payload) return "it carries no uninstall block (mkdist build appends one)";
  Problem = DecodeUninstallList(Block.Payload, Block.Length, List);
  // Gives "its uninstall block's file 2 ..." without a space, but "its uninstall block lists ..."
  // with one.
  if (!Problem.empty()) return Joined({"its uninstall block", Problem[0] == '\'' ? "" : " ", Problem});
  return TText();
}
