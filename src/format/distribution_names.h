// The names of a distribution's volumes: volume 1 as configured, volumes 2 and 3 the same name with the
// extension ".002" and ".003"; and the name the image is unpacked under. Portable: the distribution
// builder names its volumes the same way.
#pragma once
#include <string_view>
#include "base/text.h"

constexpr int MaxVolumes = 3;

// The setup program's own file on the medium, beside the volumes: what mkdist build writes.
constexpr const char* SetupProgramName = "SETUP.EXE";

// The file name of volume Number (1 to 3) of a distribution whose volume 1 is called Volume1Name, or whose
// latest volume asked for is called so (only the extension changes).
TText VolumeFileName(std::string_view Volume1Name, int Number);

// The name the unpack stage writes the image under, beside the main program, until the split has cut it
// back to the main program and renames it into MainExeName's place: MainExeName with its last character
// made "_", or "~" when it is "_" already ("Glimmerix.Exe" unpacks as "Glimmerix.Ex_"). It is never
// MainExeName itself, nor SETUP.EXE, nor a volume 2 or 3, and a device name never ends so.
TText ImageWorkName(std::string_view MainExeName);
