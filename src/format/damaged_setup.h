// The refusal of a setup file whose end breaks the distribution's rules (its trailer, its extension area,
// its product block), beside its text. Portable: the setup program raises it, mkdist and the tests read the
// same words.
#pragma once
#include <string_view>
#include "base/errors.h"

// "The setup file is damaged: " What ".": the text of every refusal of the setup file.
TText DamagedSetupText(std::string_view What);

// The refusal itself; the message is a DamagedSetupText, for example "The setup file is damaged: entry 3
// has no name.".
struct EDamagedSetup : EProgramError {
  EDamagedSetup(std::string_view Message, const void* Address)
      : EProgramError("EDamagedSetup", Message, Address) {}
};
