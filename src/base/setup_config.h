// The compiled-in configuration record: every value that makes this program install one product.
// Portable types only, so that host tests and tools can read it; the run-time state is in setup_state.h.
#pragma once
#include <cstdint>
#include "base/text.h"

// Colours are Windows colour values: red in bits 0-7, green 8-15, blue 16-23, top byte 0.
// The three names the run changes are texts of their own; every other text is a constant, the compiled-in
// one or the product block's, which the start-up keeps for the whole run (applied_product.h).
struct TSetupConfig {
  uint32_t GradientFrom;
  uint32_t GradientTo;
  uint32_t TitleColor;
  int32_t DiskCount;
  TText ShortcutName;          // changed by the Group dialog (OK) and by the shortcut (".LNK" appended)
  TText MainExeName;           // changed just before the launch (extension made ".Exe")
  const char* ProductName;
  TText VolumeName;            // changed by the gathering stage before volumes 2 and 3
  const char* StagingName;
  const char* DefaultDestDir;
  const char* CopyrightLine;
  const char* BannerTitle;
  const char* ConfirmExitText;
  const char* AbortedText;
  const char* WrongDiskText;
  const char* SuccessText;
  // The uninstall entry's publisher and version; empty ones are not written (the compiled-in product
  // sets neither, and its entry holds only its name and uninstaller).
  const char* Publisher;
  const char* DisplayVersion;
};

// The one instance, defined with its initial values in setup_config.cpp.
extern TSetupConfig SetupConfig;
