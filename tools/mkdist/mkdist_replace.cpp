// The temporary folder of mkdist build and the all-or-nothing replace of a distribution in DIR. The
// earlier files are first moved aside into the temporary folder (same file system, so every move is a
// rename), then the new ones into DIR; a failure moves back what had moved, in reverse order.
#include "mkdist_replace.h"
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include "cleanup_signals.h"
#include "mkdist_files.h"

namespace fs = std::filesystem;

namespace {

// What a signal removes: the temporary folder and DIR when this run made it ("" for none). Written only
// while the two signals are blocked, so the handler never sees half a path.
char SignalFolder[PATH_MAX];
char SignalOut[PATH_MAX];

void Remember(char (&Slot)[PATH_MAX], const fs::path& Path) {
  std::string Text = Path.string();
  if (Text.size() >= sizeof Slot) Text.clear();   // too long to keep: the normal ways out still remove it
  std::memcpy(Slot, Text.c_str(), Text.size() + 1);
}

bool IsDotOrDotDot(const char* Name) {
  return Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0'));
}

// Removes the files of Folder, then Folder: only calls that are safe in a signal handler. The temporary
// folder holds files only.
void RemoveFolderFromHandler(const char* Folder) {
  int Directory = open(Folder, O_RDONLY | O_DIRECTORY);
  if (Directory < 0) return;
  alignas(8) char Buffer[4096];
  long Got;
  while ((Got = syscall(SYS_getdents64, Directory, Buffer, sizeof Buffer)) > 0) {
    for (long At = 0; At < Got;) {
      const dirent64* Entry = reinterpret_cast<const dirent64*>(Buffer + At);
      if (!IsDotOrDotDot(Entry->d_name)) unlinkat(Directory, Entry->d_name, 0);
      At += Entry->d_reclen;
    }
  }
  close(Directory);
  rmdir(Folder);
}

void OnCleanedSignal(int Signal) {
  int Saved = errno;
  if (SignalFolder[0]) RemoveFolderFromHandler(SignalFolder);
  if (SignalOut[0]) rmdir(SignalOut);   // only when empty: nothing else was there
  errno = Saved;
  EndBySignal(Signal);
}

std::string ErrorText(int Error) { return std::strerror(Error); }

// A temporary folder is named .mkdist-PID-XXXXXX after the process that made it.
const std::string StagingPrefix = ".mkdist-";
const std::string AsidePrefix = "earlier-";

// The process id in a temporary folder's name, or 0 when the name is not one of ours.
pid_t StagingOwner(const std::string& Name) {
  if (Name.compare(0, StagingPrefix.size(), StagingPrefix) != 0) return 0;
  const char* Digits = Name.c_str() + StagingPrefix.size();
  char* End = nullptr;
  const long Pid = std::strtol(Digits, &End, 10);
  if (End == Digits || *End != '-' || Pid <= 0) return 0;
  return static_cast<pid_t>(Pid);
}

// Earlier files that a failed replace could not put back are the vendor's: their folder stays.
bool HoldsEarlierFiles(const fs::path& Folder) {
  std::error_code Error;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Folder, Error))
    if (Entry.path().filename().string().compare(0, AsidePrefix.size(), AsidePrefix) == 0) return true;
  return false;
}

// Removes the temporary folders in Out that a build killed beyond its handler's reach (SIGKILL, a power
// cut) left: ours by their name, their process gone. Anything else there is left alone.
void RemoveStaleStagings(const fs::path& Out) {
  std::error_code Error;
  for (const fs::directory_entry& Entry : fs::directory_iterator(Out, Error)) {
    const pid_t Owner = StagingOwner(Entry.path().filename().string());
    if (Owner == 0 || !Entry.is_directory(Error) || Entry.is_symlink(Error)) continue;
    if (kill(Owner, 0) == 0 || errno != ESRCH) continue;   // still running, or not ours to judge
    if (HoldsEarlierFiles(Entry.path())) continue;
    fs::remove_all(Entry.path(), Error);
  }
}

// One step of the replace: a file moved from From to To, which a failure later moves back.
struct TMove {
  fs::path From;
  fs::path To;
};

fs::path AsideName(const TStaging& Staging, const std::string& Name) { return Staging.Folder / (AsidePrefix + Name); }

