// SIGINT, SIGTERM and SIGHUP (a closed terminal) for the tools that leave temporary files behind them: a
// handler that removes them, and a hold on the signals while the handler's record of what to remove is
// written. Header only.
#pragma once
#include <signal.h>

constexpr int CleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the cleanup signals back for its lifetime; one that arrives meanwhile is handled at the end, so
// the handler sees no half-written record.
struct TSignalsHeld {
  sigset_t Before;
  TSignalsHeld() {
    sigset_t Held;
    sigemptyset(&Held);
    for (int Signal : CleanupSignals) sigaddset(&Held, Signal);
    pthread_sigmask(SIG_BLOCK, &Held, &Before);
  }
  ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &Before, nullptr); }
};

// Handler runs on any of the signals, the others held meanwhile; it ends with EndBySignal.
inline void CatchCleanupSignals(void (*Handler)(int)) {
  struct sigaction Action = {};
  Action.sa_handler = Handler;
  sigemptyset(&Action.sa_mask);
  for (int Signal : CleanupSignals) sigaddset(&Action.sa_mask, Signal);
  for (int Signal : CleanupSignals) sigaction(Signal, &Action, nullptr);
}

// The handler's last step: the default action ends the process once the handler returns, with the signal
// as its cause.
inline void EndBySignal(int Signal) {
  signal(Signal, SIG_DFL);
  raise(Signal);
}
