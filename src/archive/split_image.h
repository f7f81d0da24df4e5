// The split: the packed files copied out of the decoded image to their places, the image cut back to the
// main program. The unpack stage's last step.
#pragma once
#include <cstdint>

// Copies every packed file of FileDirectory out of the image (ImageWorkPath) to its place, cuts the image
// back to the main program, renames it into MainExeName's place and releases FileDirectory. Each file is
// written beside its place under StagingName and renamed into place once whole, so no file is ever there
// half-written under its own name, and an earlier install's file is as it was until then. Every failure
// raises EInOutError, the image and the work file deleted: a product that could not be put in place is
// never reported as installed.
void SplitImage();

// Called after every block the split writes, with the bytes of the current entry written so far. Null in
// the program; test builds hold there.
typedef void (*TSplitWatch)(int32_t Written);
extern TSplitWatch SplitWatch;
