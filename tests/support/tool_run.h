// The one way the native tests run a tool: a shell command in a folder of the test's, its exit code and
// what it wrote caught through pipes, so the folder holds only what the tool itself left there.
#pragma once
#include <filesystem>
#include <string>

struct TToolRun {
  int ExitCode;          // the command's exit code; -1 when a signal ended it
  std::string Output;    // its standard output, with its standard error too when they are caught together
  std::string Errors;    // its standard error when caught apart; else empty
};

enum TErrorStream { ErrorsWithOutput, ErrorsApart };

// Runs Command (shell words) with the folder Root as its current folder and waits for it to end.
TToolRun RunTool(const std::filesystem::path& Root, const std::string& Command, TErrorStream Errors);
