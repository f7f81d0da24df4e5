// Reading the product file: every key checked against the form the setup program holds its value to,
// texts taken from UTF-8 into the setup program's code page, the licence and the logo read beside it.
#include "mkdist_product.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <toml++/toml.h>
#include "format/byte_order.h"
#include "format/filled_texts.h"
#include "format/product_languages.h"
#include "format_tools/language_codes.h"
#include "mkdist_code_page.h"
#include "mkdist_files.h"
#include "mkdist_text_fit.h"
#include "base/paths.h"
#include "screens/license_text.h"

namespace fs = std::filesystem;

// Carries the product's settings between the TOML file a vendor writes, the TProductSettings the
// commands work with, and text for output. ReadProductFile parses the file and hands each key to
// ReadKey, which converts the value by its field's kind and marks it Present. The functions
// further down use that mark to choose between the product's value and SetupConfig's. Field
// numbers start at 1 and index Values, Notes and Lines directly, whereas ProductFields starts at
// 0, hence the Field - 1.
extern const unsigned char DefaultLogoFile[];
extern const size_t DefaultLogoFileSize;

namespace {

constexpr size_t BmpFileHeaderSize = 14;
constexpr size_t BmpPixelOffsetField = 10;
// A picture in any format made into a logo mkdist takes: 24 bits a pixel are never compressed.
const char* const LogoRecipe = "ImageMagick makes one: convert IN -resize '204x66!' -type truecolor BMP3:logo.bmp";

std::string KindOfNode(const toml::node& Node) {
  switch (Node.type()) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a number";
    case toml::node_type::boolean: return "a boolean";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date and time";
    default: return "a string";
  }
}

// The edit distance of two keys, letter case aside: how many letters to add, drop or change.
size_t KeyDistance(const std::string& A, const std::string& B) {
  std::vector<size_t> Row(B.size() + 1);
  for (size_t J = 0; J <= B.size(); ++J) Row[J] = J;
  for (size_t I = 1; I <= A.size(); ++I) {
    size_t Diagonal = Row[0];
    Row[0] = I;
    for (size_t J = 1; J <= B.size(); ++J) {
      const size_t Above = Row[J];
      const bool Same = std::tolower(static_cast<unsigned char>(A[I - 1])) ==
                        std::tolower(static_cast<unsigned char>(B[J - 1]));
      Row[J] = std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + (Same ? 0 : 1)});
      Diagonal = Above;
    }
  }
  return Row[B.size()];
}

// The known key Key was probably meant to be: the nearest, when a slip of a few letters away.
const char* NearestKey(const std::string& Key) {
  const char* Nearest = nullptr;
  size_t Best = std::max<size_t>(2, Key.size() / 4) + 1;
  for (const TProductField& Field : ProductFields) {
    const size_t Distance = KeyDistance(Key, Field.Name);
    if (Distance < Best) {
      Best = Distance;
      Nearest = Field.Name;
    }
  }
  return Nearest;
}

// toml++'s description of a syntax error ("Error while parsing string: encountered end-of-file") in the
// words of a product file's author.
std::string SyntaxProblem(std::string_view Description) {
  auto Has = [&](std::string_view Part) { return Description.find(Part) != std::string_view::npos; };
  const size_t Quote = Description.find("existing");
  if (Has("cannot redefine") && Quote != std::string_view::npos) {
    const size_t Open = Description.find('\'', Quote);
    const size_t Close = Open == std::string_view::npos ? Open : Description.find('\'', Open + 1);
    if (Close != std::string_view::npos)
      return std::string(Description.substr(Open + 1, Close - Open - 1)) + " is given twice";
  }
  if (Has("parsing string") || Has("parsing literal string"))
    return Has("end-of-file") ? "a text in quotes is not closed before the end of the file"
                              : "a text in quotes is not closed on its line (a line break inside is written \\n)";
  if (Has("expected '='")) return "a key must be followed by = and its value";
  if (Has("could not determine value type")) return "a value must be in quotes: a text, a file name or a colour";
  if (Has("table header") || Has("parsing table")) return "a product file has no [tables]: every key stands alone";
  const size_t Colon = Description.find(": ");
  return "this line is not TOML (" +
         std::string(Colon == std::string_view::npos ? Description : Description.substr(Colon + 2)) + ")";
}

