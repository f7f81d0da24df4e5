// Path rules: the join every stage builds its paths with, and the one extension rule.
#include "setup/paths.h"

std::string PathJoin(const std::string& Folder, const std::string& Name) {
  if (Folder.empty()) return Name;
  if (Folder.back() == '\\') return Folder + Name;
  return Folder + '\\' + Name;
}

// Position of the extension's dot, or npos when the name has none (a "\" or ":" after the dot ends it).
static std::string::size_type ExtensionDot(const std::string& Name) {
  std::string::size_type Dot = Name.find_last_of(".\\:");
  if (Dot == std::string::npos || Name[Dot] != '.') return std::string::npos;
  return Dot;
}

std::string ExtensionOf(const std::string& Name) {
  std::string::size_type Dot = ExtensionDot(Name);
  return Dot == std::string::npos ? std::string() : Name.substr(Dot);
}

std::string ReplaceExtension(const std::string& Name, const std::string& NewExtension) {
  std::string::size_type Dot = ExtensionDot(Name);
  return (Dot == std::string::npos ? Name : Name.substr(0, Dot)) + NewExtension;
}

std::string UpperAscii(const std::string& Text) {
  std::string Upper = Text;
  for (char& C : Upper)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Upper;
}

std::string FolderOf(const std::string& Path) {
  std::string::size_type Cut = Path.find_last_of("\\:");
  return Cut == std::string::npos ? std::string() : Path.substr(0, Cut + 1);
}
