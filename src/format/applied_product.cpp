// The product block's values as the start-up applied them.
#include "format/applied_product.h"

TDecodedProduct AppliedProduct;
