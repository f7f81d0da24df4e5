// The fatal error box: no owner, stop icon, caption "Application Error", exit code 1, no clean-up.
#pragma once
#include "base/errors.h"

[[noreturn]] void FatalError(const EProgramError& Error);

// Runs Body; where errors are thrown, turns any program error into the fatal error box. Every window and
// dialog procedure runs its work through this: an exception must never unwind through user32. Without
// exceptions the raise has shown the box already, so Body is simply run.
template <typename TBody>
auto GuardedCall(TBody Body) -> decltype(Body()) {
#if defined(__cpp_exceptions)
  try {
    return Body();
  } catch (const EProgramError& Error) {
    FatalError(Error);
  }
#else
  return Body();
#endif
}