std::string Located(const std::string& File, int Line, const std::string& Problem) {
  return File + ":" + std::to_string(Line) + ": " + Problem;
}

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// Accepts exactly # and six hex digits in either case, and leaves Color alone otherwise. "#FF8000"
// is gathered as 0xFF8000; red then moves to the low byte, green stays and blue goes to the top,
// which gives 0x0080FF.
bool ParseColor(const std::string& Text, uint32_t& Color) {
  if (Text.size() != 7 || Text[0] != '#') return false;
  uint32_t Rgb = 0;
  for (size_t I = 1; I < 7; ++I) {
    int Digit = HexDigit(Text[I]);
    if (Digit < 0) return false;
    Rgb = Rgb << 4 | static_cast<uint32_t>(Digit);
  }
  Color = (Rgb >> 16) | (Rgb & 0x00FF00) | (Rgb & 0xFF) << 16;   // RRGGBB to red in the low byte
  return true;
}

// The licence file in the setup program's code page, or a problem naming that file and its line.
std::string ReadLicense(const fs::path& Path, const std::string& Name, uint32_t CodePage, std::string& Text) {
  std::vector<uint8_t> Bytes = ReadWholeFile(Path);
  std::string Utf8(Bytes.begin(), Bytes.end());
  if (Utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) Utf8.erase(0, 3);
  size_t Bad = 0;
  std::string Problem = ToSetupText(Utf8, CodePage, Text, Bad);
  if (!Problem.empty()) return Located(Name, LineOf(Utf8, Bad), Problem);
  const size_t Fault = MessageFormFault(Text);
  if (Fault != std::string_view::npos)
    return Located(Name, LineOf(Text, Fault), "has a control character other than a tab or a line break");
  return "";
}

// The BMP file as the packed bitmap the block carries, its rows turned bottom-up when the file stores them
// top-down. Bytes after the rows (some writers pad the file) are left out.
std::string ReadLogo(const fs::path& Path, std::string& Dib) {
  std::vector<uint8_t> Bytes = ReadWholeFile(Path);
  if (Bytes.size() < BmpFileHeaderSize + LogoHeaderSize || Bytes[0] != 'B' || Bytes[1] != 'M')
    return "is not a BMP file";
  const uint8_t* Info = Bytes.data() + BmpFileHeaderSize;
  if (Get32(Info) != LogoHeaderSize)
    return "has a " + std::to_string(Get32(Info)) + "-byte header; a logo is a Windows 3.x BMP with the 40-byte one (" +
           LogoRecipe + ")";
  std::string Header(reinterpret_cast<const char*>(Info), LogoHeaderSize);
  const bool TopDown = static_cast<int32_t>(Get32(Info + LogoHeightField)) < 0;
  if (TopDown) {
    const uint32_t Height = 0u - Get32(Info + LogoHeightField);
    for (int I = 0; I < 4; ++I) Header[8 + I] = static_cast<char>(Height >> (8 * I));
  }
  std::string Problem = LogoHeaderProblem(Header).c_str();
  if (!Problem.empty()) return Problem + " (" + LogoRecipe + ")";
  const size_t Table = LogoBitsOffset(Header) - LogoHeaderSize;
  const size_t RowBytes = LogoRowBytes(Header);
  const size_t Pixels = RowBytes * LogoHeight;
  const size_t PixelOffset = Get32(Bytes.data() + BmpPixelOffsetField);
  if (PixelOffset < BmpFileHeaderSize + LogoHeaderSize + Table || PixelOffset > Bytes.size() ||
      Bytes.size() - PixelOffset < Pixels)
    return "is cut short: its header asks for " + std::to_string(Pixels) + " bytes of pixels";
  const char* First = reinterpret_cast<const char*>(Bytes.data());
  std::string Rows(First + PixelOffset, Pixels);
  if (TopDown) {
    std::string Flipped;
    for (int Row = LogoHeight - 1; Row >= 0; --Row) Flipped.append(Rows, Row * RowBytes, RowBytes);
    Rows = Flipped;
  }
  Dib = Header + std::string(First + BmpFileHeaderSize + LogoHeaderSize, Table) + Rows;
  return "";
}

