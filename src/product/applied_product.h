// What the setup file's product block set, for the parts of the run that are not fields of the
// configuration record: the licence, the logo and the texts of the dialogs and boxes.
#pragma once
#include "format/product_block.h"

// Written once at start-up, before any window, by ApplyProductBlock: every value a zero-terminated copy
// kept for the run; every field absent when the setup file has no product block. Read by the licence
// dialog, the background's logo and the dialogs' and boxes' texts (ProductText). The tools never set it,
// so their texts are the compiled-in ones.
extern TDecodedProduct AppliedProduct;

// The text of Field the screens show: the applied block's (AppliedProduct), or the compiled-in one.
// Only for the fields that are not the record's (those with a Default).
const char* ProductText(TProductFieldNumber Field);
