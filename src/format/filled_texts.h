// How long the texts with inserts (%1, %2, ...) become once the program fills them in, held against the
// buffer they are filled into. The block check and mkdist hold a product to it with the longest names the
// block allows; the start-up holds the applied texts to it again once they are in the system's code page,
// where a character may take two bytes. Portable code: no files, no Windows.
#pragma once
#include <cstddef>
#include <string_view>
#include "base/text.h"
#include "format/product_block.h"

// Every filled-in text is made in a TText (FilledText, text.h); the ready uninstaller's own texts in larger
// ones, so that its caption and lines take the longest converted name or path.
constexpr size_t FilledTextCapacity = TextCapacity;
constexpr size_t UninstallFilledCapacity = 1023;
using TUninstallText = TFixedText<UninstallFilledCapacity>;

// The room Field's text is filled into.
size_t FilledCapacityOf(int Field);

// The longest names the program fills in, in bytes: the product's name (ExitCaption) and a volume's file
// name (the particulars of a damaged volume: VolumeName, or its .002 and .003 forms).
struct TFilledNames {
  size_t ProductName;
  size_t VolumeName;
};

// The longest names a product block allows: a name of 255, and a volume name of 255 with ".002" put
// in place of no extension.
TFilledNames BlockLongestNames();

// The longest Template becomes with each of its inserts %1 to %Inserts, where it holds them once,
// replaced by at most InsertLongest[N - 1] characters.
size_t FilledLongest(std::string_view Template, const size_t* InsertLongest, int Inserts);

// The first text of Product with inserts (its own, or the compiled-in one it leaves) that could be longer
// than FilledTextCapacity once filled in with names of Names' lengths, the longest figures, and, in
// DamagedText, the longest of the particulars (VolumeSizeText to StreamEndText) filled in. Field is set to
// that text's field; the words follow its name ("can be 515 characters once filled in, ..."). Empty, and
// Field 0, when every text fits.
TText FilledTextsProblem(const TDecodedProduct& Product, const TFilledNames& Names, int& Field);

// The same for the texts a start-up applied (in the system's code page by now) with Config's own names, as
// the error box's text, or empty.
TText AppliedTextsProblem(const TDecodedProduct& Product, const TSetupConfig& Config);
