// mkdist list's table of the configuration a setup file's SETUP.EXE will run with.
#pragma once
#include "format_tools/setup_layout.h"

// Every field of the configuration record (DiskCount in its place), then the licence, the logo and the
// dialog texts, each marked with where its value comes from: the product file, the volumes, compiled in.
void PrintConfiguration(const TSetupLayout& Layout);
