// The fixture of the setup file readers' tests: a scratch folder and the path of a SETUP.EXE in it. The
// file directory is released and the folder removed after each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include "archive/file_directory.h"
#include "scratch_files.h"

class SetupFileTest : public testing::Test {
 protected:
  std::string Folder;
  std::string Path;
  void SetUp() override {
    Folder = MakeScratchFolder("setup-file");
    Path = Folder + "\\SETUP.EXE";
  }
  void TearDown() override {
    ReleaseFileDirectory();
    RemoveTree(Folder);
  }
};
