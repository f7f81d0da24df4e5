// The shell link reader of the tests. Every read is bounds-checked: a file cut short or with offsets
// pointing outside it is reported, never read past.
#include "shell_link_reader.h"
#include <cstring>
#include "base/utf8.h"

namespace {

// {00021401-0000-0000-C000-000000000046} as stored at bytes 0x04-0x13.
const uint8_t ShellLinkClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                    0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link info flag: the volume id and the local base path are present.
constexpr uint32_t VolumeIdAndLocalBasePath = 0x01;

struct TCursor {
  const std::vector<uint8_t>& Bytes;
  size_t Pos;
  std::string& Problem;
};

bool Fail(TCursor& At, const std::string& What) {
  At.Problem = What;
  return false;
}

bool HasBytes(const TCursor& At, size_t Offset, size_t Count) {
  return Offset <= At.Bytes.size() && Count <= At.Bytes.size() - Offset;
}

uint32_t Le(const std::vector<uint8_t>& Bytes, size_t Offset, int Width) {
  uint32_t Value = 0;
  for (int I = Width - 1; I >= 0; --I) Value = Value << 8 | Bytes[Offset + I];
  return Value;
}

// A zero-terminated ANSI string Offset bytes into the block [Start, Limit).
bool ReadAnsiZ(TCursor& At, size_t Start, uint32_t Offset, size_t Limit, std::string& Out, const char* What) {
  if (Offset >= Limit - Start) return Fail(At, std::string(What) + " lies outside the link info");
  const uint8_t* First = &At.Bytes[Start + Offset];
  const void* Zero = std::memchr(First, 0, Limit - Start - Offset);
  if (!Zero) return Fail(At, std::string(What) + " has no terminating zero");
  Out.assign(reinterpret_cast<const char*>(First), static_cast<const uint8_t*>(Zero) - First);
  return true;
}

// The link info block: the target as the local base path followed by the common path suffix.
bool ReadLinkInfo(TCursor& At, TShellLink& Link) {
  const size_t Start = At.Pos;
  if (!HasBytes(At, Start, 0x1C)) return Fail(At, "link info header cut short");
  const uint32_t Size = Le(At.Bytes, Start, 4);
  if (Size < 0x1C || !HasBytes(At, Start, Size)) return Fail(At, "link info size out of range");
  const size_t Limit = Start + Size;
  const uint32_t Flags = Le(At.Bytes, Start + 0x08, 4);
  const uint32_t BasePathOffset = Le(At.Bytes, Start + 0x10, 4);
  const uint32_t SuffixOffset = Le(At.Bytes, Start + 0x18, 4);
  std::string Base, Suffix;
  if ((Flags & VolumeIdAndLocalBasePath) && !ReadAnsiZ(At, Start, BasePathOffset, Limit, Base, "local base path"))
    return false;
  if (SuffixOffset != 0 && !ReadAnsiZ(At, Start, SuffixOffset, Limit, Suffix, "common path suffix")) return false;
  Link.Target = Base + Suffix;
  At.Pos = Limit;
  return true;
}

// One counted string of the string data, in UTF-16 or ANSI as the header's flag says, taken up to its
// first zero character: Wine's link object counts the terminating zero in.
bool ReadCountedString(TCursor& At, bool Unicode, std::string& Out) {
  if (!HasBytes(At, At.Pos, 2)) return Fail(At, "string data cut short");
  const size_t Count = Le(At.Bytes, At.Pos, 2);
  const size_t Width = Unicode ? 2 : 1;
  At.Pos += 2;
  if (!HasBytes(At, At.Pos, Count * Width)) return Fail(At, "string data cut short");
  Out.clear();
  for (size_t I = 0; I < Count; ++I) {
    const uint32_t Unit = Le(At.Bytes, At.Pos + I * Width, static_cast<int>(Width));
    if (Unit == 0) break;
    if (Unicode) {
      AppendUtf8(Out, Unit);
    } else {
      Out += static_cast<char>(Unit);
    }
  }
  At.Pos += Count * Width;
  return true;
}

}  // namespace

bool ReadShellLink(const std::vector<uint8_t>& Bytes, TShellLink& Link, std::string& Problem) {
  TCursor At{Bytes, 0, Problem};
  Link = TShellLink{};
  if (!HasBytes(At, 0, ShellLinkHeaderSize)) return Fail(At, "shorter than the link header");
  if (Le(Bytes, 0, 4) != ShellLinkHeaderSize) return Fail(At, "header size is not 0x4C");
  if (std::memcmp(&Bytes[4], ShellLinkClsid, sizeof ShellLinkClsid) != 0) return Fail(At, "not the shell link class");
  Link.LinkFlags = Le(Bytes, 0x14, 4);
  Link.ShowCommand = Le(Bytes, 0x3C, 4);
  Link.HotKey = static_cast<uint16_t>(Le(Bytes, 0x40, 2));
  At.Pos = ShellLinkHeaderSize;

  if (Link.LinkFlags & HasLinkTargetIdList) {
    if (!HasBytes(At, At.Pos, 2)) return Fail(At, "item id list cut short");
    const size_t Size = Le(Bytes, At.Pos, 2);
    if (!HasBytes(At, At.Pos + 2, Size)) return Fail(At, "item id list cut short");
    At.Pos += 2 + Size;
  }
  if ((Link.LinkFlags & HasLinkInfo) && !ReadLinkInfo(At, Link)) return false;

  const bool Unicode = (Link.LinkFlags & IsUnicode) != 0;
  const struct {
    uint32_t Flag;
    std::string* Field;
  } Strings[] = {{HasName, &Link.Description},
                 {HasRelativePath, &Link.RelativePath},
                 {HasWorkingDir, &Link.WorkingDir},
                 {HasArguments, &Link.Arguments},
                 {HasIconLocation, &Link.IconLocation}};
  for (const auto& String : Strings) {
    if ((Link.LinkFlags & String.Flag) && !ReadCountedString(At, Unicode, *String.Field)) return false;
  }
  return true;
}
