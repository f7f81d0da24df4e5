// The fatal error box: no owner, stop icon, caption "Application Error", exit code 1, no clean-up.
#pragma once
#include <new>
#include "setup/errors.h"

[[noreturn]] void FatalError(const EProgramError& Error);

// Runs Body and turns any program error, and a failed allocation as "Out of memory", into the fatal
// error box. Every window and dialog procedure runs its work through this: an exception must never
// unwind through user32.
template <typename TBody>
auto GuardedCall(TBody Body) -> decltype(Body()) {
  try {
    return Body();
  } catch (const EProgramError& Error) {
    FatalError(Error);
  } catch (const std::bad_alloc&) {
    FatalError(EOutOfMemory(__builtin_return_address(0)));
  }
}
