// Whether a product's texts fit the controls the templates give them: the templates keep their layout,
// so a translation that is plainly longer than its control is cut or wraps out of sight.
#pragma once
#include <string>
#include "format_tools/product_settings.h"

// Why Text, the value of Field in the setup program's code page, is plainly too long for where it shows
// in the dialog font ("is about 90 pixels wide; the OK button of the Program Group dialog shows 50"), or
// empty when it fits or the field shows in no fixed control.
std::string TextFitProblem(int Field, const std::string& Text);
