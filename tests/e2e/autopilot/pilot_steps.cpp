// The steps of a scenario, one procedure each, found through a table by verb. Waiting steps poll every
// 10 ms; pressing posts (never sends: the handler may open a modal loop) and then waits for the window
// to go away or become disabled.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pilot_files.h"
#include "pilot_fit.h"
#include "pilot_looks.h"
#include "pilot_state.h"
#include "pilot_windows.h"
#include "screenshot.h"

namespace {

// Used for a step whose WithinSeconds is zero or negative.
const double DefaultWaitSeconds = 10;
const DWORD PollMs = 10;
// The control id by which StepBox tells a message box from the program's other windows and finds
// its text.
const int MessageBoxTextId = 0xFFFF;
// Bounds the loop in LetProgramPaint, which a window that keeps invalidating itself would
// otherwise hold forever.
const int MaxPaintRounds = 200;

// A condition is called once per poll and again after an exit, so it must return at once and bear
// repeated calls. Context carries both its input and whatever it found.
typedef bool (*TCondition)(void* Context);

// WaitMet is success; WaitFailure words the others, with WaitTimedOut falling to its default case.
enum TWaitResult { WaitMet, WaitTimedOut, WaitLimit, WaitExited, WaitFailOn };

// Looks without waiting. The call that first sees the process ended stores its exit code and
// clears ProgramRunning; later calls return true at once and leave the code alone. With no program
// running the answer is also true.
bool ProgramHasExited() {
  if (!Pilot.ProgramRunning) return true;
  if (WaitForSingleObject(Pilot.Program.hProcess, 0) != WAIT_OBJECT_0) return false;
  GetExitCodeProcess(Pilot.Program.hProcess, &Pilot.ProgramExitCode);
  Pilot.ProgramRunning = false;
  return true;
}

// The first "fail-on" caption the program shows, or null.
const std::string* FailOnShown() {
  if (!Pilot.ProgramRunning) return nullptr;
  // The pointer returned points into the scenario's own list, so it stays good only while that
  // list is unchanged. When several captions are on screen, the order of the list decides.
  for (const std::string& Caption : Pilot.Scenario.FailOn)
    if (FindProgramWindow(Pilot.Program.dwProcessId, Caption, -1) != nullptr) return &Caption;
  return nullptr;
}

// The condition is tried before any reason to give up, so a step whose condition already holds
// succeeds even with no time left. A fail-on window comes next, ahead of an exit and both time
// limits, because it says more about what went wrong.
TWaitResult WaitFor(TCondition Condition, void* Context, double Seconds, bool StopOnExit) {
  DWORD Start = GetTickCount();
  for (;;) {
    if (Condition(Context)) return WaitMet;
    if (const std::string* Caption = FailOnShown()) {
      Pilot.FailOnCaption = *Caption;
      return WaitFailOn;
    }
    // The program may meet the condition and exit between the check above and this one, for
    // instance by setting an event as its last act, so the condition gets one more look before the
    // exit counts as a failure.
    if (StopOnExit && ProgramHasExited()) return Condition(Context) ? WaitMet : WaitExited;
    // Checked before the step's own limit: when both have run out, the message names the
    // scenario's.
    if (SecondsLeft() <= 0) {
      Pilot.LimitReached = true;
      return WaitLimit;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    if ((GetTickCount() - Start) / 1000.0 >= Seconds) return WaitTimedOut;
    Sleep(PollMs);
  }
}

double WaitSeconds(const TStep& Step) { return Step.WithinSeconds > 0 ? Step.WithinSeconds : DefaultWaitSeconds; }

// One decimal place: 2.5 gives "2.5 s" and 10 gives "10.0 s".
std::string Seconds(double Value) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.1f s", Value);
  return Text;
}

// The usual wording of a wait that did not end well.
std::string WaitFailure(TWaitResult Result, const TStep& Step, const std::string& What) {
  switch (Result) {
    case WaitLimit:
      return What + " when the scenario's time limit of " + Seconds(Pilot.Scenario.LimitSeconds) + " ran out";
    case WaitExited:
      return What + ": the program exited with code " + std::to_string(Pilot.ProgramExitCode) + " first";
    case WaitFailOn:
      return What + ": the program showed a window captioned " + Quoted(Pilot.FailOnCaption) + " (fail-on)";
    default:
      return What + " after " + Seconds(WaitSeconds(Step));
  }
}

// Tests the handle, not ProgramRunning: the handle stays open after the program ends, so "exit"
// can still ask about a program that is already gone.
bool NeedProgram(std::string& Failure) {
  if (Pilot.Program.hProcess != nullptr) return true;
  Failure = "no program started yet (use \"start\" first)";
  return false;
}

// Hidden and disabled windows pass; a step that minds must check that itself. Pilot.Current can
// outlive its window, hence the IsWindow test.
bool NeedCurrent(std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  if (Pilot.Current == nullptr) {
    Failure = "no window to act on (use \"window\" or \"box\" first)";
    return false;
  }
  if (!IsWindow(Pilot.Current)) {
    Failure = "the window is gone";
    return false;
  }
  return true;
}

// Control is usable only when this returns true. GetDlgItem searches the direct children of the
// current window, so a control nested inside another child is not found.
bool NeedControl(const std::string& Token, HWND& Control, int& Id, std::string& Failure) {
  if (!NeedCurrent(Failure)) return false;
  if (!ParseControlId(Token, Id)) {
    Failure = "\"" + Token + "\" is not a control id";
    return false;
  }
  Control = GetDlgItem(Pilot.Current, Id);
  if (Control == nullptr) {
    Failure = "the window has no control with id " + std::to_string(Id);
    return false;
  }
  return true;
}

// ---- the program and its windows

std::string QuoteArgument(const std::string& Argument) {
  // An empty argument must be quoted too, or it would vanish from the command line and shift the
  // ones after it.
  return Argument.empty() || Argument.find_first_of(" \t") != std::string::npos ? "\"" + Argument + "\"" : Argument;
}

// Starts the program (Application, or the first word of CommandLine when null) in Folder and makes it the
// scenario's program.
bool Launch(const char* Application, std::string CommandLine, const std::string& Folder, const char* Desktop,
            const std::string& Name, std::string& Failure) {
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  Startup.lpDesktop = const_cast<char*>(Desktop);
  // The previous program's handles are kept until here. While the process handle is open the
  // system does not reuse the process id, so looking up windows by that id cannot hit a stranger.
  if (Pilot.Program.hProcess != nullptr) {
    CloseHandle(Pilot.Program.hProcess);
    CloseHandle(Pilot.Program.hThread);
  }
  // Cleared before the attempt, so after a failed start NeedProgram reports that there is no
  // program instead of accepting closed handles.
  Pilot.Program = PROCESS_INFORMATION();
  // CreateProcessA takes a writable command line, which is why CommandLine is passed by value and
  // this local copy is handed over.
  if (!CreateProcessA(Application, &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, Folder.c_str(), &Startup,
                      &Pilot.Program)) {
    Failure = "cannot start " + (Application ? std::string(Application) : CommandLine) + ": error " +
              std::to_string(GetLastError());
    return false;
  }
  Pilot.ProgramRunning = true;
  Pilot.ProgramName = Name;
  // The old window belonged to the previous program; the scenario must pick one again with
  // "window" or "box".
  Pilot.Current = nullptr;
  return true;
}

// Step.Args[First] is the program and the rest are its arguments. "start-on" passes 1 because its
// first argument is the desktop. One program runs at a time, since Pilot holds a single one.
bool StartProgram(const TStep& Step, size_t First, const char* Desktop, std::string& Failure) {
  if (Pilot.ProgramRunning && !ProgramHasExited()) {
    Failure = Pilot.ProgramName + " is still running";
    return false;
  }
  HDESK Target = Pilot.HomeDesktop;
  // SetThreadDesktop fails for a thread that has windows or hooks on its present desktop, so this
  // thread must not own any when a program is started.
  if (Desktop != nullptr) {
    // An existing desktop is opened first, so a second "start-on" with the same name joins it; it
    // is created only when it cannot be opened.
    Target = OpenDesktopA(Desktop, 0, FALSE, GENERIC_ALL);
    if (Target == nullptr) Target = CreateDesktopA(Desktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  }
  // The autopilot looks at the windows of the desktop its thread is on.
  if (Target == nullptr || !SetThreadDesktop(Target)) {
    Failure = std::string("cannot use desktop ") + (Desktop ? Desktop : "Default") + ": error " +
              std::to_string(GetLastError());
    return false;
  }
  std::string Path = WindowsPath(Step.Args[First]);
  char Full[MAX_PATH];
  char* NamePart = nullptr;
  // NamePart is set to the file name inside Full. It stays null when the path ends in a backslash,
  // which names a folder and not a program.
  if (GetFullPathNameA(Path.c_str(), sizeof Full, Full, &NamePart) == 0 || NamePart == nullptr) {
    Failure = "bad program path " + Path;
    return false;
  }
  // For C:\app\setup.exe NamePart points 7 characters in, so Folder is "C:\app\" and the name kept
  // for messages is "setup.exe".
  std::string Folder(Full, NamePart - Full);
  std::string CommandLine = QuoteArgument(Full);
  for (size_t I = First + 1; I < Step.Args.size(); ++I) CommandLine += " " + QuoteArgument(Step.Args[I]);

  // The program starts in its own folder, as when a person opens it there.
  return Launch(Full, CommandLine, Folder, Desktop, NamePart, Failure);
}

bool StepStart(const TStep& Step, std::string& Failure) { return StartProgram(Step, 0, nullptr, Failure); }

bool StepStartOn(const TStep& Step, std::string& Failure) {
  return StartProgram(Step, 1, Step.Args[0].c_str(), Failure);
}

// The command a registry value holds, started as Windows starts an uninstall entry's UnInstallString: the
// whole value as the command line, the program its first word (in quotes when it has a space), from the
// system folder.
bool StepStartCommand(const TStep& Step, std::string& Failure) {
  if (Pilot.ProgramRunning && !ProgramHasExited()) {
    Failure = Pilot.ProgramName + " is still running";
    return false;
  }
  std::string Command;
  if (!ReadRegistryString(Step.Args[0], Step.Args[1], Command, Failure)) return false;
  char System[MAX_PATH];
  // An earlier "start-on" may have left this thread on another desktop; the command runs on the
  // home desktop, so the autopilot must look there.
  if (GetSystemDirectoryA(System, MAX_PATH) == 0 || !SetThreadDesktop(Pilot.HomeDesktop)) {
    Failure = "cannot start " + Command + ": error " + std::to_string(GetLastError());
    return false;
  }
  const size_t Start = Command.empty() || Command[0] != '"' ? 0 : 1;
  const size_t End = Command.find(Start ? '"' : ' ', Start);
  const std::string Program = Command.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
  // With no backslash find_last_of returns npos, and npos + 1 is 0, so the whole word is the name.
  // The null Application makes CreateProcessA find the program from the command line itself.
  return Launch(nullptr, Command, System, nullptr, Program.substr(Program.find_last_of('\\') + 1), Failure);
}

// Caption and Id are the question and Found the answer, rewritten at each poll. Id -1 asks for no
// particular control.
struct TWindowWanted {
  std::string Caption;
  int Id;
  HWND Found;
};

bool WindowIsThere(void* Context) {
  TWindowWanted& Wanted = *static_cast<TWindowWanted*>(Context);
  Wanted.Found = FindProgramWindow(Pilot.Program.dwProcessId, Wanted.Caption, Wanted.Id);
  return Wanted.Found != nullptr;
}

// Ends early when the program exits, as it can show no window after that. Pilot.Current changes
// only on success; a wait that fails leaves the earlier window in place.
bool WaitForWindow(const TStep& Step, TWindowWanted& Wanted, const std::string& What, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  TWaitResult Result = WaitFor(WindowIsThere, &Wanted, WaitSeconds(Step), true);
  if (Result != WaitMet) {
    Failure = WaitFailure(Result, Step, What);
    return false;
  }
  Pilot.Current = Wanted.Found;
  return true;
}

// The optional control id tells apart windows that share a caption.
bool StepWindow(const TStep& Step, std::string& Failure) {
  TWindowWanted Wanted = {Step.Args[0], -1, nullptr};
  if (Step.Args.size() > 1 && !ParseControlId(Step.Args[1], Wanted.Id)) {
    Failure = "\"" + Step.Args[1] + "\" is not a control id";
    return false;
  }
  std::string What = "no usable window captioned " + Quoted(Wanted.Caption) +
                     (Wanted.Id >= 0 ? " with control " + std::to_string(Wanted.Id) : "");
  return WaitForWindow(Step, Wanted, What, Failure);
}

// Only the caption and the text control are waited for. The text is then compared once, so a box
// with the wrong words fails at once instead of using up the wait. The box is already the current
// window by then.
bool StepBox(const TStep& Step, std::string& Failure) {
  TWindowWanted Wanted = {Step.Args[0], MessageBoxTextId, nullptr};
  if (!WaitForWindow(Step, Wanted, "no message box captioned " + Quoted(Wanted.Caption), Failure)) return false;
  std::string Text = WindowText(GetDlgItem(Pilot.Current, MessageBoxTextId));
  if (!TextMatches(Step.Args[1], Text)) {
    Failure = "the box says " + Quoted(Text);
    return false;
  }
  return true;
}

// Looks once and does not wait, so a window that is still closing can fail the step; a "gone"
// before it gives the window time.
bool StepNoWindow(const TStep& Step, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  if (!ProgramHasCaption(Pilot.Program.dwProcessId, Step.Args[0])) return true;
  Failure = "there is a window captioned " + Quoted(Step.Args[0]);
  return false;
}

// Reads the control once, without polling: text that the program sets later than its window
// appears may not be there yet.
bool StepText(const TStep& Step, std::string& Failure) {
  HWND Control;
  int Id;
  if (!NeedControl(Step.Args[0], Control, Id, Failure)) return false;
  std::string Text = WindowText(Control);
  if (TextMatches(Step.Args[1], Text)) return true;
  Failure = "control " + std::to_string(Id) + " says " + Quoted(Text);
  return false;
}

// Replaces the whole text of the control; nothing is typed key by key. The timeout keeps a hung
// program from blocking the autopilot.
bool StepType(const TStep& Step, std::string& Failure) {
  HWND Control;
  int Id;
  if (!NeedControl(Step.Args[0], Control, Id, Failure)) return false;
  DWORD_PTR Result = 0;
  if (!SendMessageTimeoutA(Control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Step.Args[1].c_str()), SMTO_ABORTIFHUNG,
                           CrossProcessTimeoutMs, &Result)) {
    Failure = "control " + std::to_string(Id) + " did not take the text";
    return false;
  }
  return true;
}

// Disabled counts as done because a window that opens a modal dialog is disabled while the dialog
// is up. A null Current is done as well, since IsWindow is false for it.
bool CurrentIsDone(void*) {
  return !IsWindow(Pilot.Current) || !IsWindowVisible(Pilot.Current) || !IsWindowEnabled(Pilot.Current);
}

// Whether the program has handled a press posted to the current window: two messages sent after it have
// come back. The program takes the first before (or while) it picks up the press; it can take the second
// only in a later call for messages, once the press's handler has returned or opened a modal loop.
bool PressHandled(const TStep& Step) {
  double Limit = WaitSeconds(Step);
  // Never waits past the scenario's own limit.
  if (Limit > SecondsLeft()) Limit = SecondsLeft();
  // A negative value must not reach the conversion to unsigned milliseconds below.
  if (Limit <= 0) return false;
  const UINT TimeoutMs = static_cast<UINT>(Limit * 1000);
  DWORD_PTR Result;
  for (int Round = 0; Round < 2; ++Round) {
    if (!IsWindow(Pilot.Current)) return true;   // gone: the caller tells that apart
    // A send also fails when the window is destroyed while handling it; that is a press handled,
    // so only a window that still exists makes this a failure.
    if (!SendMessageTimeoutA(Pilot.Current, WM_NULL, 0, 0, SMTO_NORMAL, TimeoutMs, &Result) && IsWindow(Pilot.Current))
      return false;
  }
  return true;
}

// Without a mode the press must make the window go away or become disabled. With "stay" it must be
// handled and leave the window usable. With "queued" it is only posted and nothing is checked
// afterwards.
bool StepPress(const TStep& Step, std::string& Failure) {
  HWND Control;
  int Id;
  if (!NeedControl(Step.Args[0], Control, Id, Failure)) return false;
  const std::string Mode = Step.Args.size() > 1 ? Step.Args[1] : "";
  const bool Stay = Mode == "stay";
  if (!Mode.empty() && !Stay && Mode != "queued") {
    Failure = "\"press ID\" may only be followed by \"stay\" or \"queued\", not \"" + Mode + "\"";
    return false;
  }
  // The command is posted to the window directly, past the button, so it would arrive even for a
  // button that a person could not click.
  if (!IsWindowEnabled(Control) || !IsWindowVisible(Control)) {
    Failure = "control " + std::to_string(Id) + " cannot be pressed (" +
              (IsWindowVisible(Control) ? "disabled" : "hidden") + ")";
    return false;
  }
  // The same message a real click makes the button send its parent: the id in the low word,
  // BN_CLICKED in the high word and the button's handle in lParam.
  PostMessageA(Pilot.Current, WM_COMMAND, MAKEWPARAM(Id, BN_CLICKED), reinterpret_cast<LPARAM>(Control));
  // The program is not taking messages now: the press waits in its queue for whatever takes it later.
  if (Mode == "queued") return true;
  if (Stay) {
    if (!PressHandled(Step)) {
      Failure = "the program did not take the press of " + std::to_string(Id) + " within " +
                Seconds(WaitSeconds(Step));
      return false;
    }
    if (!CurrentIsDone(nullptr)) return true;
    Failure = "the window went away after pressing " + std::to_string(Id);
    return false;
  }
  // An exit need not end this wait: when the program ends its windows go too, and CurrentIsDone
  // sees that as success.
  TWaitResult Result = WaitFor(CurrentIsDone, nullptr, WaitSeconds(Step), false);
  if (Result != WaitMet) {
    Failure = WaitFailure(Result, Step, "the window is still there after pressing " + std::to_string(Id));
    return false;
  }
  // Cleared even when the window was only disabled, so the next step has to name the window it
  // means.
  Pilot.Current = nullptr;
  return true;
}

bool StepKey(const TStep& Step, std::string& Failure) {
  static const struct {
    const char* Name;
    UINT Key;
  } Keys[] = {{"escape", VK_ESCAPE}, {"enter", VK_RETURN}, {"tab", VK_TAB}, {"space", VK_SPACE}};
  if (!NeedCurrent(Failure)) return false;
  UINT Key = 0;
  for (const auto& Candidate : Keys)
    if (lstrcmpiA(Candidate.Name, Step.Args[0].c_str()) == 0) Key = Candidate.Key;
  // Zero can stand for "not found" because no key in the table has the code 0.
  if (Key == 0) {
    Failure = "unknown key \"" + Step.Args[0] + "\" (escape, enter, tab, space)";
    return false;
  }
  // The key goes where the program's keyboard focus is, as a real key press would.
  GUITHREADINFO Thread = {};
  Thread.cbSize = sizeof Thread;
  HWND Target = Pilot.Current;
  // GetFocus would see only the autopilot's own thread, so the focus is asked of the thread that
  // owns the window. Without a focus window the key goes to the current window.
  if (GetGUIThreadInfo(GetWindowThreadProcessId(Pilot.Current, nullptr), &Thread) && Thread.hwndFocus != nullptr)
    Target = Thread.hwndFocus;
  // The scan code belongs in bits 16 to 23 of lParam and the repeat count of 1 in the low word.
  // Enter, with scan code 0x1C, goes down with 0x001C0001 and up with 0xC01C0001; the two top bits
  // say that the key was down and is now released.
  LPARAM Scan = static_cast<LPARAM>(MapVirtualKeyA(Key, 0)) << 16;
  PostMessageA(Target, WM_KEYDOWN, Key, 1 | Scan);
  PostMessageA(Target, WM_KEYUP, Key, 1 | Scan | 0xC0000000);
  return true;
}

// Does not use NeedCurrent, which fails when the window no longer exists: here that is the result
// wanted.
bool StepGone(const TStep& Step, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  if (Pilot.Current == nullptr) {
    Failure = "no window to wait for";
    return false;
  }
  TWaitResult Result = WaitFor(CurrentIsDone, nullptr, WaitSeconds(Step), false);
  if (Result != WaitMet) {
    Failure = WaitFailure(Result, Step, "the window is still there");
    return false;
  }
  Pilot.Current = nullptr;
  return true;
}

// The power cut: the program ends at once, by its process id, with nothing of its own run after.
bool StepKill(const TStep&, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  // An exit of its own fails the step, because the scenario would then go on as if the program had
  // been cut off midway.
  if (ProgramHasExited()) {
    Failure = Pilot.ProgramName + " exited with code " + std::to_string(Pilot.ProgramExitCode) + " before the kill";
    return false;
  }
  HANDLE Process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, Pilot.Program.dwProcessId);
  // The wait matters: TerminateProcess only starts the ending, and the steps that follow may touch
  // files the program still holds open. The exit code given is 9.
  if (Process == nullptr || !TerminateProcess(Process, 9) || WaitForSingleObject(Process, 10000) != WAIT_OBJECT_0) {
    Failure = "cannot kill process " + std::to_string(Pilot.Program.dwProcessId);
    if (Process) CloseHandle(Process);
    return false;
  }
  CloseHandle(Process);
  // Called for what it records: the exit code, which a later "exit" step can compare.
  ProgramHasExited();
  Pilot.ProgramRunning = false;
  Pilot.Current = nullptr;
  return true;
}

