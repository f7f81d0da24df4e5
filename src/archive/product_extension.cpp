// The start-up's use of the product block: decoded once, kept for the screens, copied into the record.
#include "archive/product_extension.h"
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "setup/product_settings.h"

void ApplyProductBlock() {
  const void* Address = __builtin_return_address(0);
  const TExtensionBlock* Block = FindExtensionBlock(SetupExtension.Area, ProductBlock);
  if (!Block) return;
  const TText Problem = DecodeProduct(Block->Payload, ProductSettings);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  ApplyProductSettings(ProductSettings, SetupConfig);
}
