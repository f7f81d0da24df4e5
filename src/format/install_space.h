// What an install needs on the destination's drive at its peak, beyond what it holds now, and the words of
// the refusal when the drive has less. Portable: the gathering stage asks before its first byte; the numbers are tested alone.
#pragma once
#include <cstdint>
#include "base/text.h"

// One packed file as the split treats it on the destination's drive.
struct TSpaceEntry {
  int32_t Size;        // its bytes in the image
  uint64_t Replaced;   // the bytes of the file there that its rename into place replaces; 0 when none
  bool Counted;        // false: it takes no room there (a .LIB or .DTP that is kept, a help file for another drive)
};

// What the run will write on the destination's drive, and what it will replace there.
struct TInstallSpace {
  uint64_t StagingBytes;      // the staging file, gathered whole
  int32_t TotalSize;          // the image
  const TSpaceEntry* Entries; // in the split's order
  size_t EntryCount;
  uint64_t StagingLeftover;   // a file under StagingName that a stopped run left: the gathering empties it first
  uint64_t ImageLeftover;     // an image under its work name that a stopped run left: the unpack stage empties it
  uint64_t ClusterBytes;      // every file takes whole clusters of this size; 0 counts bytes
};

// The most the install adds at one time to what the drive holds now, stage by stage in the order the
// stages write and rename: the staging file is gathered (over a leftover one); the image is decoded beside
// it (over a leftover image); the staging file goes; each counted file is written whole under its work name
// and then renamed over the file it replaces, whose room comes back; the image's cut and its rename over
// the earlier main program only give room back. Never below 0.
uint64_t InstallPeakBytes(const TInstallSpace& Space);

// Text (FieldDiskSpaceText's, %1 the bytes needed, %2 those free) filled in: "Disk full: the installation
// needs 1,234,567 bytes on the destination's drive, 65,536 are free".
TText NotEnoughSpaceText(const char* Text, uint64_t Needed, uint64_t Free);