bool StepExit(const TStep& Step, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  char* End = nullptr;
  // Base 0 accepts decimal, hex and octal: "16", "0x10" and "020" all expect 16. "-1" becomes
  // 0xFFFFFFFF, which is how an exit code of -1 is read back.
  unsigned long Expected = std::strtoul(Step.Args[0].c_str(), &End, 0);
  if (*End != '\0') {
    Failure = "\"" + Step.Args[0] + "\" is not an exit code";
    return false;
  }
  TWaitResult Result = WaitFor([](void*) { return ProgramHasExited(); }, nullptr, WaitSeconds(Step), false);
  if (Result != WaitMet) {
    Failure = WaitFailure(Result, Step, Pilot.ProgramName + " is still running");
    return false;
  }
  if (Pilot.ProgramExitCode == Expected) return true;
  Failure = Pilot.ProgramName + " exited with code " + std::to_string(Pilot.ProgramExitCode);
  return false;
}

BOOL CALLBACK FindUnpainted(HWND Window, LPARAM Param) {
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  // GetUpdateRect is nonzero while part of the window waits to be painted; FALSE keeps the
  // question from erasing the background.
  if (Process != Pilot.Program.dwProcessId || !IsWindowVisible(Window) || !GetUpdateRect(Window, nullptr, FALSE))
    return TRUE;
  *reinterpret_cast<bool*>(Param) = true;
  // One such window settles the answer, so the enumeration stops.
  return FALSE;
}

