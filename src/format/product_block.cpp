// The product block's bytes and the forms of its values. The only code that knows their layout.
#include "format/product_block.h"
#include <cstring>
#include "base/number_text.h"
#include "format/byte_order.h"
#include "format/damaged_setup.h"
#include "format/destination_form.h"
#include "format/distribution_names.h"
#include "format/filled_texts.h"
#include "format/installable_name.h"
#include "resources/dialog_texts.h"

namespace {

constexpr size_t FieldHeaderSize = 4;
constexpr uint32_t ColorMask = 0x00FFFFFF;
constexpr unsigned char Tab = 9, LineFeed = 10, Return = 13;

int32_t Get32Signed(std::string_view Bytes, size_t At) {
  return static_cast<int32_t>(Get32(reinterpret_cast<const uint8_t*>(Bytes.data()) + At));
}
uint16_t Get16(std::string_view Bytes, size_t At) { return ::Get16(reinterpret_cast<const uint8_t*>(Bytes.data()) + At); }

TText LengthProblem(const TProductField& Field, size_t Length) {
  if (Length <= Field.MaxLength) return TText();
  if (Field.Kind == LicenseKind)
    return Joined({"is longer than ", DecimalText(Field.MaxLength),
                   " characters, each line break counted as two (CR LF), as the licence viewer holds it"});
  return Joined({"is longer than ", DecimalText(Field.MaxLength), " characters"});
}

// Inserts counts the %1 to %N Text must hold, each once as the program fills it in once; a % before another
// digit 1 to 9 would stay as it is.
TText InsertsProblem(std::string_view Text, int Inserts) {
  bool Seen[10] = {};
  for (size_t I = 0; I + 1 < Text.size(); ++I) {
    if (Text[I] != '%' || Text[I + 1] < '1' || Text[I + 1] > '9') continue;
    const int Number = Text[I + 1] - '0';
    if (Number > Inserts) return Joined({"has %", DecimalText(Number), "; it takes %1 to %", DecimalText(Inserts)});
    if (Seen[Number]) return Joined({"has %", DecimalText(Number), " more than once; the program fills it in once"});
    Seen[Number] = true;
  }
  for (int Number = 1; Number <= Inserts; ++Number)
    if (!Seen[Number]) return Joined({"lacks %", DecimalText(Number), ", where the program fills in its value"});
  return TText();
}

TText TextProblem(const TProductField& Field, std::string_view Text) {
  TText Problem = LengthProblem(Field, Text.size());
  if (!Problem.empty()) return Problem;
  if (Field.Inserts > 0) {
    Problem = InsertsProblem(Text, Field.Inserts);
    if (!Problem.empty()) return Problem;
  }
  switch (Field.Kind) {
    case FileNameKind:
      // The shortcut takes a typed name's rule: any letter of the code page.
      if (Field.Number == FieldShortcutName) return NameFaultText(WindowsNameFault(Text), Text, TOwnFileNames{});
      return NameFaultText(OwnFileNameFault(Text), Text, TOwnFileNames{});
    case ProductNameKind:
      if (Text.empty()) return "is empty";
      if (Text.find('\\') != std::string_view::npos || HasControlCharacter(Text))
        return "has a \\ or a control character; it names a registry key";
      return TText();
    case FolderKind: {
      if (HasControlCharacter(Text)) return "has a control character";
      TNameFault Fault;
      const std::string_view Folder = UnholdableFolderName(Text, Fault);
      if (!Folder.empty())
        return Joined({"has a folder \"", Folder, "\" that Windows cannot hold: it ",
                       NameFaultText(Fault, Folder, TOwnFileNames{})});
      if (!DestinationFormOk(Text, MaxInstallableName))
        return "is not a folder the destination dialog takes: a drive letter A to Z, a colon and a backslash "
               "first, and room for a 19-character name in it within 259 characters";
      return TText();
    }
    case LineKind:
      if (HasControlCharacter(Text)) return "has a line break or another control character; it is one line";
      return TText();
    case MessageKind:
    case LicenseKind:
      if (MessageFormFault(Text) != std::string_view::npos)
        return "has a control character other than a tab or a line break";
      return TText();
    default: return TText();
  }
}

// Where the configuration record takes a field: its colour, its constant text or its changing text.
#define RECORD_Color(Key) &TSetupConfig::Key, nullptr, nullptr
#define RECORD_Text(Key) nullptr, &TSetupConfig::Key, nullptr
#define RECORD_Changing(Key) nullptr, nullptr, &TSetupConfig::Key
#define RECORD_None(Key) nullptr, nullptr, nullptr

constexpr int ListedNumbers[] = {
#define PRODUCT_FIELD(Number, ...) Number,
#include "format/product_fields.h"
#undef PRODUCT_FIELD
};

constexpr bool ListedInNumberOrder() {
  for (size_t I = 0; I < sizeof ListedNumbers / sizeof ListedNumbers[0]; ++I)
    if (ListedNumbers[I] != int(I) + 1) return false;
  return true;
}
static_assert(ListedInNumberOrder(), "product_fields.h lists the fields 1, 2, 3 and on, each once");

}  // namespace