// A default folder more than one level below its drive installs only where the levels above its last
// are there already: the destination dialog creates one missing level and beeps at a deeper one. Warned
// about, not refused, as another Windows may well have them; one in the Programs folder Windows makes on
// its own drive (the compiled-in "C:\Program Files\Glimmerix") is not warned about.
std::string DeepFolderProblem(const TProductValue& Folder) {
  if (!Folder.Present) return "";
  const std::string Programs = "C:\\PROGRAM FILES\\";
  const std::string Upper = UpperAscii(Folder.Bytes).c_str();
  if (Upper.compare(0, Programs.size(), Programs) == 0 && Upper.find('\\', Programs.size()) >= Upper.size() - 1)
    return "";
  std::string_view Below = std::string_view(Folder.Bytes).substr(3);   // after "C:\"
  while (!Below.empty() && Below.back() == '\\') Below.remove_suffix(1);
  const size_t Last = Below.rfind('\\');
  if (Last == std::string_view::npos) return "";
  const std::string Parent = Folder.Bytes.substr(0, 3) + std::string(Below.substr(0, Last));
  return "DefaultDestDir '" + Printable(Folder.Bytes) + "' is more than one level deep: SETUP.EXE creates one "
         "missing folder, so it installs there only where " + Printable(Parent) +
         " is there already, and otherwise beeps until the user types another folder";
}

struct TReading {
  std::string Source;       // the product file's text
  std::string File;         // the product file as named on the command line
  fs::path Folder;          // where the licence and the logo are looked for
  TProductSettings Settings{};
  int Lines[ProductFieldLimit] = {};   // the line of each key the file has
  uint32_t CodePage = DefaultCodePage; // read before every text
};

// The line a string's first character is on: a multi-line string drops the line break after its opening
// quotes.
int FirstValueLine(const std::string& Source, const toml::source_position& Begin) {
  size_t At = 0;
  for (uint32_t Line = 1; Line < Begin.line && At != std::string::npos; ++Line) {
    At = Source.find('\n', At);
    if (At != std::string::npos) ++At;
  }
  if (At == std::string::npos || At + Begin.column > Source.size()) return static_cast<int>(Begin.line);
  // The value may end the file without a line break: every look stays inside it.
  const std::string_view Value = std::string_view(Source).substr(At + Begin.column - 1);
  const bool Opens = Value.substr(0, 3) == "\"\"\"" || Value.substr(0, 3) == "\'\'\'";
  const bool Breaks = Opens && (Value.substr(3, 1) == "\n" || Value.substr(3, 2) == "\r\n");
  return static_cast<int>(Begin.line) + (Breaks ? 1 : 0);
}

// Reads one key; returns "FILE:LINE: problem" or empty.
// CodePage: a number, one of the single-byte Windows code pages; the texts read after it are converted into it.
std::string ReadCodePage(TReading& Reading, const TProductField& Field, const std::string& Key,
                         const toml::node& Node, int Line) {
  TProductValue& Value = Reading.Settings.Values[Field.Number];
  const toml::value<int64_t>* Number = Node.as_integer();
  if (!Number || Number->get() < FirstCodePage || Number->get() > LastCodePage)
    return Located(Reading.File, Line, Key + " must be a Windows code page 1250 to 1258, written as a number");
  Value.Present = true;
  Value.Color = static_cast<uint32_t>(Number->get());
  Reading.Lines[Field.Number] = Line;
  Reading.CodePage = Value.Color;
  return "";
}

