// The "fits" step: the measuring happens in the program, where each control's font is at hand (a font
// handle means nothing in another process); the autopilot sends the question and reads the answer.
#include "pilot_fit.h"

#include "pilot_files.h"
#include "pilot_windows.h"
#include "win32_files.h"

bool CheckTextsFit(DWORD ProcessId, std::string& Failure) {
  // Any window the program's thread answers for: the probe watches every message sent to that thread.
  HWND Window = FindProgramWindow(ProcessId, "*", -1);
  if (!Window) {
    Failure = "the program shows no window that answers";
    return false;
  }
  char Folder[MAX_PATH] = "";
  GetTempPathA(sizeof Folder, Folder);
  const std::string Report = std::string(Folder) + "glimmerix-fits-" + std::to_string(ProcessId) + ".txt";
  DeleteFileA(Report.c_str());
  const ATOM Name = GlobalAddAtomA(Report.c_str());
  DWORD_PTR Ignored = 0;
  // The program measures while it handles the message: its report is whole once the message comes back.
  const bool Answered = SendMessageTimeoutA(Window, RegisterWindowMessageA("GlimmerixFits"), Name, 0,
                                            SMTO_ABORTIFHUNG, 10 * CrossProcessTimeoutMs, &Ignored) != 0;
  GlobalDeleteAtom(Name);
  if (!Answered || !PathExists(Report)) {
    Failure = "the program did not measure its texts (only a build with the fit probe does)";
    return false;
  }
  const TBytes Bytes = ReadFileBytes(Report);
  DeleteFileA(Report.c_str());
  if (Bytes.empty()) return true;
  Failure = "texts not seen whole:";
  std::string Line;
  for (uint8_t Byte : Bytes) {
    if (Byte == '\r') continue;
    if (Byte != '\n') {
      Line += static_cast<char>(Byte);
      continue;
    }
    Failure += "\n    " + Line;
    Line.clear();
  }
  return false;
}
