// Where each packed file of a distribution is installed: help files into the Windows help folder, the
// .LIB and .DTP files of an earlier installation left as they are; and how the split copies each one.
// Plain rules, no Windows: the setup program's split and the distribution builder's listing share them.
#pragma once
#include <cstdint>
#include <string_view>
#include "base/text.h"

struct TPlacement {
  TText Target;           // where the file is created first
  TText Fallback;         // PathJoin(DestDir, Name): where it goes when Target cannot be created
  bool KeepExisting;      // a file already at Fallback is left untouched and nothing is written
};

// The Windows help folder: PathJoin(WindowsDir, "Help").
TText HelpFolderOf(std::string_view WindowsDir);

// Extensions compare without regard to the case of ASCII letters; a name without an extension (ExtensionOf)
// goes to DestDir.
bool GoesToHelpFolder(std::string_view Name);   // ".HLP"
bool KeptWhenPresent(std::string_view Name);    // ".LIB", ".DTP"

TPlacement PlaceEntry(std::string_view Name, std::string_view DestDir, std::string_view WindowsDir);

// Where the split writes a file until it is whole: StagingName in Target's own folder (the staging file is
// gone by then, and no entry may take its name), so that the rename into place stays on one drive.
TText SplitWorkPath(std::string_view Target, std::string_view StagingName);

// The size of the split's next read of an entry of Size bytes of which Copied are done: a whole Block
// while more than a block is left, then the rest (1 to Block bytes), then 0. Holds for every size up to
// 2^31 - 1: nothing is added to Copied before it is compared.
uint32_t SplitReadCount(int32_t Size, int32_t Copied, uint32_t Block);
