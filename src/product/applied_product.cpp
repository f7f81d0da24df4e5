// The product block's values as the start-up applied them.
#include "product/applied_product.h"

TDecodedProduct AppliedProduct;

const char* ProductText(TProductFieldNumber Field) {
  const TDecodedValue& Value = AppliedProduct.Values[Field];
  return Value.Present ? Value.Bytes.data() : DefaultProductText(Field);
}