bool ProgramWaitsForPaint() {
  bool Waits = false;
  // EnumChildWindows on the desktop window also visits children of children, so controls are
  // covered; EnumWindows would give top-level windows only.
  EnumChildWindows(GetDesktopWindow(), FindUnpainted, reinterpret_cast<LPARAM>(&Waits));
  return Waits;
}

// The answer is not looked at: the trip only gives the program a turn at its messages. The window
// is tested each time because it may go away between trips.
void RoundTripToCurrent() {
  DWORD_PTR Result;
  if (Pilot.Current != nullptr && IsWindow(Pilot.Current))
    SendMessageTimeoutA(Pilot.Current, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, CrossProcessTimeoutMs, &Result);
}

// A window that has just appeared may not have painted itself, its controls or the windows it uncovered:
// each round trip through the program's message loop lets it paint one window (a sent message is taken
// before a paint), so go round until none of its windows waits for a paint. Wine copies what was drawn
// to the screen once the program is idle: then wait until the screen stays the same across a round trip.
// A screen that keeps changing (a meter moving) is read as it is once the wait gives up.
void LetProgramPaint() {
  for (int Round = 0; Round < MaxPaintRounds; ++Round) {
    // Without a window to send to, no trip can be made; the wait for a steady screen below still
    // applies.
    if (Pilot.Current == nullptr || !IsWindow(Pilot.Current)) break;
    RoundTripToCurrent();
    // The first trip can come back before the program has got to any paint, so the test counts
    // from the second trip on.
    if (Round > 0 && !ProgramWaitsForPaint()) break;
  }
  WaitForSteadyScreen(RoundTripToCurrent);
}

