// What the ready uninstaller says at the end, and the small rules it follows that need no Windows: its
// report's lists and text, the command an uninstall entry names, the files its block lists. Portable:
// the native tests reach it.
#pragma once
#include <cstddef>
#include <string_view>
#include "base/text.h"
#include "format/filled_texts.h"
#include "format/uninstall_block.h"

// The longest of the report's words: each is a text the uninstaller filled in (TUninstallText) or a heading.
constexpr size_t ReportWordsCapacity = UninstallFilledCapacity;

// Room for one list of the report: a few hundred files with their paths. A list that is full takes no
// more lines and says so with its last one ("..."); a line is never cut.
constexpr size_t ReportListCapacity = 16384;

// One list: its lines, each "  ITEM" and CR LF.
struct TReportList {
  char Chars[ReportListCapacity + 1];
  size_t Length;
  int Count;      // the items noted, the ones left out of a full list too
  bool Full;
};

// Everything the run did: removed, kept (with why) and what could not be removed (with the system's words).
struct TUninstallReport {
  TReportList Removed;
  TReportList Kept;
  TReportList Failed;
};

void ClearReport(TUninstallReport& Report);
void NoteItem(TReportList& List, std::string_view Item);

// The report's words, in the product's language, ready for the box.
struct TReportWords {
  std::string_view Done;       // "Glimmerix has been removed.", filled in
  std::string_view Partly;     // "Glimmerix could not be removed completely.", filled in
  std::string_view RemovedHeading;
  std::string_view KeptHeading;
  std::string_view FailedHeading;
};

// The room ReportText needs at most: the first line and the headings (each a text, cut to its room) with
// their line breaks, and the lists.
constexpr size_t ReportTextCapacity = 4 * (ReportWordsCapacity + 2) + 3 * (2 + ReportListCapacity);

// The report as one text into Text (room for ReportTextCapacity and a zero): the first line (Partly
// when anything failed, else Done), then each list that holds anything under its heading, a blank line
// before each. Returns its length.
size_t ReportText(const TUninstallReport& Report, const TReportWords& Words, char* Text);

// The program an uninstall entry's UnInstallString starts: the command without the double quotes the
// setup program puts around a path with a space (uninstall_command.h), and without spaces around it.
std::string_view EntryProgram(std::string_view Command);

// How the report names Path: by its name alone when it lies in Folder (the destination, with its
// backslash), which the user knows; in full elsewhere (the Help folder). Letter case aside, as Windows
// compares paths.
std::string_view ShownPath(std::string_view Path, std::string_view Folder);

// Whether the block lists a file of Name (letter case aside, as Windows takes names).
bool ListedInBlock(const TUninstallList& List, std::string_view Name);
