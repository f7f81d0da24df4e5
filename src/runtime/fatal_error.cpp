// The fatal error box that ends the run after a failure no stage handles. Nothing is cleaned up: the
// files written so far stay where they are.
#include "runtime/fatal_error.h"
#include <windows.h>
#include "base/paths.h"
#include "product/applied_product.h"
#include "runtime/own_module.h"

void FatalError(const EProgramError& Error) {
  const TText Path = OwnModulePath();
  std::string_view Name = Path;
  Name.remove_prefix(FolderOf(Path).size());   // the module's file name, without its folder
  const TErrorBoxText Text = FatalErrorText(Error, Name);
  MessageBoxA(nullptr, Text.c_str(), ProductText(FieldErrorCaption), MB_OK | MB_ICONSTOP);
  ExitProcess(1);
}
