// The run-time state's one instance. Zero at load; the sequence's start-up fills it (Instance from the
// program entry), the destination dialog sets DestDir; the stages read it until the end of the run.
#include "runtime/setup_state.h"

// Writers: WinMain (Instance); the start-up of RunSetup (SourceDir, WindowsDir, the screen size,
// BackgroundWnd, LogoBitmap, both buffers, ByteSource, ByteSink); EnterDestDir (DestDir).
TSetupState SetupState;