// Language: a language's code in quotes, which the block holds as Windows' number for it.
std::string ReadLanguage(TReading& Reading, const TProductField& Field, const std::string& Key,
                         const toml::node& Node, int Line) {
  TProductValue& Value = Reading.Settings.Values[Field.Number];
  const toml::value<std::string>* Code = Node.as_string();
  const uint32_t Number = Code ? LanguageNumberOf(Code->get()) : 0;
  if (Number == 0)
    return Located(Reading.File, Line, Key + " must be a language's two-letter code in quotes, one of " +
                                           KnownLanguageCodes());
  Value.Present = true;
  Value.Color = Number;
  Reading.Lines[Field.Number] = Line;
  return "";
}

// The logo or the licence: the name of a file beside the product file, whose bytes become the value.
std::string ReadFileValue(TReading& Reading, const TProductField& Field, const std::string& Key,
                          const std::string& Written, TProductValue& Value, int Line) {
  const fs::path Path = Reading.Folder / Written;
  std::error_code Error;
  const std::string NotAFile = NotAFileProblem(Path);
  if (!NotAFile.empty()) return Located(Reading.File, Line, Key + " names " + Path.string() + ", which " + NotAFile);
  if (!fs::is_regular_file(Path, Error))
    return Located(Reading.File, Line, Key + " names " + Path.string() + ", which is not there");
  if (Field.Kind == LicenseKind) {
    std::string Problem = ReadLicense(Path, Path.string(), Reading.CodePage, Value.Bytes);
    if (!Problem.empty()) return Problem;
  }
  std::string Problem = Field.Kind == LogoKind ? ReadLogo(Path, Value.Bytes) : "";
  if (Problem.empty()) Problem = ProductValueProblem(Field, Value);
  if (!Problem.empty()) return Located(Reading.File, Line, Key + " " + Written + " " + Problem);
  return "";
}

// A text, in the product's code page; a character it lacks is named on the line that holds it.
std::string ReadTextValue(TReading& Reading, const TProductField& Field, const std::string& Key,
                          const std::string& Written, TProductValue& Value, int ValueLine) {
  size_t Bad = 0;
  std::string Problem = ToSetupText(Written, Reading.CodePage, Value.Bytes, Bad);
  if (!Problem.empty()) return Located(Reading.File, ValueLine + LineOf(Written, Bad) - 1, Key + " " + Problem);
  Problem = ProductValueProblem(Field, Value);
  if (!Problem.empty()) return Located(Reading.File, ValueLine, Key + " " + Problem);
  return "";
}

std::string ReadKey(TReading& Reading, const std::string& Key, const toml::node& Node, int Line) {
  if (Key == "DiskCount")
    return Located(Reading.File, Line,
                   "DiskCount is not set in a product file: mkdist build writes the number of volumes it cuts");
  const TProductField* Field = nullptr;
  for (const TProductField& Each : ProductFields)
    if (Key == Each.Name) Field = &Each;
  if (!Field) {
    const char* Nearest = NearestKey(Key);
    return Located(Reading.File, Line, Key + " is not a key of a product file" +
                                           (Nearest ? std::string("; did you mean ") + Nearest + "?" : ""));
  }
  if (Field->Kind == CodePageKind) return ReadCodePage(Reading, *Field, Key, Node, Line);
  if (Field->Kind == LanguageKind) return ReadLanguage(Reading, *Field, Key, Node, Line);
  const toml::value<std::string>* String = Node.as_string();
  if (!String) {
    const char* Wanted = Field->Kind == ColorKind     ? "a colour written \"#RRGGBB\""
                         : Field->Kind == LogoKind    ? "the name of a BMP file in quotes"
                         : Field->Kind == LicenseKind ? "the name of a text file in quotes"
                                                      : "a text in quotes";
    return Located(Reading.File, Line, Key + " must be " + Wanted + ", not " + KindOfNode(Node));
  }
  const std::string& Written = String->get();
  TProductValue& Value = Reading.Settings.Values[Field->Number];
  Value.Present = true;
  Reading.Lines[Field->Number] = Line;
  if (Field->Kind == ColorKind) {
    if (!ParseColor(Written, Value.Color))
      return Located(Reading.File, Line, Key + " must be a colour written \"#RRGGBB\", not \"" + Written + "\"");
    return "";
  }
  if (Field->Kind == LogoKind || Field->Kind == LicenseKind) return ReadFileValue(Reading, *Field, Key, Written, Value, Line);
  return ReadTextValue(Reading, *Field, Key, Written, Value, FirstValueLine(Reading.Source, Node.source().begin));
}

}  // namespace

