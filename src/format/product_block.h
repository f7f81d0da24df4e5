// The product configuration block (type 2 of the extension area): the values that make a ready-built
// setup program install another product. mkdist build --product writes it; the setup program applies it
// at start-up, before any window. Portable code: no files, no Windows; both sides share it.
//
// The payload is a run of fields, back to back, in increasing order of their number, each at most once.
// A field that is not there leaves the compiled-in value as it is.
//   0   1   field number (below)
//   1   1   zero
//   2   2   length n of the value, unsigned 16-bit little-endian, at most the field's limit
//   4   n   the value
// The fields, with their numbers, kinds and limits in bytes, are listed in product_fields.h; by kind:
//   colour     4 bytes, a Windows colour value, little-endian, top byte zero
//   file name  1 to 255 bytes of printable ASCII, none of \ / : * ? " < > |, not . or .., not ending in a
//              space or a dot, no device name (CON, NUL, COM1, CONIN$, ...); ShortcutName any character of
//              the block's code page beyond ASCII too, as the Program Group dialog takes a typed one
//   name       1 to 255, no \ and no control character (it names a registry key)
//   folder     3 to 254, no control character, one the destination dialog takes (a letter A to Z, a colon
//              and a backslash first, folder names Windows can hold, room for a 19-character name within
//              MAX_PATH, and for the product's own longest name: ProductNamesClash)
//   line       no control character
//   message    no control character but tabs and CR LF pairs
//   licence    the licence viewer's text: a message of 0 to 65535 (the viewer's limit)
//   logo       the background's logo as a packed device-independent bitmap: the 40-byte
//              BITMAPINFOHEADER (width 204, height 66, 1 plane, 4, 8 or 24 bits per pixel, no
//              compression), the colour table (4 bytes an entry: the header's colours used, or 2^bits
//              when that is 0; none at 24 bits), then the rows bottom-up, each padded to a multiple of 4
//              bytes, and nothing after them
//   code page  2 bytes, little-endian, a single-byte Windows code page 1250 to 1258; without CodePage the
//              texts are Windows-1252
//   language   2 bytes, little-endian, a Windows primary language number 1 to 1023 (the low 10 bits of a
//              LANGID: 5 Czech, 8 Greek, 9 English); the setup program picks by it among the languages of
//              a distribution
// A text with inserts holds %1 (and %2, %3) each exactly once and no other % and digit 1 to 9, and fits
// the text it is filled into with the longest names the block allows (filled_texts.h).
// Texts are bytes of the block's code page. A field number this program does not know, a field out
// of order or twice, a value beyond its limit or not of its form: the whole block is refused.
// The tools keep a product's values in strings and write blocks with product_settings.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "base/setup_config.h"
#include "base/text.h"
#include "format/installable_name.h"

enum TProductFieldNumber {
#define PRODUCT_FIELD(Number, Key, ...) Field##Key = Number,
#include "format/product_fields.h"
#undef PRODUCT_FIELD
  ProductFieldLimit   // one past the last field number
};

enum TProductKind {
  ColorKind, FileNameKind, ProductNameKind, FolderKind, LineKind, MessageKind, LicenseKind, LogoKind, CodePageKind, LanguageKind
};

// The code pages a block's texts may be in, and the one they are in without a CodePage.
constexpr uint32_t FirstCodePage = 1250;
constexpr uint32_t LastCodePage = 1258;
constexpr uint32_t DefaultCodePage = 1252;
constexpr uint16_t CodePageSize = 2;
// A language's number: Windows' primary language identifier.
constexpr uint32_t LastLanguageNumber = 0x3FF;
constexpr uint16_t LanguageSize = 2;

// The longest value of each kind of field, in bytes.
constexpr uint16_t ColorSize = 4;
constexpr uint16_t ProductNameLimit = 255;      // a name, a file name and a one-line text
constexpr uint16_t ProductFolderLimit = 254;    // the Main dialog takes at most 254 characters
constexpr uint16_t ProductMessageLimit = 1023;
// The longest licence, in the characters the licence viewer holds (each line break is CR LF, two).
constexpr uint16_t ProductLicenseLimit = 65535;
constexpr uint16_t ProductLogoLimit = 0xFFFF;   // as much as a field's 16-bit length can say
// Filled in, the texts with inserts fit the error box's message: a damaged box's particulars with a name
// of 255 and its figures, inside its own words.
constexpr uint16_t ProductDiskSpaceLimit = 255;
constexpr uint16_t ProductDamagedLimit = 100;
constexpr uint16_t ProductParticularsLimit = 120;
// The uninstaller's boxes take the product's name, and its report's lines a path or a command of at most
// MAX_PATH and its quotes: filled in, each stays within a text's room.
constexpr uint16_t ProductUninstallBoxLimit = 255;
constexpr uint16_t ProductUninstallLineLimit = 100;

struct TProductField {
  int Number;
  const char* Name;                      // as the product file and mkdist list name it
  TProductKind Kind;
  uint16_t MaxLength;
  uint32_t TSetupConfig::*Color;         // the record's field a colour sets, or null
  const char* TSetupConfig::*Text;       // the record's constant text the field sets, or null
  TText TSetupConfig::*Changing;         // the record's text the run changes that the field sets, or null
  const char* Default;                   // a text that is not the record's: the compiled-in one, or null
  int Inserts;                           // the %1, %2 the program fills in, 0 for a plain text
};