bool StepBoxStyle(const TStep& Step, std::string& Failure) {
  if (!NeedCurrent(Failure)) return false;
  LetProgramPaint();   // the icon is told by its pixels
  // The arguments are the owner, the icon and then any number of button ids: none stop 1 2 checks
  // for the buttons 1 and 2 in that order.
  return CheckBoxStyle(Pilot.Current, Step.Args[0], Step.Args[1],
                       std::vector<std::string>(Step.Args.begin() + 2, Step.Args.end()), Failure);
}

bool StepWindowStyle(const TStep& Step, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  return CheckWindowStyle(Pilot.Program.dwProcessId, Step.Args[0], Step.Args[1], Step.Args[2], Step.Args[3], Failure);
}

bool StepFits(const TStep&, std::string& Failure) {
  if (!NeedProgram(Failure)) return false;
  LetProgramPaint();
  return CheckTextsFit(Pilot.Program.dwProcessId, Failure);
}

// Needs no program or window, so it can also show the screen after the program has ended.
bool StepScreenshot(const TStep& Step, std::string& Failure) {
  LetProgramPaint();
  std::string Path = WindowsPath(Step.Args[0]);
  // A path with a drive or a leading backslash is used as it stands. Unix paths have already
  // gained their drive from WindowsPath, so they are not relative here.
  bool Relative = Path.find(':') == std::string::npos && Path[0] != '\\';
  char Folder[MAX_PATH] = "";
  // A relative path goes into the folder named by SCREENSHOTS, which is made if need be. When the
  // variable is unset or empty, the path stays relative to the current directory.
  if (Relative && GetEnvironmentVariableA("SCREENSHOTS", Folder, sizeof Folder) > 0) {
    std::string Base = WindowsPath(Folder);
    if (!MakeFolder(Base, Failure)) return false;
    Path = Base + "\\" + Path;
  }
  return SaveScreenshot(Path, Failure);
}