TProductSettings ReadProductFile(const std::string& Path, std::vector<std::string>* Warnings) {
  TReading Reading;
  Reading.File = Path;
  Reading.Folder = fs::path(Path).parent_path();
  std::vector<uint8_t> Bytes = ReadWholeFile(Path);
  Reading.Source.assign(Bytes.begin(), Bytes.end());
  toml::table Table;
  try {
    Table = toml::parse(Reading.Source, Path);
  } catch (const toml::parse_error& Error) {
    throw TToolError{Located(Path, static_cast<int>(Error.source().begin.line), SyntaxProblem(Error.description()))};
  }
  // The table comes in key order; the problem reported is the one nearest the top of the file.
  int FirstLine = INT_MAX;
  std::string First;
  // The code page first: every text is converted into it.
  const char* const CodePageKey = ProductFields[FieldCodePage - 1].Name;
  for (auto&& [Key, Node] : Table) {
    if (Key.str() != CodePageKey) continue;
    const std::string Problem = ReadKey(Reading, CodePageKey, Node, static_cast<int>(Key.source().begin.line));
    if (!Problem.empty()) throw TToolError{Problem};
  }
  for (auto&& [Key, Node] : Table) {
    if (Key.str() == CodePageKey) continue;
    const int Line = static_cast<int>(Key.source().begin.line);
    std::string Problem = ReadKey(Reading, std::string(Key.str()), Node, Line);
    if (!Problem.empty() && Line < FirstLine) {
      FirstLine = Line;
      First = Problem;
    }
  }
  if (!First.empty()) throw TToolError{First};
  // The image is written under MainExeName while the staging file is read: one file cannot be both.
  const TOwnFileNames Own = ProductOwnNames(Reading.Settings);
  if (SameFileName(Own.MainExeName, Own.StagingName)) {
    const bool StagingGiven = Reading.Settings.Values[FieldStagingName].Present;
    const int Field = StagingGiven ? FieldStagingName : FieldMainExeName;
    const std::string Name(StagingGiven ? Own.StagingName : Own.MainExeName);
    throw TToolError{Located(Path, Reading.Lines[Field], std::string(ProductFields[Field - 1].Name) + " \"" +
                                                             Printable(Name) + "\" names the staging file and " +
                                                             "the main program alike")};
  }
  // Names that cannot go together, blamed on the line of the field that set the last of them.
  int Blamed = 0;
  const TProductValue& Volume = Reading.Settings.Values[FieldVolumeName];
  const std::string VolumeName = Volume.Present ? Volume.Bytes : std::string(SetupConfig.VolumeName);
  const std::string Clash = Printable(ProductNamesClash(ProductNamesOf(Reading.Settings, VolumeName), Blamed).c_str());
  if (!Clash.empty()) {
    int Line = Reading.Lines[Blamed];
    for (int Name : {FieldMainExeName, FieldVolumeName, FieldStagingName, FieldDefaultDestDir})
      if (Line == 0) Line = Reading.Lines[Name];
    throw TToolError{Located(Path, Line, Clash)};
  }
  const std::string Deep = DeepFolderProblem(Reading.Settings.Values[FieldDefaultDestDir]);
  if (!Deep.empty() && Warnings) Warnings->push_back(Located(Path, Reading.Lines[FieldDefaultDestDir], Deep));
  const TProductValue& CodePage = Reading.Settings.Values[FieldCodePage];
  // What the program fills in must fit where it fills it, with the longest names a block allows.
  int Filled = 0;
  const std::string Overlong = FilledTextsProblem(DecodedView(Reading.Settings), BlockLongestNames(), Filled).c_str();
  if (!Overlong.empty())
    throw TToolError{Located(Path, Reading.Lines[Filled], ProductFields[Filled - 1].Name + (" " + Overlong))};
  for (const TProductField& Field : ProductFields) {
    const TProductValue& Value = Reading.Settings.Values[Field.Number];
    if (!Value.Present || !Warnings) continue;
    for (const std::string& Problem : TextFitProblems(Field.Number, CodePage.Present ? CodePage.Color : DefaultCodePage, Value.Bytes))
      Warnings->push_back(Located(Path, Reading.Lines[Field.Number], Field.Name + (" " + Problem)));
  }
  return Reading.Settings;
}

