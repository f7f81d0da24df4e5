// Window lookups for the autopilot: EnumWindows over the desktop the autopilot's thread is on, filtered by
// process id, so a program's dialog and its message boxes are told apart by control ids, not by caption.
#include "pilot_windows.h"

#include <cstdio>

#include "scenario.h"

namespace {

struct TWindowSearch {
  DWORD ProcessId;
  const std::string* Caption;
  int ControlId;
  bool OnlyUsable;  // visible and enabled
  HWND Found;
};

BOOL CALLBACK MatchWindow(HWND Window, LPARAM Param) {
  TWindowSearch& Search = *reinterpret_cast<TWindowSearch*>(Param);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner != Search.ProcessId) return TRUE;
  if (Search.OnlyUsable && (!IsWindowVisible(Window) || !IsWindowEnabled(Window))) return TRUE;
  if (!TextMatches(*Search.Caption, CaptionText(Window))) return TRUE;
  if (Search.ControlId >= 0 && GetDlgItem(Window, Search.ControlId) == nullptr) return TRUE;
  Search.Found = Window;
  return FALSE;
}

struct TListing {
  DWORD ProcessId;
  const std::string* Indent;
  std::string Text;
  HWND Parent;
};

BOOL CALLBACK ListControl(HWND Control, LPARAM Param) {
  TListing& Listing = *reinterpret_cast<TListing*>(Param);
  if (GetParent(Control) != Listing.Parent) return TRUE;  // direct children only
  char Line[64];
  std::snprintf(Line, sizeof Line, "    id %d ", GetDlgCtrlID(Control));
  Listing.Text += *Listing.Indent + Line + ClassName(Control) + " " + Quoted(WindowText(Control)) +
                  (IsWindowVisible(Control) ? "" : " hidden") + (IsWindowEnabled(Control) ? "" : " disabled") + "\n";
  return TRUE;
}

BOOL CALLBACK ListWindow(HWND Window, LPARAM Param) {
  TListing& Listing = *reinterpret_cast<TListing*>(Param);
  DWORD Owner = 0;
  GetWindowThreadProcessId(Window, &Owner);
  if (Owner != Listing.ProcessId) return TRUE;
  char Handle[32];
  std::snprintf(Handle, sizeof Handle, "%p ", static_cast<void*>(Window));
  Listing.Text += *Listing.Indent + "window " + Handle + ClassName(Window) + " caption " + Quoted(CaptionText(Window)) +
                  (IsWindowVisible(Window) ? " visible" : " hidden") +
                  (IsWindowEnabled(Window) ? " enabled" : " disabled") + "\n";
  TListing Children = {Listing.ProcessId, Listing.Indent, "", Window};
  EnumChildWindows(Window, ListControl, reinterpret_cast<LPARAM>(&Children));
  Listing.Text += Children.Text;
  return TRUE;
}

}  // namespace

HWND FindProgramWindow(DWORD ProcessId, const std::string& CaptionPattern, int ControlId) {
  TWindowSearch Search = {ProcessId, &CaptionPattern, ControlId, true, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

HWND FindAnyProgramWindow(DWORD ProcessId, const std::string& CaptionPattern) {
  TWindowSearch Search = {ProcessId, &CaptionPattern, -1, false, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

bool ProgramHasCaption(DWORD ProcessId, const std::string& CaptionPattern) {
  return FindAnyProgramWindow(ProcessId, CaptionPattern) != nullptr;
}

std::string WindowText(HWND Window) {
  // WM_GETTEXT goes to the other process's thread: never wait for a busy one forever. The whole text, a
  // licence viewer's too.
  DWORD_PTR Length = 0;
  if (!SendMessageTimeoutA(Window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, CrossProcessTimeoutMs, &Length))
    return "<no answer>";
  std::string Text(Length + 1, '\0');
  DWORD_PTR Copied = 0;
  if (!SendMessageTimeoutA(Window, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(&Text[0]), SMTO_ABORTIFHUNG,
                           CrossProcessTimeoutMs, &Copied))
    return "<no answer>";
  Text.resize(Copied < Length ? Copied : Length);
  return Text;
}

std::string CaptionText(HWND Window) {
  char Text[1024] = "";
  // The system keeps a top-level window's caption itself and answers for another process without asking
  // it, so a program that is not taking messages is still found by its caption.
  GetWindowTextA(Window, Text, sizeof Text);
  return Text;
}

std::string ClassName(HWND Window) {
  char Name[256] = "";
  GetClassNameA(Window, Name, sizeof Name);
  return Name;
}

std::string DescribeProgramWindows(DWORD ProcessId, const std::string& Indent) {
  TListing Listing = {ProcessId, &Indent, "", nullptr};
  EnumWindows(ListWindow, reinterpret_cast<LPARAM>(&Listing));
  return Listing.Text.empty() ? Indent + "(the program has no windows)\n" : Listing.Text;
}

std::string Quoted(const std::string& Text) {
  std::string Out = "\"";
  for (char C : Text) {
    if (C == '\n')
      Out += "%LF%";
    else if (C == '\r')
      Out += "%CR%";
    else if (C == '\t')
      Out += "%TAB%";
    else if (C == '"')
      Out += "\"\"";
    else if (C == '%')
      Out += "%%";
    else
      Out += C;
  }
  return Out + "\"";
}