// ---- files and registry

bool StepCopy(const TStep& Step, std::string& Failure) {
  return CopyToFolder(WindowsPath(Step.Args[0]), WindowsPath(Step.Args[1]), Failure);
}
bool StepWrite(const TStep& Step, std::string& Failure) {
  return WriteTextFile(WindowsPath(Step.Args[0]), Step.Args[1], Failure);
}
bool StepFill(const TStep& Step, std::string& Failure) { return FillDrive(WindowsPath(Step.Args[0]), Failure); }
bool StepDelete(const TStep& Step, std::string& Failure) { return DeletePath(WindowsPath(Step.Args[0]), Failure); }
bool StepMkdir(const TStep& Step, std::string& Failure) { return MakeFolder(WindowsPath(Step.Args[0]), Failure); }
bool StepRmdir(const TStep& Step, std::string& Failure) { return RemoveFolder(WindowsPath(Step.Args[0]), Failure); }

// An exit does not end this wait, since another process the program started may still write the
// file.
bool StepWaitFile(const TStep& Step, std::string& Failure) {
  std::string Path = WindowsPath(Step.Args[0]);
  TWaitResult Result = WaitFor([](void* P) { return PathExists(*static_cast<std::string*>(P)); }, &Path,
                               WaitSeconds(Step), false);
  if (Result == WaitMet) return true;
  Failure = WaitFailure(Result, Step, Path + " does not exist");
  return false;
}

