// The setup file's extension area as the running program found it: read once at start-up, before any
// window, from the program's own file. A file without the area leaves HasArea false and the run goes
// exactly as the trailer alone says.
#pragma once
#include <windows.h>
#include "base/text.h"
#include "format/extension_area.h"
#include "format/trailer_layout.h"

struct TSetupExtension {
  bool CarriesTrailer;      // its end is not the plain build's: five zero bytes, no files and no image
  bool HasArea;
  TExtensionArea Area;      // the blocks, read into memory that is kept for the run
  bool HasIntegrity;
  TIntegrity Integrity;     // the integrity block, when HasIntegrity
};

// Written by ReadSetupExtension at start-up only; read by the stages for the rest of the run.
extern TSetupExtension SetupExtension;

// Reads the area of the running program's own file into SetupExtension. File failures raise EInOutError,
// a failed allocation EOutOfMemory, an area, integrity block or trailer that fails its checks
// EDamagedSetup.
void ReadSetupExtension();
// The same over the file at Path.
void ReadSetupExtensionFrom(TCString Path);

// Holds the trailer that ReadSetupExtension found to its rules, under the configuration's names (those of
// the product block, once applied): a setup file whose end breaks them is not whole (cut short, lengthened,
// bytes after its signature) or was tampered with, and raises EDamagedSetup before any window. The plain
// build carries no trailer and is left to the gathering stage, as it always was.
void CheckSetupTrailer();

// The trailer the start-up read found at the file's end, for the gathering stage's directory; the plain
// build's (and a run that read nothing) is empty: no files, no image. The file is not read again, so what
// the stages act on is what the start-up checked.
const TTrailer& StartUpTrailer();

// The setup file that the extension area and the trailer are read from: OwnModulePath (own_module.h) in
// the program. A test that runs the gathering stage inside its own process points it at a setup file it
// wrote.
extern TText (*SetupFilePath)();
