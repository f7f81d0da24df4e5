// The one rule for a name the setup program may install: Windows must store the file under exactly that
// name, in the destination, beside the program's own files. The trailer check, the split and mkdist share
// it. Portable code: no files, no Windows.
#pragma once
#include <cstddef>
#include <string_view>
#include "base/text.h"

constexpr size_t MaxInstallableName = 19;   // the trailer's name field

// The files the setup program writes into the destination itself, and the medium's files (SETUP.EXE and
// the volumes of VolumeName, which share the destination when the product goes into the medium's
// folder); no entry may take their names.
struct TOwnFileNames {
  std::string_view MainExeName;
  std::string_view StagingName;
  std::string_view VolumeName;   // volume 1's; volumes 2 and 3 are held against it too
};

enum TNameFault {
  NameFine,
  NameEmpty,
  NameTooLong,              // more than MaxInstallableName characters
  NameControlCharacter,     // a byte below 0x20, or 0x7F
  NameNotAscii,             // a byte above 0x7F: its character depends on the installing machine's code page
  NameNotBare,              // "\", "/" or ":", or the name "." or ".."
  NameForbiddenCharacter,   // * ? " < > |
  NameEndsInSpace,          // Windows drops trailing spaces and dots: another name's file
  NameEndsInDot,
  NameDevice,               // CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, CONIN$, CONOUT$, CLOCK$, with any
                            // extension, in any case
  NameOfMainProgram,        // letter case aside
  NameOfStagingFile,
  NameOfImageWork,          // the name the image is unpacked under (ImageWorkName of the main program's)
  NameOfSetupProgram,       // SETUP.EXE, beside the volumes on the medium
  NameOfVolume,             // volume 1, 2 or 3
};

// The first rule Name breaks, in the order of TNameFault, or NameFine.
TNameFault InstallableNameFault(std::string_view Name, const TOwnFileNames& Own);

// The same rule for a name of the setup program's own files that its product block sets (MainExeName,
// StagingName, VolumeName, ShortcutName): every part but the entry's length limit and the own files.
TNameFault OwnFileNameFault(std::string_view Name);

// The part of the rule that Windows itself sets for any file or folder name on any machine: not empty, no
// control character, none of \ / : * ? " < > |, not . or .., not ending in a space or a dot, no device.
// Characters beyond ASCII pass: a name typed on the installing machine is in its own code page.
TNameFault WindowsNameFault(std::string_view Name);

// The fault as the words that follow the name in a sentence, for example "names the Windows device NUL";
// empty for NameFine. NameControlCharacter and NameNotAscii read right without the name quoted.
TText NameFaultText(TNameFault Fault, std::string_view Name, const TOwnFileNames& Own);

// A byte below 0x20, or 0x7F: no name and no one-line text may hold one.
bool IsControlByte(unsigned char Byte);
bool HasControlCharacter(std::string_view Text);

// Whether Windows takes the two names for one file: equal apart from the case of ASCII letters.
bool SameFileName(std::string_view A, std::string_view B);