bool StepFileExists(const TStep& Step, std::string& Failure) {
  if (PathExists(WindowsPath(Step.Args[0]))) return true;
  Failure = WindowsPath(Step.Args[0]) + " does not exist";
  return false;
}

bool StepFileAbsent(const TStep& Step, std::string& Failure) {
  if (!PathExists(WindowsPath(Step.Args[0]))) return true;
  Failure = WindowsPath(Step.Args[0]) + " exists";
  return false;
}

bool StepFolderEmpty(const TStep& Step, std::string& Failure) {
  return CheckFolderEmpty(WindowsPath(Step.Args[0]), Failure);
}

bool StepFileSize(const TStep& Step, std::string& Failure) {
  return CheckFileSize(WindowsPath(Step.Args[0]), Step.Args[1], Failure);
}
bool StepFileSame(const TStep& Step, std::string& Failure) {
  return CheckFilesSame(WindowsPath(Step.Args[0]), WindowsPath(Step.Args[1]), Failure);
}
bool StepRegValue(const TStep& Step, std::string& Failure) {
  return CheckRegistryValue(Step.Args[0], Step.Args[1], Step.Args[2], Failure);
}
bool StepRegAbsent(const TStep& Step, std::string& Failure) {
  // Without a second argument the name is a null pointer, which is not the same as an empty name:
  // an empty second argument is passed on as a name.
  return CheckRegistryAbsent(Step.Args[0], Step.Args.size() > 1 ? &Step.Args[1] : nullptr, Failure);
}
bool StepRegDelete(const TStep& Step, std::string& Failure) { return DeleteRegistryKey(Step.Args[0], Failure); }
bool StepRegSet(const TStep& Step, std::string& Failure) {
  return SetRegistryValue(Step.Args[0], Step.Args[1], Step.Args[2], Failure);
}