TProductSettings CompiledInProduct() {
  TProductSettings Settings{};
  for (const TProductField& Field : ProductFields) {
    TProductValue& Value = Settings.Values[Field.Number];
    Value.Present = true;
    if (Field.Color) Value.Color = SetupConfig.*Field.Color;
    if (Field.Kind == CodePageKind) Value.Color = DefaultCodePage;
    if (Field.Kind == LanguageKind) Value.Color = LanguageNumberOf("en");
    if (Field.Text) Value.Bytes = SetupConfig.*Field.Text;
    if (Field.Changing) Value.Bytes = std::string(SetupConfig.*Field.Changing);
    if (Field.Default) Value.Bytes = Field.Default;
  }
  Settings.Values[FieldLicense].Bytes = LicenseText;
  Settings.Values[FieldLogo].Bytes = CompiledInLogoFile().substr(BmpFileHeaderSize);
  return Settings;
}

std::string CompiledInLogoFile() {
  // The length is passed because a bitmap contains zero bytes, and the first would end a text made
  // from the pointer alone.
  return std::string(reinterpret_cast<const char*>(DefaultLogoFile), DefaultLogoFileSize);
}

// The reverse of ParseColor: 0x0080FF gives "#FF8000". Seven characters and the closing zero fill
// the buffer exactly.
std::string ColorText(uint32_t Color) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "#%02X%02X%02X", Color & 0xFF, Color >> 8 & 0xFF, Color >> 16 & 0xFF);
  return Text;
}

std::string TomlString(const std::string& Utf8) {
  bool Plain = Utf8.find('\\') != std::string::npos && Utf8.find('\'') == std::string::npos;
  for (char C : Utf8)
    if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) Plain = false;
  if (Plain) return "'" + Utf8 + "'";
  std::string Out = "\"";
  for (char C : Utf8) {
    const unsigned char Byte = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') Out += std::string("\\") + C;
    else if (C == '\n') Out += "\\n";
    else if (C == '\t') Out += "\\t";
    else if (Byte < 0x20 || Byte == 0x7F) {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\u%04X", Byte);
      Out += Escape;
    } else Out += C;
  }
  return Out + "\"";
}

std::string ProductVolumeName(const TProductSettings& Product, const std::string& Given) {
  const TProductValue& Own = Product.Values[FieldVolumeName];
  if (!Own.Present) return Given;
  // A name equal to the compiled-in one counts as not given, so the product file's name wins over
  // it. With GAME.001 in the file, Glimmeri.001 yields GAME.001, while DISK.001 is refused, as the
  // two sources then contradict each other.
  if (SetupConfig.VolumeName != Given && Given != Own.Bytes)
    throw TToolError{"--volume-name " + Printable(Given) + " differs from the product file's VolumeName " +
                     Printable(Own.Bytes)};
  return Own.Bytes;
}

TProductNames ProductNamesOf(const TProductSettings& Product, const std::string& VolumeName) {
  const TProductValue* Values = Product.Values;
  auto Name = [&](TProductFieldNumber Field, std::string_view Compiled) {
    return Values[Field].Present ? std::string_view(Values[Field].Bytes) : Compiled;
  };
  return {Name(FieldMainExeName, SetupConfig.MainExeName), Name(FieldStagingName, SetupConfig.StagingName),
          VolumeName, Name(FieldDefaultDestDir, SetupConfig.DefaultDestDir)};
}

