// Path rules shared by every stage: joining a folder and a name, extensions. Plain text, no Windows.
#pragma once
#include <string_view>
#include "base/text.h"

// Folder and Name with one backslash between them; none added when Folder ends with one; Name alone for an
// empty Folder. Nothing else is normalised.
TText PathJoin(std::string_view Folder, std::string_view Name);

// The extension of Name: from its last "." to the end, provided no "\" or ":" follows that dot; else empty.
TText ExtensionOf(std::string_view Name);

// Name with its extension (as ExtensionOf finds it) replaced by NewExtension, or NewExtension appended when
// it has none. Used for the volume names, the launch name and the placement rules.
TText ReplaceExtension(std::string_view Name, std::string_view NewExtension);

// Text with a..z turned to A..Z and nothing else changed.
TText UpperAscii(std::string_view Text);

// Path cut after its last "\" or ":" (the folder part with its separator).
TText FolderOf(std::string_view Path);
