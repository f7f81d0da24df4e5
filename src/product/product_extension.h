// The product block of the setup file's extension area, applied at start-up before any window.
#pragma once
#include <windows.h>
#include "format/extension_area.h"
#include "format/product_block.h"
#include "format/product_conversion.h"
#include "format/product_languages.h"

// The system's conversion through UTF-16 and its double-byte lead bytes, for ConvertProductTexts: a name
// converted without best fit is Exact only when no default character was used and it reads back as itself.
TConvertedText SystemConvert(uint32_t From, uint32_t To, std::string_view Text, bool BestFit, char* Out, size_t Room);
bool SystemIsLeadByte(uint32_t CodePage, unsigned char Byte);
extern const TCodePagePlatform SystemCodePages;

// Points every text of Product, in the code page From, at a copy in the code page To (ConvertProductTexts
// with the system's conversions): a text a person reads takes the nearest letter To has, or "?"; a name
// To cannot hold exactly, or a converted value that breaks the block's rules, raises ESystemCodePage. The
// copies end in a zero and are kept for the run. Raises EOutOfMemory when there is no room for them.
void ConvertToSystemCodePage(TDecodedProduct& Product, UINT From, UINT To);

// Makes Product, a decoded product block whose language blocks Languages found, what the program shows:
// the language the system's user interface speaks applied onto it, else one in the system's code page,
// else the first; then each text copied to end in a zero and, for a block that names its code page,
// converted into the system's (ConvertToSystemCodePage, which refuses a name the system's cannot hold).
// SETUP.EXE and the ready uninstaller both show their texts so. Raises EOutOfMemory when there is no room
// for the copies.
void ShowProductInSystemLanguage(TDecodedProduct& Product, const TProductLanguages& Languages);

// Decodes the product block of Area (the extension area the start-up read once from the running file), if
// any, into AppliedProduct and copies its colours and texts into SetupConfig. A block that fails its checks
// raises EDamagedSetup (its trailer is held to the block's names afterwards: CheckSetupTrailer). Of a
// product in several languages (language blocks after it), the one the system's user interface speaks is
// applied, else one in the system's code page, else the first. The texts of a block that names its code
// page are shown in the system's: converted when the two differ, and a name the system's cannot hold
// raises ESystemCodePage.
void ApplyProductBlock(const TExtensionArea& Area);