// ---- named events, the hold points of test builds

// The event of this name, made (manual reset, not set) when neither side has made it yet; it stays open
// until the autopilot ends, so a set that the program makes before it exits is not lost.
HANDLE NamedEvent(const std::string& Name, std::string& Failure) {
  // Reusing the handle keeps one per name, however many steps mention the event.
  auto Known = Pilot.Events.find(Name);
  if (Known != Pilot.Events.end()) return Known->second;
  // If the program made the event first, CreateEventA opens that one and leaves its state as it
  // is; the manual-reset and not-set arguments count only for a new event.
  HANDLE Event = CreateEventA(nullptr, TRUE, FALSE, Name.c_str());
  if (Event == nullptr) {
    Failure = "cannot make the event " + Quoted(Name) + ": error " + std::to_string(GetLastError());
    return nullptr;
  }
  Pilot.Events[Name] = Event;
  return Event;
}

// Nothing here resets an event, so one made by NamedEvent stays set for the rest of the run, and a
// later wait for the same name passes at once.
bool StepEventSet(const TStep& Step, std::string& Failure) {
  HANDLE Event = NamedEvent(Step.Args[0], Failure);
  return Event != nullptr && SetEvent(Event);
}

// Looking at a manual-reset event does not clear it, so WaitFor can ask again after the program's
// exit.
bool EventIsSet(void* Event) { return WaitForSingleObject(static_cast<HANDLE>(Event), 0) == WAIT_OBJECT_0; }

