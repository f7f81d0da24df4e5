// Reading the uninstaller's own file: its area, its uninstall block and its product block.
#include "uninstall/own_block.h"
#include <windows.h>
#include <cstdlib>
#include "base/paths.h"
#include "base/setup_config.h"
#include "format/uninstall_block.h"
#include "product/applied_product.h"
#include "product/product_extension.h"
#include "runtime/own_module.h"
#include "uninstall/uninstall_state.h"

namespace {

// Far above any uninstaller with its block (the program, 256 files' names and digests, its texts).
constexpr DWORD MaxOwnFileSize = 16u << 20;
const char DamagedCaption[] = "UnInstal.Exe";

// Before its block is read the uninstaller has no words of the product's: this box is in English, as
// the setup program's own damage box is.
[[noreturn]] void Damaged(std::string_view What) {
  MessageBoxA(nullptr, Joined({"The uninstaller is damaged: ", What, ". It removes nothing."}).c_str(),
              DamagedCaption, MB_OK | MB_ICONSTOP);
  ExitProcess(1);
}

// The whole file, kept for the run: the list and the texts point into it.
uint8_t* ReadOwnFile(const TText& Path, DWORD& Size) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (File == INVALID_HANDLE_VALUE) Damaged("its own file cannot be read");
  Size = GetFileSize(File, nullptr);
  uint8_t* Bytes = Size != INVALID_FILE_SIZE && Size <= MaxOwnFileSize ? static_cast<uint8_t*>(std::malloc(Size)) : nullptr;
  DWORD Read = 0;
  const bool Whole = Bytes && ReadFile(File, Bytes, Size, &Read, nullptr) && Read == Size;
  CloseHandle(File);
  if (!Whole) Damaged("its own file cannot be read");
  return Bytes;
}

void ApplyOwnProduct(const TExtensionArea& Area) {
  const TBlockSpan Block = FindExtensionBlock(Area, ProductBlock);
  if (!Block.Payload) return;
  TDecodedProduct Product;
  TText Problem = DecodeProduct(Block.Payload, Block.Length, Product);
  if (!Problem.empty()) Damaged(DamagedParticulars(Problem));
  TProductLanguages Languages;
  Problem = FindProductLanguages(Area, &Product, Languages);
  if (!Problem.empty()) Damaged(DamagedParticulars(Problem));
  ShowProductInSystemLanguage(Product, Languages);
  AppliedProduct = Product;
  ApplyDecodedProduct(AppliedProduct, SetupConfig);
}

}  // namespace

void ReadOwnBlock() {
  TUninstallState& State = UninstallState;
  State.Self = OwnModulePath();
  DWORD Size = 0;
  const uint8_t* Bytes = ReadOwnFile(State.Self, Size);
  TExtensionArea Area;
  const TText Problem = ReadUninstallerArea(Bytes, Size, Size, Area);
  if (!Problem.empty()) Damaged(Problem);
  const TBlockSpan Block = FindExtensionBlock(Area, UninstallBlock);
  DecodeUninstallList(Block.Payload, Block.Length, State.List);
  ApplyOwnProduct(Area);
  State.Folder = FolderOf(State.Self);
  State.MainExe = PathJoin(State.Folder, SetupConfig.MainExeName);
  char Windows[MAX_PATH + 1] = "";
  const UINT Length = GetWindowsDirectoryA(Windows, MAX_PATH);
  State.WindowsDir = TText(std::string_view(Windows, Length <= MAX_PATH ? Length : 0));
}
