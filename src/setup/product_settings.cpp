// The product block's settings as the start-up found them.
#include "setup/product_settings.h"

TProductSettings ProductSettings;
