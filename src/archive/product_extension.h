// The product block of the setup file's extension area, applied at start-up before any window.
#pragma once

// Decodes the product block that ReadSetupExtension found, if any, into AppliedProduct and copies its
// colours and texts into SetupConfig. A block that fails its checks raises EDamagedSetup.
void ApplyProductBlock();
