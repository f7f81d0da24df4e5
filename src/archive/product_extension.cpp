// The start-up's use of the product block: decoded once, kept for the screens, copied into the record.
#include "archive/product_extension.h"
#include <cstdlib>
#include "archive/file_directory.h"
#include "archive/setup_extension.h"
#include "setup/applied_product.h"

void ApplyProductBlock() {
  const void* Address = __builtin_return_address(0);
  const TBlockSpan Block = FindExtensionBlock(SetupExtension.Area, ProductBlock);
  if (!Block.Payload) return;
  const TText Problem = DecodeProduct(Block.Payload, Block.Length, AppliedProduct);
  if (!Problem.empty()) Raise(EDamagedSetup(Problem, Address));
  // Each text ends in a zero for the Win32 calls; the copies are kept for the run, as the record points
  // at them.
  char* Texts = static_cast<char*>(std::malloc(ProductTextsSize(AppliedProduct)));
  if (!Texts) Raise(EOutOfMemory(Address));
  CopyProductTexts(AppliedProduct, Texts);
  ApplyDecodedProduct(AppliedProduct, SetupConfig);
  const TText NamesProblem = AppliedNamesProblem(SetupConfig);
  if (!NamesProblem.empty()) Raise(EDamagedSetup(NamesProblem, Address));
}
