// The product block's values as the start-up applied them.
#include "setup/applied_product.h"

TDecodedProduct AppliedProduct;
