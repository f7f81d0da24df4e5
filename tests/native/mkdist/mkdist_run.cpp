/*
 * Moves whole files between disk and memory in binary mode and starts the tool under test.
 * RunMkdist goes through Shell, and the path form of LayoutOf through the byte form, so a change
 * to the inner function reaches both. No state is kept between calls, but TestFolder asks gtest
 * for the running test and must be called from inside one.
 */
#include "mkdist_run.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TBytes ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return TBytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& Path, const TBytes& Bytes) {
  fs::create_directories(Path.parent_path());
  std::ofstream Out(Path, std::ios::binary);
  Out.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

void WriteText(const fs::path& Path, const std::string& Text) {
  fs::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Text;
}

TToolRun Shell(const fs::path& Root, const std::string& Command) { return RunTool(Root, Command, ErrorsWithOutput); }

TToolRun RunMkdist(const fs::path& Root, const std::string& Arguments) {
  return Shell(Root, "'" MKDIST_PATH "' " + Arguments);
}

fs::path MkdistProgram() { return MKDIST_PATH; }

TSetupLayout LayoutOf(const TBytes& File) {
  TSetupLayout Layout;
  EXPECT_EQ(ReadSetupLayout(File.data(), File.size(), Layout), "");
  return Layout;
}

TSetupLayout LayoutOf(const fs::path& Setup) {
  SCOPED_TRACE(Setup.string());
  return LayoutOf(ReadFile(Setup));
}

fs::path TestFolder(const std::string& Prefix) {
  std::string Name = testing::UnitTest::GetInstance()->current_test_info()->name();
  // A parameterised name such as NamesTheBreakage/VolumeOneMissing would otherwise become two
  // nested folders.
  std::replace(Name.begin(), Name.end(), '/', '_');
  fs::path Folder = fs::temp_directory_path() / (Prefix + "-" + std::to_string(getpid()) + "-" + Name);
  // An earlier process may have had the same id and left its folder behind.
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  return Folder;
}
