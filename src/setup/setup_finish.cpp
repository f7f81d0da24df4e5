// The end of a completed run: the uninstall entry, the completion question and the first start of the
// installed program.
#include "setup/setup_sequence.h"
#include <shellapi.h>
#include "archive/file_directory.h"
#include "base/paths.h"
#include "base/uninstall_command.h"
#include "product/applied_product.h"
#include "runtime/registry_layer.h"
#include "runtime/setup_state.h"

static const char LaunchExtension[] = ".Exe";

void WriteUninstallEntry() {
  HKEY Uninstall = RegistryCreateKey(HKEY_LOCAL_MACHINE, UninstallEntriesKey);
  TCloseKeyOnError UninstallCloser = {Uninstall};
  HKEY Product = RegistryCreateKey(Uninstall, SetupConfig.ProductName);
  TCloseKeyOnError ProductCloser = {Product};
  RegistryWriteString(Product, "DisplayName", SetupConfig.ProductName);
  RegistryWriteString(Product, "UnInstallString", UninstallCommand(SetupState.DestDir));
  const TUninstallDetails Details = UninstallDetails(SetupConfig, SetupState.DestDir, TotalSize);
  if (Details.Present) {
    if (Details.Publisher[0] != '\0') RegistryWriteString(Product, "Publisher", Details.Publisher);
    if (Details.DisplayVersion[0] != '\0') RegistryWriteString(Product, "DisplayVersion", Details.DisplayVersion);
    RegistryWriteString(Product, "DisplayIcon", Details.DisplayIcon);
    RegistryWriteString(Product, "InstallLocation", Details.InstallLocation);
    RegistryWriteNumber(Product, "EstimatedSize", Details.EstimatedSize);
  }
  ProductCloser.Dismiss();
  UninstallCloser.Dismiss();
  RegistryCloseKey(Product);
  RegistryCloseKey(Uninstall);
}

// The longest question: a message the product block may set, the product's name and the end ("?").
constexpr size_t CompletionCapacity = ProductMessageLimit + 2 * ProductNameLimit;

bool AskCompletion() {
  TFixedText<CompletionCapacity> Text(SetupConfig.SuccessText);
  Text += SetupConfig.ProductName;
  Text += ProductText(FieldSuccessEnd);
  return MessageBoxA(nullptr, Text.c_str(), SetupConfig.ProductName, MB_YESNO) == IDYES;
}

void LaunchInstalledProgram() {
  SetupConfig.MainExeName = ReplaceExtension(SetupConfig.MainExeName, LaunchExtension);
  const TText Target = PathJoin(SetupState.DestDir, SetupConfig.MainExeName);
  // A failed start is silent: the installation itself is complete.
  ShellExecuteA(SetupState.BackgroundWnd, nullptr, Target.c_str(), nullptr, SetupState.DestDir.c_str(), SW_SHOW);
}
