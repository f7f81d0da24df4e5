// The compiled-in configuration record: every value that makes this program install one product.
// Portable types only, so that host tests and tools can read it; the run-time state is in setup_state.h.
#pragma once
#include <cstdint>
#include <string>
#include "setup/paths.h"

// Colours are Windows colour values: red in bits 0-7, green 8-15, blue 16-23, top byte 0.
struct TSetupConfig {
  uint32_t GradientFrom;
  uint32_t GradientTo;
  uint32_t TitleColor;
  int32_t DiskCount;
  std::string ShortcutName;    // changed by the Group dialog (OK) and by the shortcut (".LNK" appended)
  std::string MainExeName;     // changed just before the launch (extension made ".Exe")
  std::string ProductName;
  std::string VolumeName;      // changed by the gathering stage before volumes 2 and 3
  std::string StagingName;
  std::string DefaultDestDir;
  std::string CopyrightLine;
  std::string BannerTitle;
  std::string ConfirmExitText;
  std::string AbortedText;
  std::string WrongDiskText;
  std::string SuccessText;
};

// The one instance, defined with its initial values in product_config.cpp.
extern TSetupConfig SetupConfig;
