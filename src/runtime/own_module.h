// The running program's own file: where the setup file's extension area and trailer are read, where the
// volumes are looked for, and the module the error box names.
#pragma once
#include "base/text.h"

// The full path of the running program's file as the system reports it. A name cut at MAX_PATH names no
// file: opening it then fails and reports it.
TText OwnModulePath();
