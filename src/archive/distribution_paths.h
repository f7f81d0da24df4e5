// Where the setup program finds and puts the files of a distribution: the volumes in SourceDir, the
// staging file, the image and the main program in DestDir. Every stage takes these paths from here.
#pragma once
#include "base/text.h"

// Before volume Number (2 or 3) is looked for: VolumeName of SetupConfig takes the extension ".002" or
// ".003" and keeps it, so it names the last volume asked for. Volume 1 leaves it as configured.
void SelectVolumeName(int Number);

TText VolumePath();    // PathJoin(SourceDir, VolumeName)
TText StagingPath();   // PathJoin(DestDir, StagingName)
TText ImagePath();     // PathJoin(DestDir, MainExeName): the main program, once the image is cut back
TText ImageWorkPath(); // PathJoin(DestDir, ImageWorkName(MainExeName)): the image until then