void CheckProductNames(const TProductSettings& Product, const std::string& VolumeName, const std::string& ProductFile) {
  int Field = 0;
  const std::string Clash = Printable(ProductNamesClash(ProductNamesOf(Product, VolumeName), Field).c_str());
  if (Clash.empty()) return;
  if (ProductFile.empty() || !Product.Values[Field].Present) throw TToolError{"--volume-name: " + Clash};
  throw TToolError{ProductFile + ": " + Clash};
}

TOwnFileNames ProductOwnNames(const TProductSettings& Product) {
  const TProductValue* Values = Product.Values;
  auto Name = [&](TProductFieldNumber Field, std::string_view Compiled) {
    return Values[Field].Present ? std::string_view(Values[Field].Bytes) : Compiled;
  };
  return {Name(FieldMainExeName, SetupConfig.MainExeName), Name(FieldStagingName, SetupConfig.StagingName),
          Name(FieldVolumeName, SetupConfig.VolumeName)};
}

// The product block's name replaces Given only when Given is still the compiled-in default;
// another name was typed by the user and wins without complaint, unlike in ProductVolumeName.
// Field must be one whose Changing pointer is set, because it is followed without a test.
std::string ConfiguredName(const TSetupLayout& Layout, TProductFieldNumber Field, const std::string& Given) {
  const TProductValue& Own = Layout.Product.Values[Field];
  const std::string_view Default = SetupConfig.*ProductFields[Field - 1].Changing;
  return Layout.HasProduct && Own.Present && Given == Default ? Own.Bytes : Given;
}

void PrintProductSummary(const std::string& Path, const TProductSettings& Product) {
  size_t Count = 0;
  // Present adds 1 or 0, so the sum is the number of fields the product file sets.
  for (const TProductField& Field : ProductFields) Count += Product.Values[Field.Number].Present;
  std::printf("Product: %zu of the %zu settings from %s ('mkdist list' shows what SETUP.EXE will use)\n",
              Count, ProductFieldCount, Path.c_str());
}

void CheckProductLanguages(const std::vector<std::string>& Files, const std::vector<TProductSettings>& Products) {
  if (Products.size() < 2) return;
  if (Products.size() > MaxProductLanguages)
    throw TToolError{std::to_string(Products.size()) + " product files given; a distribution holds at most " +
                     std::to_string(MaxProductLanguages) + " languages"};
  // A value left out is the compiled-in one: a file that writes it out and one that leaves it out agree.
  const TProductSettings Compiled = CompiledInProduct();
  auto Effective = [&](const TProductSettings& Product, int Field) -> const TProductValue& {
    return Product.Values[Field].Present ? Product.Values[Field] : Compiled.Values[Field];
  };
  for (size_t I = 0; I < Products.size(); ++I) {
    const TProductValue& Language = Products[I].Values[FieldLanguage];
    if (!Language.Present)
      throw TToolError{Files[I] + ": has no Language; with several product files each names the language of its " +
                       "texts, so that SETUP.EXE can pick the user's"};
    for (size_t Earlier = 0; Earlier < I; ++Earlier)
      if (Products[Earlier].Values[FieldLanguage].Color == Language.Color)
        throw TToolError{Files[I] + ": its Language \"" + LanguageCodeOf(Language.Color) + "\" is " + Files[Earlier] +
                         "'s too; each language is given once"};
    if (I == 0) continue;
    for (const TProductField& Field : ProductFields) {
      if (IsLanguageField(Field)) continue;
      const TProductValue& Own = Effective(Products[I], Field.Number);
      const TProductValue& First = Effective(Products[0], Field.Number);
      if (Own.Color != First.Color || Own.Bytes != First.Bytes)
        throw TToolError{Files[I] + ": its " + Field.Name + " differs from " + Files[0] + "'s; the languages of " +
                         "one product differ only in their texts, licence, CodePage and Language"};
    }
  }
}

TProductSettings LanguageFieldsOf(const TProductSettings& Product) {
  TProductSettings Language{};
  for (const TProductField& Field : ProductFields)
    if (IsLanguageField(Field)) Language.Values[Field.Number] = Product.Values[Field.Number];
  return Language;
}
