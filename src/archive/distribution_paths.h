// Where the setup program finds and puts the files of a distribution: the volumes in SourceDir, the
// staging file and the image in DestDir.
#pragma once
#include <string>

// Before volume Number (2 or 3) is looked for: VolumeName of SetupConfig takes the extension ".002" or
// ".003" and keeps it, so it names the last volume asked for. Volume 1 leaves it as configured.
void SelectVolumeName(int Number);

std::string VolumePath();    // PathJoin(SourceDir, VolumeName)
std::string StagingPath();   // PathJoin(DestDir, StagingName)
std::string ImagePath();     // PathJoin(DestDir, MainExeName)
