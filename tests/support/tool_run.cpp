// A command run by the shell with its output streams caught through pipes, read until both are closed.
#include "tool_run.h"
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the pipes until every one is closed: a tool that fills one pipe while the other is not read
// would otherwise never end.
void ReadAll(int Output, int Errors, TToolRun& Run) {
  pollfd Pipes[2] = {{Output, POLLIN, 0}, {Errors, POLLIN, 0}};
  std::string* Texts[2] = {&Run.Output, &Run.Errors};
  int Open = Errors >= 0 ? 2 : 1;
  while (Open > 0) {
    if (poll(Pipes, 2, -1) < 0) break;
    for (int I = 0; I < 2; ++I) {
      if (Pipes[I].fd < 0 || !(Pipes[I].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char Buffer[4096];
      const ssize_t Read = read(Pipes[I].fd, Buffer, sizeof Buffer);
      if (Read > 0) {
        Texts[I]->append(Buffer, static_cast<size_t>(Read));
        continue;
      }
      close(Pipes[I].fd);
      Pipes[I].fd = -1;
      --Open;
    }
  }
}

}  // namespace

TToolRun RunTool(const std::filesystem::path& Root, const std::string& Command, TErrorStream Errors) {
  TToolRun Run = {-1, "", ""};
  int Output[2], Error[2] = {-1, -1};
  if (pipe(Output) != 0) return Run;
  if (Errors == ErrorsApart && pipe(Error) != 0) return Run;
  const pid_t Child = fork();
  if (Child == 0) {
    dup2(Output[1], 1);
    dup2(Errors == ErrorsApart ? Error[1] : Output[1], 2);
    for (int Fd : {Output[0], Output[1], Error[0], Error[1]})
      if (Fd > 2) close(Fd);
    if (chdir(Root.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", Command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(Output[1]);
  if (Error[1] >= 0) close(Error[1]);
  ReadAll(Output[0], Error[0], Run);
  int Status = 0;
  if (Child > 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status)) Run.ExitCode = WEXITSTATUS(Status);
  return Run;
}
