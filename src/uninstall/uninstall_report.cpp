// The uninstaller's report and its plain rules.
#include "uninstall/uninstall_report.h"
#include <cstring>
#include "format/installable_name.h"

namespace {

const char LineBreak[] = "\r\n";
const char Indent[] = "  ";
// NoteItem holds back room for this line before it accepts an item, so changing its text also
// changes how much a list can hold.
const char CutLine[] = "  ...\r\n";

char UpperAsciiChar(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// Neither checks the room nor writes a closing zero: the caller makes sure More fits and ends the
// text itself.
void Put(char* Text, size_t& Length, std::string_view More) {
  std::memcpy(Text + Length, More.data(), More.size());
  Length += More.size();
}

// A list with no items leaves out its heading too. Each noted line already ends in CR LF, so the
// line break put first here shows as a blank line.
void PutList(char* Text, size_t& Length, std::string_view Heading, const TReportList& List) {
  if (List.Count == 0) return;
  Put(Text, Length, LineBreak);
  Put(Text, Length, Heading);
  Put(Text, Length, LineBreak);
  Put(Text, Length, std::string_view(List.Chars, List.Length));
}

// Each of the words is a text the program filled in or converted, so none is longer than its room.
// (substr is left out here and below: its range check would bring the exception runtime into the program.)
std::string_view Bounded(std::string_view Text) {
  return std::string_view(Text.data(), Text.size() < ReportWordsCapacity ? Text.size() : ReportWordsCapacity);
}

}  // namespace

void ClearReport(TUninstallReport& Report) {
  for (TReportList* List : {&Report.Removed, &Report.Kept, &Report.Failed}) {
    List->Length = 0;
    List->Count = 0;
    List->Full = false;
    List->Chars[0] = '\0';
  }
}

// The count goes up before the check for a full list, since ReportText decides between Partly and
// Done by Failed.Count, not by the lines.
void NoteItem(TReportList& List, std::string_view Item) {
  ++List.Count;
  if (List.Full) return;
  // Each sizeof counts the closing zero, hence the two "- 1": an item of 10 characters takes 2 +
  // 10 + 2 = 14.
  const size_t Line = sizeof Indent - 1 + Item.size() + sizeof LineBreak - 1;
  // The cut line always has its room kept.
  if (List.Length + Line + sizeof CutLine - 1 > ReportListCapacity) {
    Put(List.Chars, List.Length, CutLine);
    List.Chars[List.Length] = '\0';
    // Stays set until ClearReport, so a shorter item that would still fit cannot land after the
    // "..." line.
    List.Full = true;
    return;
  }
  Put(List.Chars, List.Length, Indent);
  Put(List.Chars, List.Length, Item);
  Put(List.Chars, List.Length, LineBreak);
  List.Chars[List.Length] = '\0';
}

size_t ReportText(const TUninstallReport& Report, const TReportWords& Words, char* Text) {
  size_t Length = 0;
  Put(Text, Length, Bounded(Report.Failed.Count > 0 ? Words.Partly : Words.Done));
  Put(Text, Length, LineBreak);
  PutList(Text, Length, Bounded(Words.RemovedHeading), Report.Removed);
  PutList(Text, Length, Bounded(Words.KeptHeading), Report.Kept);
  PutList(Text, Length, Bounded(Words.FailedHeading), Report.Failed);
  Text[Length] = '\0';
  return Length;
}

std::string_view EntryProgram(std::string_view Command) {
  while (!Command.empty() && Command.front() == ' ') Command.remove_prefix(1);
  while (!Command.empty() && Command.back() == ' ') Command.remove_suffix(1);
  // The size check keeps a lone quote from being taken as both the opening and the closing one.
  if (Command.size() >= 2 && Command.front() == '"' && Command.back() == '"')
    Command = std::string_view(Command.data() + 1, Command.size() - 2);
  return Command;
}

std::string_view ShownPath(std::string_view Path, std::string_view Folder) {
  if (Folder.empty() || Path.size() <= Folder.size()) return Path;
  for (size_t I = 0; I < Folder.size(); ++I)
    if (UpperAsciiChar(Path[I]) != UpperAsciiChar(Folder[I])) return Path;
  // With the folder "C:\Game\", "C:\Game\a.exe" is shown as "a.exe", while "C:\Game\Sub\a.exe"
  // still has a backslash in its rest and is shown in full.
  const std::string_view Rest(Path.data() + Folder.size(), Path.size() - Folder.size());
  return Rest.find('\\') == std::string_view::npos ? Rest : Path;
}

bool ListedInBlock(const TUninstallList& List, std::string_view Name) {
  size_t At = 0;
  TUninstallFile File;
  while (NextUninstallFile(List, At, File))
    if (SameFileName(File.Name, Name)) return true;
  return false;
}
