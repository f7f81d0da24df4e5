// What each key of a product file sets and the form its value takes.
#pragma once
#include <string>
#include "format/product_block.h"

// One line on what a field sets, as mkdist init writes it above the key; a line after the first starts
// with "# ".
const char* ProductKeyNote(int Field);

// The form a key's value takes in a product file ("one line of at most 255 characters, with %1").
std::string ProductKeyForm(const TProductField& Field);
