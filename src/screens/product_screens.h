// What the product block changes on the screens: the licence in the viewer, the logo on the background
// and the dialog texts that name the product. Without a block every one of them is as compiled in.
#pragma once
#include <windows.h>
#include "product/applied_product.h"

// The licence for the viewer: the block's, or the built-in LicenseText.
const char* ProductLicenseText();

// The character set of the background's fonts: the system's own for a block that names its code page
// (its texts were turned into the system's code page at start-up), ANSI_CHARSET otherwise, as always.
BYTE ProductCharSet();

bool HasProductLogo();
// The block's logo as a bitmap for the screen, made from its bytes; kept for the whole run.
HBITMAP ProductLogoBitmap();

// Gives control Control of Dialog the block's text Field, called at WM_INITDIALOG; without that field
// the template's text stays.
void SetProductText(HWND Dialog, int Control, TProductFieldNumber Field);