constexpr size_t ProductFieldCount = ProductFieldLimit - 1;
// Every field in number order; ProductFields[I].Number == I + 1.
extern const TProductField ProductFields[ProductFieldCount];

// One field's value as a block holds it: the bytes stay where the block is.
struct TDecodedValue {
  bool Present;
  uint32_t Color;           // colour fields, and CodePage's and Language's numbers
  std::string_view Bytes;   // text fields (in the block's code page) and the logo's bitmap
};

// What a block sets, by field number (Values[0] is not used).
struct TDecodedProduct {
  TDecodedValue Values[ProductFieldLimit];
};

constexpr int LogoWidth = 204;
constexpr int LogoHeight = 66;
constexpr size_t LogoHeaderSize = 40;
// The logo's BITMAPINFOHEADER, where the bitmap the block holds begins (little-endian):
constexpr size_t LogoSizeField = 0;          // 0-3 the header's size, LogoHeaderSize
constexpr size_t LogoWidthField = 4;         // 4-7 the width in pixels
constexpr size_t LogoHeightField = 8;        // 8-11 the height; negative for rows stored top-down
constexpr size_t LogoPlanesField = 12;       // 12-13 the planes, 1
constexpr size_t LogoBitCountField = 14;     // 14-15 the bits per pixel
constexpr size_t LogoCompressionField = 16;  // 16-19 the compression, 0 for none
constexpr size_t LogoColorsUsedField = 32;   // 32-35 the colours in the table, 0 for as many as the bits address

// Whether the ready uninstaller reads Field: the product's names, the code page, the language and its own
// texts (49 to 63). mkdist build writes these into the uninstaller's product and language blocks.
bool UninstallerReads(int Field);

// The code page of Product's texts: its CodePage, or DefaultCodePage.
uint32_t ProductCodePage(const TDecodedProduct& Product);

// Why Color (a colour field, the code page) or Bytes (any other) cannot be Field's value, as words that follow the
// field's name ("is longer than 255 characters"), or empty.
TText ProductValueProblem(const TProductField& Field, uint32_t Color, std::string_view Bytes);

// Where Text first holds a control character other than a tab or a CR LF pair, the only ones a message
// may hold; npos when it holds none.
size_t MessageFormFault(std::string_view Text);

// Where a rule that words a message finds the text of Field: the applied block's (src/product's
// ProductText) or the compiled-in one (DefaultProductText). Only for the fields with a Default.
using TProductTextOf = const char* (*)(TProductFieldNumber Field);
// The compiled-in text of Field.
const char* DefaultProductText(TProductFieldNumber Field);

// Why Dib is not a logo the background can show (see field 17), or empty.
TText LogoProblem(std::string_view Dib);
// The same for the 40-byte header at Dib's start alone, the rest unexamined.
TText LogoHeaderProblem(std::string_view Dib);
// Of a logo whose header is sound: where its pixel rows begin, the bytes of one row, its bits per pixel.
size_t LogoBitsOffset(std::string_view Dib);
size_t LogoRowBytes(std::string_view Dib);
int LogoBitsPerPixel(std::string_view Dib);

// Fills Product from a type 2 payload of Length bytes; its values point into the payload. Returns the
// problem as the error box's text, or empty.
TText DecodeProduct(const uint8_t* Payload, size_t Length, TDecodedProduct& Product);

// The room CopyProductTexts needs: every value's bytes and a zero after each.
size_t ProductTextsSize(const TDecodedProduct& Product);
// Copies every value into Texts, a zero after each, and points Product at the copies: the texts then end
// in a zero, as the Win32 calls take them.
void CopyProductTexts(TDecodedProduct& Product, char* Texts);

// The names a product's files take, as a configuration holds them.
struct TProductNames {
  std::string_view MainExeName;
  std::string_view StagingName;
  std::string_view VolumeName;
  std::string_view DefaultDestDir;
};

// Names that are each sound but cannot work together: the medium's files (SETUP.EXE, volumes 1 to 3), the
// staging file, the main program and the name the image is unpacked under (ImageWorkName of MainExeName),
// which may share a folder when the product is installed into the medium's, must all differ, in any case
// (the main program against the staging file is left to the callers, which say so in words of their own);
// and DefaultDestDir must leave room for the longest name the install writes there
// (LongestDestinationName). Field is set to the field to blame; the words begin with its name, for
// example "VolumeName \"Setup.exe\" gives the setup program and volume 1 one name (SETUP.EXE)". Empty
// when the names go together.
TText ProductNamesClash(const TProductNames& Names, int& Field);

// The names Config gives the files no entry may take (installable_name.h).
TOwnFileNames ConfiguredOwnNames(const TSetupConfig& Config);

// Why a configuration with a block applied cannot run, as the error box's text, or empty: the image is
// written under MainExeName while the staging file is read, so one name cannot be both, in any case; and
// the names must go together (ProductNamesClash).
TText AppliedNamesProblem(const TSetupConfig& Config);

// Copies every colour and text that Product carries into Config; the licence, the logo and the dialog
// texts are not fields of the record and stay in Product. Each text must end in a zero (CopyProductTexts);
// the record's constant texts point at them afterwards, so they must outlive the use of Config.
void ApplyDecodedProduct(const TDecodedProduct& Product, TSetupConfig& Config);