bool StepEventWait(const TStep& Step, std::string& Failure) {
  HANDLE Event = NamedEvent(Step.Args[0], Failure);
  if (Event == nullptr) return false;
  // An exit ends the wait only if a program was running when it began. Otherwise ProgramHasExited
  // would be true from the first poll and end the wait before another process could set the event.
  TWaitResult Result = WaitFor(EventIsSet, Event, WaitSeconds(Step), Pilot.ProgramRunning);
  if (Result == WaitMet) return true;
  Failure = WaitFailure(Result, Step, "the event " + Quoted(Step.Args[0]) + " is not set");
  return false;
}

// The procedures read their required arguments by index, so a step must have its verb's number of
// arguments before it comes to RunStep.
typedef bool (*TStepProc)(const TStep& Step, std::string& Failure);

// A new step needs its procedure above and an entry here. Verbs are compared exactly, including
// case.
const struct {
  const char* Verb;
  TStepProc Run;
} StepProcs[] = {
  {"start", StepStart},           {"start-on", StepStartOn},       {"start-command", StepStartCommand},
  {"window", StepWindow},
  {"box", StepBox},               {"no-window", StepNoWindow},     {"text", StepText},
  {"type", StepType},             {"press", StepPress},            {"key", StepKey},
  {"gone", StepGone},             {"screenshot", StepScreenshot},  {"exit", StepExit},
  {"copy", StepCopy},             {"write", StepWrite},            {"delete", StepDelete},
  {"mkdir", StepMkdir},           {"rmdir", StepRmdir},            {"wait-file", StepWaitFile},
  {"file-exists", StepFileExists}, {"file-absent", StepFileAbsent}, {"file-size", StepFileSize},
  {"file-same", StepFileSame},    {"reg-value", StepRegValue},     {"reg-absent", StepRegAbsent},
  {"reg-delete", StepRegDelete},  {"reg-set", StepRegSet},       {"box-style", StepBoxStyle},
  {"window-style", StepWindowStyle}, {"folder-empty", StepFolderEmpty}, {"event-set", StepEventSet},
  {"event-wait", StepEventWait},  {"kill", StepKill},             {"fill", StepFill},
  {"fits", StepFits},
};

}  // namespace

// Goes negative once the limit has passed, so callers compare with zero. With a limit of 60 and
// 45500 ms gone, 14.5 is left.
double SecondsLeft() { return Pilot.Scenario.LimitSeconds - (GetTickCount() - Pilot.StartTick) / 1000.0; }

bool RunStep(const TStep& Step, std::string& Failure) {
  for (const auto& Proc : StepProcs)
    if (Step.Verb == Proc.Verb) return Proc.Run(Step, Failure);
  Failure = "no procedure for step \"" + Step.Verb + "\"";
  return false;
}

// Does nothing when the program has already ended, which keeps its real exit code. The process
// handle stays open; Launch closes it before the next start.
void StopProgram() {
  if (Pilot.ProgramRunning && !ProgramHasExited()) {
    TerminateProcess(Pilot.Program.hProcess, 1);
    WaitForSingleObject(Pilot.Program.hProcess, 5000);
    Pilot.ProgramRunning = false;
  }
}

bool ProgramStillRunning() { return !ProgramHasExited(); }
