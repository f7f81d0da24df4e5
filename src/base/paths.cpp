// Path rules: the join every stage builds its paths with, and the one extension rule.
#include "base/paths.h"

TText PathJoin(std::string_view Folder, std::string_view Name) {
  TText Path(Folder);
  if (!Folder.empty() && Folder.back() != '\\') Path += '\\';
  Path += Name;
  return Path;
}

// Position of the extension's dot, or npos when the name has none (a "\" or ":" after the dot ends it).
static size_t ExtensionDot(std::string_view Name) {
  const size_t Dot = Name.find_last_of(".\\:");
  if (Dot == std::string_view::npos || Name[Dot] != '.') return std::string_view::npos;
  return Dot;
}

TText ExtensionOf(std::string_view Name) {
  const size_t Dot = ExtensionDot(Name);
  if (Dot == std::string_view::npos) return TText();
  return TText(std::string_view(Name.data() + Dot, Name.size() - Dot));
}

TText ReplaceExtension(std::string_view Name, std::string_view NewExtension) {
  const size_t Dot = ExtensionDot(Name);
  TText Replaced(Dot == std::string_view::npos ? Name : std::string_view(Name.data(), Dot));
  Replaced += NewExtension;
  return Replaced;
}

TText UpperAscii(std::string_view Text) {
  TText Upper(Text);
  for (uint16_t I = 0; I < Upper.Length; ++I)
    if (Upper.Chars[I] >= 'a' && Upper.Chars[I] <= 'z') Upper.Chars[I] = static_cast<char>(Upper.Chars[I] - 'a' + 'A');
  return Upper;
}

TText FolderOf(std::string_view Path) {
  const size_t Cut = Path.find_last_of("\\:");
  if (Cut == std::string_view::npos) return TText();
  return TText(std::string_view(Path.data(), Cut + 1));
}
