// What the uninstall entry records: the product's uninstaller's command line and, for a product that
// names its publisher or version, what the list of installed programs shows of it. Plain text, no Windows.
#pragma once
#include <cstdint>
#include <string_view>
#include "base/setup_config.h"
#include "base/text.h"

// The product's uninstaller, one of its packed files.
constexpr const char* UninstallerName = "UnInstal.Exe";

// Where every product's uninstall entry lives, under HKEY_LOCAL_MACHINE: one key a ProductName.
constexpr const char* UninstallEntriesKey = "Software\\microsoft\\windows\\currentversion\\uninstall";

// PathJoin(DestDir, "UnInstal.Exe"), in double quotes when it contains a space: an unquoted path with a
// space lets Windows try the first word (C:\Program.exe) as the program.
TText UninstallCommand(std::string_view DestDir);

// The entry's values beyond DisplayName and UnInstallString. Written only when the product sets its
// Publisher or DisplayVersion; a product that sets neither keeps the entry's two values alone.
struct TUninstallDetails {
  bool Present;
  const char* Publisher;        // empty: not written
  const char* DisplayVersion;   // empty: not written
  TText DisplayIcon;            // the main program in the destination
  TText InstallLocation;        // the destination as the user gave it
  uint32_t EstimatedSize;       // the installed bytes (the image's), in KB rounded up
};

TUninstallDetails UninstallDetails(const TSetupConfig& Config, std::string_view DestDir, int32_t ImageSize);
