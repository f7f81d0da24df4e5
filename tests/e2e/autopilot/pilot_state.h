// The autopilot's one run: the scenario, the program it started, the window the steps talk to, and the
// clock of the scenario's time limit.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "scenario.h"

struct TPilot {
  TScenario Scenario;
  bool Verbose;
  DWORD StartTick;
  HDESK HomeDesktop;           // where the autopilot started; "start" goes back to it
  PROCESS_INFORMATION Program;  // zero until "start"
  bool ProgramRunning;
  DWORD ProgramExitCode;
  std::string ProgramName;
  HWND Current;                // set by "window" and "box"; the window "text", "type", "press" use
  bool LimitReached;
  std::string FailOnCaption;   // the "fail-on" caption that ended a wait
  std::map<std::string, HANDLE> Events;   // named events of "event-set" and "event-wait", open for the run
};

// Written by main and the steps, read by the watchdog; lives for the whole run.
extern TPilot Pilot;

// Runs one step. False with Failure saying what was expected and what was there instead.
bool RunStep(const TStep& Step, std::string& Failure);

// Seconds left before the scenario's time limit.
double SecondsLeft();

// True while the started program runs (notes its exit code once it has ended).
bool ProgramStillRunning();

// Ends the started program if it is still running (after a failure, so the session stays clean).
void StopProgram();
