// The directory of packed files and the size of the decoded image, read from the trailer of the setup
// program file. Built by the gathering stage, walked and released by the unpack stage.
#pragma once
#include <cstdint>
#include <string_view>
#include "format/trailer_layout.h"

struct TFileEntry {
  TEntryName Name;       // at most 19 characters, a bare file name
  int32_t Offset;        // first byte in the decoded image
  int32_t Size;
  TFileEntry* Next;      // the following entry, or nullptr for the last
};

struct TFileList {
  TFileEntry* Head;
  TFileEntry* Tail;
};

extern TFileList FileDirectory;   // trailer order
extern int32_t TotalSize;         // length of the decoded image

// TotalSize and FileDirectory from the trailer that the start-up read of the program's own file found
// (ReadSetupExtension). A failed allocation raises EOutOfMemory; a trailer that breaks the distribution's
// rules raises EDamagedSetup, before anything is written.
void ReadSetupTrailer();

// An entry added at the tail of FileDirectory, as the reader adds each; a test builds a directory so.
// A failed allocation raises EOutOfMemory.
void AppendFileEntry(std::string_view Name, int32_t Offset, int32_t Size);

// Releases every entry; FileDirectory is empty afterwards.
void ReleaseFileDirectory();
