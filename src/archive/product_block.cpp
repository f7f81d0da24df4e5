// The product block's bytes and the forms of its values. The only code that knows their layout.
#include "archive/product_block.h"
#include "archive/installable_name.h"
#include "archive/trailer_check.h"
#include "screens/destination_form.h"

namespace {

// A field is its number, a zero byte and a 16-bit length with the low byte first, then the data.
// EncodeProduct and DecodeProduct must agree on this.
constexpr size_t FieldHeaderSize = 4;
constexpr uint16_t NameLimit = 255;
constexpr uint16_t FolderLimit = 254;      // the Main dialog takes at most 254 characters
constexpr uint16_t MessageLimit = 1023;
// The largest length the two length bytes of a field header can hold, so no limit in the table can
// be raised above it.
constexpr uint16_t LicenseLimit = 65535;
// A colour is a COLORREF: red, green and blue in the low three bytes and zero in the top one.
constexpr uint32_t ColorMask = 0x00FFFFFF;
constexpr unsigned char Tab = 9, LineFeed = 10, Return = 13, FirstPrintable = 0x20, Delete = 0x7F;

uint16_t Get16(const uint8_t* Bytes) { return static_cast<uint16_t>(Bytes[0] | Bytes[1] << 8); }
// Each byte is widened before the shift: as a plain int, a top byte of 0x80 or more shifted by 24
// would reach the sign bit.
uint32_t Get32(const uint8_t* Bytes) {
  return uint32_t(Bytes[0]) | uint32_t(Bytes[1]) << 8 | uint32_t(Bytes[2]) << 16 | uint32_t(Bytes[3]) << 24;
}
// Neither this nor the string form of Get16 checks bounds, so the caller must know that the bytes
// from At on exist.
int32_t Get32Signed(const std::string& Bytes, size_t At) {
  return static_cast<int32_t>(Get32(reinterpret_cast<const uint8_t*>(Bytes.data()) + At));
}
uint16_t Get16(const std::string& Bytes, size_t At) {
  return Get16(reinterpret_cast<const uint8_t*>(Bytes.data()) + At);
}

// Bytes from 0x80 up are no controls, so accented letters of the system's code page pass.
bool IsControl(unsigned char Byte) { return Byte < FirstPrintable || Byte == Delete; }

bool HasControl(const std::string& Text) {
  for (char C : Text)
    if (IsControl(static_cast<unsigned char>(C))) return true;
  return false;
}

// Tabs and CR LF pairs are the only control characters a message may hold.
bool MessageFormOk(const std::string& Text) {
  for (size_t I = 0; I < Text.size(); ++I) {
    unsigned char Byte = static_cast<unsigned char>(Text[I]);
    // A Return as the last byte, or before anything but a LineFeed, falls through and is refused.
    // So "A", Return, LineFeed, "B" passes, while a LineFeed alone fails.
    if (Byte == Return && I + 1 < Text.size() && Text[I + 1] == LineFeed) {
      ++I;
      continue;
    }
    if (Byte != Tab && IsControl(Byte)) return false;
  }
  return true;
}

std::string LengthProblem(const TProductField& Field, size_t Length) {
  if (Length > Field.MaxLength) return "is longer than " + std::to_string(Field.MaxLength) + " characters";
  return "";
}

// The result is a phrase without a subject, which the caller puts after the field's name; empty
// means no problem. The length is tested before the rules of the kind.
std::string TextProblem(const TProductField& Field, const std::string& Text) {
  std::string Problem = LengthProblem(Field, Text.size());
  if (!Problem.empty()) return Problem;
  switch (Field.Kind) {
    case FileNameKind:
      // OwnFileNameFault never returns the length fault or the two faults that quote the program's
      // own names, so the empty TOwnFileNames is never quoted.
      return NameFaultText(OwnFileNameFault(Text), Text, TOwnFileNames{});
    // A backslash in a registry path separates keys, so a name holding one would make nested keys
    // instead of one.
    case ProductNameKind:
      if (Text.empty()) return "is empty";
      if (Text.find('\\') != std::string::npos || HasControl(Text))
        return "has a \\ or a control character; it names a registry key";
      return "";
    case FolderKind:
      if (HasControl(Text)) return "has a control character";
      if (!DestinationFormOk(Text))
        return "is not a folder the destination dialog takes: a drive letter A to Z and a colon first, and "
               "room for a 19-character name in it within 259 characters";
      return "";
    case LineKind:
      if (HasControl(Text)) return "has a line break or another control character; it is one line";
      return "";
    case MessageKind:
      if (!MessageFormOk(Text)) return "has a control character other than a tab or a line break";
      return "";
    default: return "";
  }
}

// Name serves as the field number's suffix, the text shown in errors and the TSetupConfig member,
// so renaming the member means renaming the constant too.
#define TEXT_FIELD(Name, Kind, Limit) \
  { Field##Name, #Name, Kind, Limit, nullptr, &TSetupConfig::Name }
#define COLOR_FIELD(Name) \
  { Field##Name, #Name, ColorKind, 4, &TSetupConfig::Name, nullptr }
// Both member pointers are null, so ApplyProductSettings passes these fields over and they stay in
// TProductSettings.
#define EXTRA_FIELD(Name, Kind, Limit) \
  { Field##Name, #Name, Kind, Limit, nullptr, nullptr }

}  // namespace

// DecodeProduct finds a field at its number minus 1, so the rows must stand in number order
// without gaps: ShortcutName, the fourth row, is number 4. EncodeProduct walks the same order,
// which yields the ascending numbers the decoder insists on.
const TProductField ProductFields[ProductFieldCount] = {
    COLOR_FIELD(GradientFrom),
    COLOR_FIELD(GradientTo),
    COLOR_FIELD(TitleColor),
    TEXT_FIELD(ShortcutName, FileNameKind, NameLimit),
    TEXT_FIELD(MainExeName, FileNameKind, NameLimit),
    TEXT_FIELD(ProductName, ProductNameKind, NameLimit),
    TEXT_FIELD(VolumeName, FileNameKind, NameLimit),
    TEXT_FIELD(StagingName, FileNameKind, NameLimit),
    TEXT_FIELD(DefaultDestDir, FolderKind, FolderLimit),
    TEXT_FIELD(CopyrightLine, LineKind, NameLimit),
    TEXT_FIELD(BannerTitle, LineKind, NameLimit),
    TEXT_FIELD(ConfirmExitText, MessageKind, MessageLimit),
    TEXT_FIELD(AbortedText, MessageKind, MessageLimit),
    TEXT_FIELD(WrongDiskText, MessageKind, MessageLimit),
    TEXT_FIELD(SuccessText, MessageKind, MessageLimit),
    EXTRA_FIELD(License, MessageKind, LicenseLimit),
    EXTRA_FIELD(Logo, LogoKind, LicenseLimit),
    EXTRA_FIELD(MainText, MessageKind, MessageLimit),
    EXTRA_FIELD(LicenseNote, MessageKind, MessageLimit),
    EXTRA_FIELD(IProgressText, MessageKind, MessageLimit),
    EXTRA_FIELD(ProgressText, MessageKind, MessageLimit),
    EXTRA_FIELD(GroupText, MessageKind, MessageLimit),
};

// The size test comes first, since every later read lies within these 40 bytes. LogoBitsOffset and
// LogoRowBytes rely on a header that passed here.
std::string LogoHeaderProblem(const std::string& Dib) {
  if (Dib.size() < LogoHeaderSize || Get32Signed(Dib, 0) != int32_t(LogoHeaderSize))
    return "is not a Windows 3.x bitmap (its header is not the 40-byte BITMAPINFOHEADER)";
  const int32_t Width = Get32Signed(Dib, 4);
  const int32_t Height = Get32Signed(Dib, 8);
  const int Bits = LogoBitsPerPixel(Dib);
  const uint32_t Used = static_cast<uint32_t>(Get32Signed(Dib, 32));
  // A height of -66 gets through, so that a top-down bitmap is told about its row order below and
  // not about its size. The negation is done in 64 bits because the lowest 32-bit height has no
  // positive counterpart.
  if (Width != LogoWidth || (Height != LogoHeight && Height != -LogoHeight))
    return "is " + std::to_string(Width) + " x " + std::to_string(Height < 0 ? -int64_t(Height) : Height) +
           " pixels; the background shows a logo of 204 x 66";
  if (Height < 0) return "has its rows top-down; a logo's rows are stored bottom-up";
  if (Get16(Dib, 12) != 1) return "has more than one plane";
  if (Bits != 4 && Bits != 8 && Bits != 24)
    return "has " + std::to_string(Bits) + " bits per pixel; a logo has 4, 8 or 24";
  if (Get32Signed(Dib, 16) != 0) return "is compressed; a logo is stored uncompressed";
  if (Bits == 24 && Used != 0) return "has a colour table; a logo of 24 bits per pixel has none";
  // The table may list fewer colours than the depth allows, not more: at most 16 for 4 bits and
  // 256 for 8.
  if (Bits != 24 && Used > 1u << Bits)
    return "lists " + std::to_string(Used) + " colours, more than " + std::to_string(Bits) + " bits can address";
  return "";
}

// A colour count of 0 stands for the full table of the depth. With 4 bits and a count of 0 the
// pixels start at 40 + 4 * 16 = 104; with 24 bits they follow the header at 40.
size_t LogoBitsOffset(const std::string& Dib) {
  const int Bits = LogoBitsPerPixel(Dib);
  const uint32_t Used = static_cast<uint32_t>(Get32Signed(Dib, 32));
  const size_t Colors = Bits == 24 ? 0 : Used == 0 ? size_t(1) << Bits : Used;
  return LogoHeaderSize + 4 * Colors;
}

// Rows are padded to whole 32-bit units. At 4 bits, 204 pixels are 816 bits, rounded up to 26
// units or 104 bytes; at 24 bits they fill 153 units exactly, 612 bytes.
size_t LogoRowBytes(const std::string& Dib) { return (size_t(LogoWidth) * LogoBitsPerPixel(Dib) + 31) / 32 * 4; }

std::string LogoProblem(const std::string& Dib) {
  std::string Problem = LogoHeaderProblem(Dib);
  if (!Problem.empty()) return Problem;
  // The size must match exactly, so trailing bytes are refused as well as missing ones. The
  // largest logo, at 24 bits, takes 40 + 612 * 66 = 40432 bytes, which fits a field's 16-bit
  // length without a separate limit test.
  const size_t Expected = LogoBitsOffset(Dib) + LogoRowBytes(Dib) * LogoHeight;
  if (Dib.size() != Expected)
    return "holds " + std::to_string(Dib.size()) + " bytes of bitmap where its header asks for " +
           std::to_string(Expected);
  return "";
}

int LogoBitsPerPixel(const std::string& Dib) { return Get16(Dib, 14); }

std::string ProductValueProblem(const TProductField& Field, const TProductValue& Value) {
  switch (Field.Kind) {
    case ColorKind: return (Value.Color & ~ColorMask) != 0 ? "is not a colour (its top byte is not zero)" : "";
    case LogoKind: return LogoProblem(Value.Bytes);
    default: return TextProblem(Field, Value.Bytes);
  }
}

// Values are written unchecked, so they must have passed ProductValueProblem first. The
// ShortcutName "Demo" becomes the bytes 4, 0, 4, 0 and its four letters.
std::vector<uint8_t> EncodeProduct(const TProductSettings& Settings) {
  std::vector<uint8_t> Bytes;
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Value = Settings.Values[Field.Number];
    if (!Value.Present) continue;
    std::string Data = Value.Bytes;
    if (Field.Kind == ColorKind)
      Data = {char(Value.Color), char(Value.Color >> 8), char(Value.Color >> 16), char(Value.Color >> 24)};
    Bytes.push_back(static_cast<uint8_t>(Field.Number));
    Bytes.push_back(0);
    // Low byte first: a text of 1023 characters is stored as 255, 3.
    Bytes.push_back(static_cast<uint8_t>(Data.size()));
    Bytes.push_back(static_cast<uint8_t>(Data.size() >> 8));
    Bytes.insert(Bytes.end(), Data.begin(), Data.end());
  }
  return Bytes;
}

// Stops at the first fault and returns its text. Settings then still holds the fields read before
// it, so it is to be used only when the result is empty. An empty payload is valid and sets no
// field.
std::string DecodeProduct(const std::vector<uint8_t>& Payload, TProductSettings& Settings) {
  Settings = TProductSettings{};
  auto Damaged = [](const std::string& What) { return DamagedSetupText("its product configuration " + What); };
  size_t At = 0;
  int Last = 0;
  while (At < Payload.size()) {
    if (Payload.size() - At < FieldHeaderSize) return Damaged("ends inside a field's header");
    const int Number = Payload[At];
    const size_t Length = Get16(&Payload[At + 2]);
    // Must precede the table lookup, which would otherwise read outside ProductFields.
    if (Number == 0 || Number >= ProductFieldLimit)
      return Damaged("has field " + std::to_string(Number) + ", which this setup program does not know");
    const TProductField& Field = ProductFields[Number - 1];
    // Demanding strictly rising numbers catches a repeated field and a misplaced one with a single
    // comparison.
    if (Number <= Last) return Damaged("has " + std::string(Field.Name) + " out of order or twice");
    if (Payload[At + 1] != 0) return Damaged("has a field header whose second byte is not zero");
    At += FieldHeaderSize;
    // Compared with what is left, not by adding to At; At never passes the end, so the subtraction
    // cannot wrap.
    if (Length > Payload.size() - At) return Damaged("ends inside " + std::string(Field.Name));
    TProductValue& Value = Settings.Values[Number];
    if (Field.Kind == ColorKind) {
      if (Length != 4) return Damaged("has a " + std::string(Field.Name) + " of " + std::to_string(Length) +
                                      " bytes; a colour has 4");
      Value.Color = Get32(&Payload[At]);
    } else {
      Value.Bytes.assign(reinterpret_cast<const char*>(&Payload[At]), Length);
    }
    std::string Problem = ProductValueProblem(Field, Value);
    if (!Problem.empty())
      return DamagedSetupText("its product configuration's " + std::string(Field.Name) + " " + Problem);
    // Set only once the value has passed, so a refused value is never marked present.
    Value.Present = true;
    Last = Number;
    At += Length;
  }
  return "";
}

// A field that is not present leaves what Config already holds, while a present but empty text
// replaces it. Nothing is checked again here.
void ApplyProductSettings(const TProductSettings& Settings, TSetupConfig& Config) {
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Value = Settings.Values[Field.Number];
    if (!Value.Present) continue;
    if (Field.Color) Config.*Field.Color = Value.Color;
    if (Field.Text) Config.*Field.Text = Value.Bytes;
  }
}
