// The gathering stage's first look at the destination's drive: enough room for the install's peak, or
// the fatal "Disk full" box before the staging file is made.
#pragma once

// After the trailer is read: raises EInOutError (Disk full, with what is needed and what is free) when the
// destination's drive has less room than InstallPeakBytes, counted over what the run replaces there. A drive
// whose free space cannot be asked for is let through; its writes still fail as before.
void CheckDestinationSpace();
