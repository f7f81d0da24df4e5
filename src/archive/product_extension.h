// The product block of the setup file's extension area, applied at start-up before any window.
#pragma once
#include <windows.h>
#include "format/product_block.h"
#include "format/product_languages.h"

// Points every text of Product, in the code page From, at a copy in the code page To, made through UTF-16
// with the system's own conversions; a character To lacks becomes the nearest one To has, or "?". The
// copies end in a zero and are kept for the run. Raises EOutOfMemory when there is no room for them.
void ConvertProductTexts(TDecodedProduct& Product, UINT From, UINT To);

// Makes Product, a decoded product block whose language blocks Languages found, what the program shows:
// the language the system's user interface speaks applied onto it, else one in the system's code page,
// else the first; then each text copied to end in a zero and, for a block that names its code page,
// converted into the system's (ConvertProductTexts). SETUP.EXE and the ready uninstaller both show their
// texts so. Raises EOutOfMemory when there is no room for the copies.
void ShowProductInSystemLanguage(TDecodedProduct& Product, const TProductLanguages& Languages);

// Decodes the product block that ReadSetupExtension found, if any, into AppliedProduct and copies its
// colours and texts into SetupConfig. A block that fails its checks raises EDamagedSetup (its trailer is
// held to the block's names afterwards: CheckSetupTrailer). Of a product in several languages (language
// blocks after it), the one the system's user interface speaks is applied, else one in the system's code
// page, else the first. The texts of a block that names its code page are shown in the system's:
// converted when the two differ.
void ApplyProductBlock();
