// The uninstaller's own block, read from its own file's end at start-up, before any window.
#pragma once

// Reads the uninstaller's file, checks its area, applies its product block (the product's names and the
// uninstaller's texts, converted into the system's code page as the setup program converts its own) and
// sets UninstallState's places and list. A file that is not whole ends the run with the damaged box
// and exit code 1: nothing has been touched then.
void ReadOwnBlock();
