// Where mkdist build writes and how the result reaches DIR: a temporary folder of its own inside DIR, then
// one move of everything into place that either completes or puts back what was there. SIGINT, SIGTERM
// and SIGHUP remove the temporary folder (and DIR, when this run made it) on their way.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Renames a file as rename(2) does: 0, or -1 with errno set. The replace moves every file through it.
typedef int (*TRenameFile)(const char* From, const char* To);

// The run's temporary folder. Removed with everything in it when the record goes out of scope, and DIR
// with it when this run made DIR and the distribution never got there.
struct TStaging {
  std::filesystem::path Folder;   // empty until MakeStaging
  std::filesystem::path Out;      // DIR
  bool MadeOut = false;
  bool Done = false;              // the new distribution is in DIR
  bool Keep = false;              // holds earlier files that could not be put back: left for the vendor
  ~TStaging();
};

// Makes DIR when it is missing and a fresh temporary folder in it (.mkdist-PID-XXXXXX), after removing the
// ones of earlier builds whose process is gone (killed by SIGKILL, say) unless they hold earlier files
// that a failed replace could not put back; from here on SIGINT, SIGTERM and SIGHUP remove both before
// the process ends.
void MakeStaging(TStaging& Staging, const std::string& Out);

// Moves Names (the files written into the temporary folder) into DIR, replacing the files of those names,
// and removes the Stale files of DIR (volumes of an earlier build with more volumes, which the setup
// program would take for part of this one). Everything is checked before the first move: a folder in the
// way, a file or DIR that cannot be changed, refused with TToolError and DIR untouched. A move that fails
// all the same puts the earlier files back before TToolError is raised. SIGINT, SIGTERM and SIGHUP wait
// until the moves are over. Returns the stale files removed.
std::vector<std::string> ReplaceDistribution(TStaging& Staging, const std::vector<std::string>& Names,
                                             const std::vector<std::string>& Stale, TRenameFile Rename);
