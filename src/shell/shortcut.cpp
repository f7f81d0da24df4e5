// The program shortcut (placeholder until it is written: makes no shortcut).
#include "shell/shortcut.h"

void CreateProgramShortcut() {}
