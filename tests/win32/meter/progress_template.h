// The gathering stage's progress template as the program carries it: the resource script is linked into
// the test, and "IProgress" is taken from the test's own resources, so the meter and stage tests run on
// the real note, frame (control 101) and Cancel.
#pragma once
#include <windows.h>

struct TProgressTemplate {
  const DLGTEMPLATE* Get() const {
    HMODULE Module = GetModuleHandleA(nullptr);
    HRSRC Found = FindResourceA(Module, "IProgress", RT_DIALOG);
    return static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(Module, Found)));
  }
};
