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
// The fields (limits in bytes):
//    1  GradientFrom     colour: 4 bytes, a Windows colour value, little-endian, top byte zero
//    2  GradientTo       colour
//    3  TitleColor       colour
//    4  ShortcutName     shortcut name: a file name, but any character of the block's code page beyond
//                        ASCII too, as the Program Group dialog takes a typed one
//    5  MainExeName      file name: 1 to 255 bytes of printable ASCII, none of \ / : * ? " < > |, not
//                        . or .., not ending in a space or a dot, no device name (CON, NUL, COM1,
//                        CONIN$, ...)
//    6  ProductName      name: 1 to 255, no \ and no control character (it names a registry key)
//    7  VolumeName       file name
//    8  StagingName      file name
//    9  DefaultDestDir   folder: 3 to 254, no control character, one the destination dialog takes (a
//                        letter A to Z, a colon and a backslash first, folder names Windows can hold,
//                        room for a 19-character name within MAX_PATH, and for the product's own
//                        longest name: ProductNamesClash)
//   10  CopyrightLine    line: 0 to 255, no control character
//   11  BannerTitle      line
//   12  ConfirmExitText  message: 0 to 1023, no control character but tabs and CR LF pairs
//   13  AbortedText      message
//   14  WrongDiskText    message
//   15  SuccessText      message
//   16  License          the licence viewer's text: a message of 0 to 65535 (the viewer's limit)
//   17  Logo             the background's logo as a packed device-independent bitmap: the 40-byte
//                        BITMAPINFOHEADER (width 204, height 66, 1 plane, 4, 8 or 24 bits per pixel, no
//                        compression), the colour table (4 bytes an entry: the header's colours used, or
//                        2^bits when that is 0; none at 24 bits), then the rows bottom-up, each padded to
//                        a multiple of 4 bytes, and nothing after them
//   18  MainText         the Main dialog's explanation: message
//   19  LicenseNote      the License dialog's note below the licence: message
//   20  IProgressText    the line above the gathering stage's meter: message
//   21  ProgressText     the line above the unpacking stage's meter: message
//   22  GroupText        the Group dialog's explanation: message
//   23  MainCaption      the Main dialog's caption: line
//   24  LicenseCaption   the License dialog's caption: line
//   25  ProgressCaption  both progress dialogs' caption: line
//   26  GroupCaption     the Group dialog's caption: line
//   27  OkButton         OK in the Main and Group dialogs: line
//   28  CancelButton     Cancel in the Main, Group and both progress dialogs: line
//   29  AgreeButton      "I Agree" in the License dialog: line
//   30  ExitButton       "Exit" in the License dialog: line
//   31  LicenseHeading   the line above the licence: message
//   32  Disk2Prompt      the prompt for disk 2: message
//   33  Disk3Prompt      the prompt for disk 3: message
//   34  ExitCaption      the exit question's caption, %1 the product's name: line
//   35  DiskSpaceText    the free-space box, %1 the bytes needed, %2 those free: message of 0 to 255
//   36  DamagedText      the damaged-distribution box, %1 what is damaged (39 to 45): message of 0 to 100
//   37  ErrorCaption     the error box's caption: line
//   38  CodePage         the code page of every text: 2 bytes, little-endian, a single-byte Windows code
//                        page 1250 to 1258; without it the texts are Windows-1252
//   39  VolumeSizeText   a volume of the wrong size, %1 its name, %2 its size, %3 the right one: message of
//                        0 to 120, as 40 to 45
//   40  VolumeCrcText    a volume of the wrong CRC-32, %1 its name, %2 its CRC, %3 the right one
//   41  VolumeDigestText a volume of the wrong SHA-256, %1 its name
//   42  ImageSizeText    an image of the wrong size, %1 its size, %2 the right one
//   43  ImageCrcText     an image of the wrong CRC-32, %1 its CRC, %2 the right one
//   44  ImageDigestText  an image of the wrong SHA-256: no insert
//   45  StreamEndText    compressed data that ends too soon, %1 the image's size
//   46  Publisher        the uninstall entry's publisher: line
//   47  DisplayVersion   the uninstall entry's version: line
//   48  Language         the language the texts are in: 2 bytes, little-endian, a Windows primary language
//                        number 1 to 1023 (the low 10 bits of a LANGID: 5 Czech, 8 Greek, 9 English);
//                        the setup program picks by it among the languages of a distribution
//   49  UninstallCaption      the uninstaller's caption, %1 the product's name: line
//   50  UninstallQuestion     its question before it removes anything, %1 the product's name: message of
//                             0 to 255, as 51 to 54
//   51  UninstallRunningText  its box while the main program runs, %1 the product's name
//   52  UninstallNothingText  its box when nothing is left to remove, %1 the product's name
//   53  UninstalledText       its report's first line when everything went, %1 the product's name
//   54  UninstallPartlyText   its report's first line when something could not be removed, %1 the same
//   55  RemovedHeading        the report's heading over what was removed: line of 0 to 100, as 56 to 63
//   56  KeptHeading           over what was kept
//   57  FailedHeading         over what could not be removed
//   58  ChangedFileText       a file kept because it differs from the one shipped, %1 its path
//   59  AddedFileText         a file kept because the install did not write it, %1 its path
//   60  ShortcutText          a shortcut in the Programs menu, %1 its name
//   61  EntryText             the uninstall entry: no insert
//   62  OtherEntryText        the uninstall entry kept because it names another uninstaller, %1 its command
//   63  LaterRemovalText      the uninstaller's own file or its folder, removed at the next start of
//                             Windows, %1 its path
//   64  SuccessEnd       what follows the product's name in the completion question ("?"): line
//   65  WrongDiskCaption the wrong-disk box's caption (empty): line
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
  FieldGradientFrom = 1, FieldGradientTo, FieldTitleColor,
  FieldShortcutName, FieldMainExeName, FieldProductName, FieldVolumeName, FieldStagingName, FieldDefaultDestDir,
  FieldCopyrightLine, FieldBannerTitle,
  FieldConfirmExitText, FieldAbortedText, FieldWrongDiskText, FieldSuccessText,
  FieldLicense, FieldLogo,
  FieldMainText, FieldLicenseNote, FieldIProgressText, FieldProgressText, FieldGroupText,
  FieldMainCaption, FieldLicenseCaption, FieldProgressCaption, FieldGroupCaption,
  FieldOkButton, FieldCancelButton, FieldAgreeButton, FieldExitButton, FieldLicenseHeading,
  FieldDisk2Prompt, FieldDisk3Prompt, FieldExitCaption, FieldDiskSpaceText, FieldDamagedText, FieldErrorCaption,
  FieldCodePage,
  FieldVolumeSizeText, FieldVolumeCrcText, FieldVolumeDigestText, FieldImageSizeText, FieldImageCrcText,
  FieldImageDigestText, FieldStreamEndText,
  FieldPublisher, FieldDisplayVersion,
  FieldLanguage,
  FieldUninstallCaption, FieldUninstallQuestion, FieldUninstallRunningText, FieldUninstallNothingText,
  FieldUninstalledText, FieldUninstallPartlyText, FieldRemovedHeading, FieldKeptHeading, FieldFailedHeading,
  FieldChangedFileText, FieldAddedFileText, FieldShortcutText, FieldEntryText, FieldOtherEntryText,
  FieldLaterRemovalText,
  FieldSuccessEnd, FieldWrongDiskCaption,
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

// The longest value of a name, a one-line text and a message.
constexpr uint16_t ProductNameLimit = 255;
constexpr uint16_t ProductMessageLimit = 1023;
// The longest licence, in the characters the licence viewer holds (each line break is CR LF, two).
constexpr uint16_t ProductLicenseLimit = 65535;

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

// The text of Field the screens show: the applied block's (AppliedProduct), or the compiled-in one.
// Only for the fields that are not the record's (those with a Default).
const char* ProductText(TProductFieldNumber Field);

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
