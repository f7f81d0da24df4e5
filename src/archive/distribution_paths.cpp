// The paths of the volumes, the staging file, the image and the main program, from SetupState and SetupConfig.
#include "archive/distribution_paths.h"
#include "base/paths.h"
#include "format/distribution_names.h"
#include "runtime/setup_state.h"

void SelectVolumeName(int Number) {
  if (Number > 1) SetupConfig.VolumeName = VolumeFileName(SetupConfig.VolumeName, Number);
}

TText VolumePath() { return PathJoin(SetupState.SourceDir, SetupConfig.VolumeName); }
TText StagingPath() { return PathJoin(SetupState.DestDir, SetupConfig.StagingName); }
TText ImagePath() { return PathJoin(SetupState.DestDir, SetupConfig.MainExeName); }
TText ImageWorkPath() { return PathJoin(SetupState.DestDir, ImageWorkName(SetupConfig.MainExeName)); }