const TProductField ProductFields[ProductFieldCount] = {
#define PRODUCT_FIELD(Number, Key, Kind, Limit, Record, Default, Inserts, ...) \
  {Field##Key, #Key, Kind, Limit, RECORD_##Record(Key), Default, Inserts},
#include "format/product_fields.h"
#undef PRODUCT_FIELD
};

bool UninstallerReads(int Field) {
  return Field == FieldProductName || Field == FieldMainExeName || Field == FieldCodePage || Field == FieldLanguage ||
         (Field >= FieldUninstallCaption && Field <= FieldLaterRemovalText);
}

uint32_t ProductCodePage(const TDecodedProduct& Product) {
  const TDecodedValue& CodePage = Product.Values[FieldCodePage];
  return CodePage.Present ? CodePage.Color : DefaultCodePage;
}

const char* DefaultProductText(TProductFieldNumber Field) { return ProductFields[Field - 1].Default; }

size_t MessageFormFault(std::string_view Text) {
  for (size_t I = 0; I < Text.size(); ++I) {
    unsigned char Byte = static_cast<unsigned char>(Text[I]);
    if (Byte == Return && I + 1 < Text.size() && Text[I + 1] == LineFeed) {
      ++I;
      continue;
    }
    if (Byte != Tab && IsControlByte(Byte)) return I;
  }
  return std::string_view::npos;
}

TText LogoHeaderProblem(std::string_view Dib) {
  if (Dib.size() < LogoHeaderSize || Get32Signed(Dib, LogoSizeField) != int32_t(LogoHeaderSize))
    return "is not a Windows 3.x bitmap (its header is not the 40-byte BITMAPINFOHEADER)";
  const int32_t Width = Get32Signed(Dib, LogoWidthField);
  const int32_t Height = Get32Signed(Dib, LogoHeightField);
  const int Bits = LogoBitsPerPixel(Dib);
  const uint32_t Used = static_cast<uint32_t>(Get32Signed(Dib, LogoColorsUsedField));
  if (Width != LogoWidth || (Height != LogoHeight && Height != -LogoHeight))
    return Joined({"is ", DecimalText(Width), " x ", DecimalText(Height < 0 ? -int64_t(Height) : Height),
                   " pixels; the background shows a logo of 204 x 66"});
  if (Height < 0) return "has its rows top-down; a logo's rows are stored bottom-up";
  if (Get16(Dib, LogoPlanesField) != 1) return "has more than one plane";
  if (Bits != 4 && Bits != 8 && Bits != 24)
    return Joined({"has ", DecimalText(Bits), " bits per pixel; a logo has 4, 8 or 24"});
  if (Get32Signed(Dib, LogoCompressionField) != 0) return "is compressed; a logo is stored uncompressed";
  if (Bits == 24 && Used != 0) return "has a colour table; a logo of 24 bits per pixel has none";
  if (Bits != 24 && Used > 1u << Bits)
    return Joined({"lists ", DecimalText(Used), " colours, more than ", DecimalText(Bits), " bits can address"});
  return TText();
}

size_t LogoBitsOffset(std::string_view Dib) {
  const int Bits = LogoBitsPerPixel(Dib);
  const uint32_t Used = static_cast<uint32_t>(Get32Signed(Dib, LogoColorsUsedField));
  const size_t Colors = Bits == 24 ? 0 : Used == 0 ? size_t(1) << Bits : Used;
  return LogoHeaderSize + 4 * Colors;
}

size_t LogoRowBytes(std::string_view Dib) { return (size_t(LogoWidth) * LogoBitsPerPixel(Dib) + 31) / 32 * 4; }

TText LogoProblem(std::string_view Dib) {
  TText Problem = LogoHeaderProblem(Dib);
  if (!Problem.empty()) return Problem;
  const size_t Expected = LogoBitsOffset(Dib) + LogoRowBytes(Dib) * LogoHeight;
  if (Dib.size() != Expected)
    return Joined({"holds ", DecimalText(Dib.size()), " bytes of bitmap where its header asks for ",
                   DecimalText(Expected)});
  return TText();
}

int LogoBitsPerPixel(std::string_view Dib) { return Get16(Dib, LogoBitCountField); }

TText ProductValueProblem(const TProductField& Field, uint32_t Color, std::string_view Bytes) {
  switch (Field.Kind) {
    case ColorKind: return (Color & ~ColorMask) != 0 ? "is not a colour (its top byte is not zero)" : TText();
    case CodePageKind:
      if (Color < FirstCodePage || Color > LastCodePage)
        return Joined({"is ", DecimalText(Color), "; it is a Windows code page 1250 to 1258"});
      return TText();
    case LanguageKind:
      if (Color == 0 || Color > LastLanguageNumber)
        return Joined({"is ", DecimalText(Color), "; it is a Windows primary language number 1 to 1023"});
      return TText();
    case LogoKind: return LogoProblem(Bytes);
    default: return TextProblem(Field, Bytes);
  }
}

TText DecodeProduct(const uint8_t* Payload, size_t Size, TDecodedProduct& Product) {
  Product = TDecodedProduct{};
  auto Damaged = [](std::string_view What) { return DamagedSetupText(Joined({"its product configuration ", What})); };
  size_t At = 0;
  int Last = 0;
  while (At < Size) {
    if (Size - At < FieldHeaderSize) return Damaged("ends inside a field's header");
    const int Number = Payload[At];
    const size_t Length = Get16(Payload + At + 2);
    if (Number == 0 || Number >= ProductFieldLimit)
      return Damaged(Joined({"has field ", DecimalText(Number), ", which this setup program does not know"}));
    const TProductField& Field = ProductFields[Number - 1];
    if (Number <= Last) return Damaged(Joined({"has ", Field.Name, " out of order or twice"}));
    if (Payload[At + 1] != 0) return Damaged("has a field header whose second byte is not zero");
    At += FieldHeaderSize;
    if (Length > Size - At) return Damaged(Joined({"ends inside ", Field.Name}));
    TDecodedValue& Value = Product.Values[Number];
    if (Field.Kind == ColorKind) {
      if (Length != 4)
        return Damaged(Joined({"has a ", Field.Name, " of ", DecimalText(Length), " bytes; a colour has 4"}));
      Value.Color = Get32(Payload + At);
    } else if (Field.Kind == CodePageKind || Field.Kind == LanguageKind) {
      if (Length != 2)
        return Damaged(Joined({"has a ", Field.Name, " of ", DecimalText(Length), " bytes; ",
                               Field.Kind == CodePageKind ? "a code page" : "a language", " has 2"}));
      Value.Color = Get16(Payload + At);
    } else {
      Value.Bytes = std::string_view(reinterpret_cast<const char*>(Payload + At), Length);
    }
    const TText Problem = ProductValueProblem(Field, Value.Color, Value.Bytes);
    if (!Problem.empty()) return DamagedSetupText(Joined({"its product configuration's ", Field.Name, " ", Problem}));
    Value.Present = true;
    Last = Number;
    At += Length;
  }
  int Field = 0;
  const TText Problem = FilledTextsProblem(Product, BlockLongestNames(), Field);
  if (!Problem.empty())
    return DamagedSetupText(Joined({"its product configuration's ", ProductFields[Field - 1].Name, " ", Problem}));
  return TText();
}

size_t ProductTextsSize(const TDecodedProduct& Product) {
  size_t Size = 0;
  for (const TDecodedValue& Value : Product.Values) Size += Value.Bytes.size() + 1;
  return Size;
}

void CopyProductTexts(TDecodedProduct& Product, char* Texts) {
  for (TDecodedValue& Value : Product.Values) {
    if (!Value.Bytes.empty()) std::memcpy(Texts, Value.Bytes.data(), Value.Bytes.size());
    Texts[Value.Bytes.size()] = '\0';
    Value.Bytes = std::string_view(Texts, Value.Bytes.size());
    Texts += Value.Bytes.size() + 1;
  }
}

TText ProductNamesClash(const TProductNames& Names, int& Field) {
  // The files that may share one folder, with what each is and the key that names it; the first pair of
  // them that is one file clashes, blamed on the later one's key.
  const TText Volumes[MaxVolumes] = {VolumeFileName(Names.VolumeName, 1), VolumeFileName(Names.VolumeName, 2),
                                     VolumeFileName(Names.VolumeName, 3)};
  const TText ImageWork = ImageWorkName(Names.MainExeName);
  const struct {
    std::string_view Name;
    const char* What;
    int Field;
    const char* Key;
    std::string_view Value;
  } Files[] = {{SetupProgramName, "the setup program", 0, "", ""},
               {Volumes[0], "volume 1", FieldVolumeName, "VolumeName", Names.VolumeName},
               {Volumes[1], "volume 2", FieldVolumeName, "VolumeName", Names.VolumeName},
               {Volumes[2], "volume 3", FieldVolumeName, "VolumeName", Names.VolumeName},
               {Names.MainExeName, "the main program", FieldMainExeName, "MainExeName", Names.MainExeName},
               {ImageWork, "the image while it is unpacked", FieldMainExeName, "MainExeName", Names.MainExeName},
               {Names.StagingName, "the staging file", FieldStagingName, "StagingName", Names.StagingName}};
  const size_t Count = sizeof Files / sizeof Files[0];
  for (size_t Later = 1; Later < Count; ++Later) {
    for (size_t Earlier = 0; Earlier < Later; ++Earlier) {
      if (!SameFileName(Files[Earlier].Name, Files[Later].Name)) continue;
      Field = Files[Later].Field;
      return Joined({Files[Later].Key, " \"", Files[Later].Value, "\" gives ", Files[Earlier].What, " and ",
                     Files[Later].What, " one name (", Files[Later].Name, ")"});
    }
  }
  const size_t Longest = LongestDestinationName(Names.MainExeName, Names.StagingName);
  if (!DestinationFormOk(Names.DefaultDestDir, Longest)) {
    Field = FieldDefaultDestDir;
    return Joined({"DefaultDestDir '", Names.DefaultDestDir, "' leaves no room for a name of ", DecimalText(Longest),
                   " characters (the longest of the main program's, the staging file's and an entry's) within 259 "
                   "characters"});
  }
  Field = 0;
  return TText();
}

TOwnFileNames ConfiguredOwnNames(const TSetupConfig& Config) {
  return {Config.MainExeName, Config.StagingName, Config.VolumeName};
}

TText AppliedNamesProblem(const TSetupConfig& Config) {
  if (SameFileName(Config.MainExeName, Config.StagingName))
    return DamagedSetupText(Joined({"its product configuration names the staging file and the main program alike (",
                                    Config.StagingName, ")"}));
  int Field = 0;
  const TText Clash =
      ProductNamesClash({Config.MainExeName, Config.StagingName, Config.VolumeName, Config.DefaultDestDir}, Field);
  if (Clash.empty()) return TText();
  return DamagedSetupText(Joined({"its product configuration's ", Clash}));
}

void ApplyDecodedProduct(const TDecodedProduct& Product, TSetupConfig& Config) {
  for (const TProductField& Field : ProductFields) {
    const TDecodedValue& Value = Product.Values[Field.Number];
    if (!Value.Present) continue;
    if (Field.Color) Config.*Field.Color = Value.Color;
    if (Field.Text) Config.*Field.Text = Value.Bytes.data();
    if (Field.Changing) Config.*Field.Changing = Value.Bytes;
  }
}
