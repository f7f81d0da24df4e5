// Path rules shared by every stage: joining a folder and a name, extensions. Plain text, no Windows.
#pragma once
#include <string>

// Folder and Name with one backslash between them; none added when Folder ends with one; Name alone for an
// empty Folder. Nothing else is normalised.
std::string PathJoin(const std::string& Folder, const std::string& Name);

// The extension of Name: from its last "." to the end, provided no "\" or ":" follows that dot; else empty.
std::string ExtensionOf(const std::string& Name);

// Name with its extension (as ExtensionOf finds it) replaced by NewExtension, or NewExtension appended when
// it has none. Used for the volume names, the launch name and the placement rules.
std::string ReplaceExtension(const std::string& Name, const std::string& NewExtension);

// Text with a..z turned to A..Z and nothing else changed.
std::string UpperAscii(const std::string& Text);

// Path cut after its last "\" or ":" (the folder part with its separator).
std::string FolderOf(const std::string& Path);
