// The words of every refusal of the setup file.
#include "format/damaged_setup.h"

TText DamagedSetupText(std::string_view What) { return Joined({"The setup file is damaged: ", What, "."}); }
