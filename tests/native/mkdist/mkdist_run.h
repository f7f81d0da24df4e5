// What the mkdist tests share: files read and written whole, a command run in the test's folder with its
// output caught, the setup file's parts as the setup program finds them, and a folder of the test's own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "format_tools/setup_layout.h"
#include "tool_run.h"

using TBytes = std::vector<uint8_t>;

TBytes ReadFile(const std::filesystem::path& Path);
std::string ReadText(const std::filesystem::path& Path);
// Both make the file's folder first.
void WriteFile(const std::filesystem::path& Path, const TBytes& Bytes);
void WriteText(const std::filesystem::path& Path, const std::string& Text);

// Runs Command in the folder Root, its standard output and error together (RunTool, tool_run.h).
TToolRun Shell(const std::filesystem::path& Root, const std::string& Command);
TToolRun RunMkdist(const std::filesystem::path& Root, const std::string& Arguments);
// The mkdist these tests run.
std::filesystem::path MkdistProgram();

// The setup file's parts, as the setup program finds them; a file it cannot read fails the test.
TSetupLayout LayoutOf(const TBytes& File);
TSetupLayout LayoutOf(const std::filesystem::path& Setup);

// An empty folder for the running test under the temporary folder, named Prefix, the process id and the
// test's name, so parallel runs and parameterised cases never share one.
std::filesystem::path TestFolder(const std::string& Prefix);