// A file of DIR that the replace will change must be a file (a link counts as one: the move replaces the
// link) that may be changed. Returns whether it is there at all.
bool CheckReplaceable(const fs::path& Path) {
  std::error_code Error;
  fs::file_status Status = fs::symlink_status(Path, Error);
  if (Status.type() == fs::file_type::not_found) return false;
  if (Error) throw TToolError{Path.string() + ": cannot be looked at: " + Error.message() + "; nothing was replaced"};
  if (Status.type() == fs::file_type::symlink) return true;
  if (Status.type() == fs::file_type::directory)
    throw TToolError{Path.string() + ": is a folder; nothing was replaced"};
  if (Status.type() != fs::file_type::regular)
    throw TToolError{Path.string() + ": is not a plain file; nothing was replaced"};
  if (access(Path.c_str(), W_OK) != 0)
    throw TToolError{Path.string() + ": cannot be replaced: " + ErrorText(errno) + "; nothing was replaced"};
  return true;
}

// Moves back every step done, latest first. Returns the files that stayed where the failure left them.
std::string Undo(const std::vector<TMove>& Done, TRenameFile Rename) {
  std::string Stuck;
  for (auto Step = Done.rbegin(); Step != Done.rend(); ++Step) {
    if (Rename(Step->To.c_str(), Step->From.c_str()) == 0) continue;
    Stuck += (Stuck.empty() ? "" : ", ") + Step->To.string();
  }
  return Stuck;
}

}  // namespace

TStaging::~TStaging() {
  TSignalsHeld Held;
  std::error_code Ignored;
  if (!Folder.empty() && !Keep) fs::remove_all(Folder, Ignored);
  if (!Done && MadeOut && !Keep) fs::remove(Out, Ignored);   // only when empty
  SignalFolder[0] = '\0';
  SignalOut[0] = '\0';
}

void MakeStaging(TStaging& Staging, const std::string& Out) {
  TSignalsHeld Held;
  CatchCleanupSignals(OnCleanedSignal);
  Staging.Out = Out;
  std::error_code Error;
  if (fs::exists(Staging.Out, Error) && !fs::is_directory(Staging.Out, Error))
    throw TToolError{Out + ": is a file, not a folder"};
  if (!fs::exists(Staging.Out, Error)) {
    if (!fs::create_directory(Staging.Out, Error))
      throw TToolError{Out + ": cannot be made: " + Error.message()};
    Staging.MadeOut = true;
    Remember(SignalOut, Staging.Out);
  }
  RemoveStaleStagings(Staging.Out);
  std::string Template = (Staging.Out / (StagingPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(&Template[0])) throw TToolError{Out + ": cannot write into it: " + ErrorText(errno)};
  Staging.Folder = Template;
  Remember(SignalFolder, Staging.Folder);
}

std::vector<std::string> ReplaceDistribution(TStaging& Staging, const std::vector<std::string>& Names,
                                             const std::vector<std::string>& Stale, TRenameFile Rename) {
  TSignalsHeld Held;
  if (access(Staging.Out.c_str(), W_OK) != 0)
    throw TToolError{Staging.Out.string() + ": cannot be changed: " + ErrorText(errno) + "; nothing was replaced"};
  std::vector<std::string> Earlier;   // files of DIR that move aside
  for (const std::string& Name : Names)
    if (CheckReplaceable(Staging.Out / Name)) Earlier.push_back(Name);
  std::vector<std::string> Removed;
  for (const std::string& Name : Stale)
    if (CheckReplaceable(Staging.Out / Name)) Removed.push_back(Name);
  Earlier.insert(Earlier.end(), Removed.begin(), Removed.end());

  std::vector<TMove> Done;
  auto Move = [&](const fs::path& From, const fs::path& To) {
    if (Rename(From.c_str(), To.c_str()) == 0) {
      Done.push_back({From, To});
      return;
    }
    const fs::path& InDir = To.parent_path() == Staging.Folder ? From : To;
    std::string Failure = InDir.string() + ": cannot be replaced: " + ErrorText(errno);
    std::string Stuck = Undo(Done, Rename);
    if (Stuck.empty()) throw TToolError{Failure + "; the earlier distribution is as it was"};
    Staging.Keep = true;
    SignalFolder[0] = '\0';
    throw TToolError{Failure + "; could not put back " + Stuck + " (the earlier files are in " +
                     Staging.Folder.string() + ")"};
  };
  for (const std::string& Name : Earlier) Move(Staging.Out / Name, AsideName(Staging, Name));
  for (const std::string& Name : Names) Move(Staging.Folder / Name, Staging.Out / Name);
  Staging.Done = true;
  SignalOut[0] = '\0';
  return Removed;
}
