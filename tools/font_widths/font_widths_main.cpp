// font_widths: reads the font files the dialogs, the title bars and the notice show with, and writes the
// advance width of every byte of every code page 1250 to 1258 as a C++ table for mkdist's fit check.
// Run at build time (FreeType over the font files), so that mkdist itself needs neither.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H
#include <iconv.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const Usage = "Usage: font_widths OUTPUT.cpp FONT-FOLDER\n";

// The dialogs' face (MS Sans Serif) and the notice's (Small Fonts, which the notice's "Small" maps to)
// come one bitmap file a code page, whose glyphs are that code page's characters; 1258 has no file of
// its own and shows with the Western ones. The title bars' face (Tahoma bold) is one TrueType file with
// every script, reached by Unicode.
struct TCodePageFiles {
  unsigned CodePage;
  const char* Dialog;
  const char* Notice;
};
const TCodePageFiles Files[] = {
    {1250, "sserifee.fon", "smallee.fon"},  {1251, "sserifer.fon", "smaller.fon"},
    {1252, "sserife.fon", "smalle.fon"},    {1253, "sserifeg.fon", "smalleg.fon"},
    {1254, "sserifet.fon", "smallet.fon"},  {1255, "ssee1255.fon", "smae1255.fon"},
    {1256, "ssee1256.fon", "smae1256.fon"}, {1257, "ssee1257.fon", "smae1257.fon"},
    {1258, "sserife.fon", "smalle.fon"},
};
const char* const CaptionFile = "tahomabd.ttf";

constexpr int DialogPixels = 13;    // MS Sans Serif 8 at 96 dots an inch: the 13-pixel strike
constexpr int NoticePixels = 11;    // the notice asks for a 12-pixel cell: the 11-pixel strike is the largest within
constexpr int CaptionEm = 11;       // the title bars' font is 11 pixels to the em
constexpr int NoticeBolder = 1;     // weight 900 over a bitmap face: each glyph is drawn once more a pixel right

struct TFail {
  std::string Text;
};

FT_Library Library;

FT_Face OpenStrike(const std::string& Path, int Pixels) {
  FT_Face Face;
  if (FT_New_Face(Library, Path.c_str(), 0, &Face)) throw TFail{Path + ": FreeType cannot read it"};
  const long Faces = Face->num_faces;
  for (long Index = 0;; ++Index) {
    FT_WinFNT_HeaderRec Header;
    if (!FT_Get_WinFNT_Header(Face, &Header) && Header.pixel_height == Pixels) return Face;
    FT_Done_Face(Face);
    if (Index + 1 >= Faces) break;
    if (FT_New_Face(Library, Path.c_str(), Index + 1, &Face)) break;
  }
  throw TFail{Path + ": holds no " + std::to_string(Pixels) + "-pixel font"};
}

// Each byte's advance in a bitmap face, whose glyphs are indexed by the byte itself; a byte the face
// lacks shows as its default character.
std::vector<int> BitmapWidths(const std::string& Path, int Pixels) {
  FT_Face Face = OpenStrike(Path, Pixels);
  FT_WinFNT_HeaderRec Header;
  FT_Get_WinFNT_Header(Face, &Header);
  if (Face->num_charmaps > 0) FT_Set_Charmap(Face, Face->charmaps[0]);
  std::vector<int> Widths(256, 0);
  for (int Byte = 0; Byte < 256; ++Byte) {
    const int Default = Header.first_char + Header.default_char;
    const int Shown = Byte < Header.first_char || Byte > Header.last_char ? Default : Byte;
    FT_UInt Glyph = FT_Get_Char_Index(Face, Shown);
    if (!Glyph || FT_Load_Glyph(Face, Glyph, FT_LOAD_DEFAULT)) Glyph = FT_Get_Char_Index(Face, Default);
    if (FT_Load_Glyph(Face, Glyph, FT_LOAD_DEFAULT)) throw TFail{Path + ": its default glyph is unreadable"};
    Widths[Byte] = static_cast<int>(Face->glyph->advance.x >> 6);
  }
  FT_Done_Face(Face);
  return Widths;
}

// The Unicode character Byte is in CodePage, or 0 where the code page leaves it undefined.
unsigned UnicodeOf(unsigned CodePage, int Byte) {
  const std::string Name = "WINDOWS-" + std::to_string(CodePage);
  iconv_t Converter = iconv_open("UTF-32LE", Name.c_str());
  if (Converter == reinterpret_cast<iconv_t>(-1)) throw TFail{"iconv knows no " + Name};
  char In = static_cast<char>(Byte);
  unsigned char Out[16] = {};
  char* InAt = &In;
  char* OutAt = reinterpret_cast<char*>(Out);
  size_t InLeft = 1, OutLeft = sizeof Out;
  const size_t Done = iconv(Converter, &InAt, &InLeft, &OutAt, &OutLeft);
  iconv_close(Converter);
  if (Done == static_cast<size_t>(-1) || OutLeft == sizeof Out) return 0;
  return Out[0] | Out[1] << 8 | Out[2] << 16;
}

// Each byte's advance in the title bars' face: the byte as its code page's character, hinted from the
// outlines as it is drawn (the file's own small bitmaps are not what shows).
std::vector<int> CaptionWidths(const std::string& Path, unsigned CodePage) {
  FT_Face Face;
  if (FT_New_Face(Library, Path.c_str(), 0, &Face)) throw TFail{Path + ": FreeType cannot read it"};
  FT_Set_Pixel_Sizes(Face, 0, CaptionEm);
  std::vector<int> Widths(256, 0);
  for (int Byte = 0; Byte < 256; ++Byte) {
    const unsigned Character = Byte < 0x20 ? 0 : UnicodeOf(CodePage, Byte);
    const FT_UInt Glyph = Character ? FT_Get_Char_Index(Face, Character) : 0;
    if (FT_Load_Glyph(Face, Glyph, FT_LOAD_NO_BITMAP)) throw TFail{Path + ": glyph " + std::to_string(Byte) + " unreadable"};
    Widths[Byte] = static_cast<int>((Face->glyph->advance.x + 32) >> 6);
  }
  FT_Done_Face(Face);
  return Widths;
}

std::string Row(const std::vector<int>& Widths, int Added) {
  std::string Text = "{";
  for (int Byte = 0; Byte < 256; ++Byte)
    Text += (Byte % 32 == 0 ? "\n      " : "") + std::to_string(Widths[Byte] + Added) + ",";
  return Text + "}";
}

}  // namespace

int main(int Count, char** Arguments) {
  if (Count == 2 && (!std::strcmp(Arguments[1], "--help") || !std::strcmp(Arguments[1], "-h"))) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (Count != 3) {
    std::fputs(Usage, stderr);
    return 2;
  }
  const std::string Folder = std::string(Arguments[2]) + "/";
  std::string Out =
      "// The advance widths of the faces the setup program's texts show in, written by tools/font_widths from\n"
      "// the font files in " + Folder + ".\n#include \"mkdist_font_widths.h\"\n\nextern const TCodePageWidths CodePageWidths[] = {\n";
  try {
    if (FT_Init_FreeType(&Library)) throw TFail{"FreeType does not start"};
    for (const TCodePageFiles& Page : Files)
      Out += "  {" + std::to_string(Page.CodePage) + ",\n    " + Row(BitmapWidths(Folder + Page.Dialog, DialogPixels), 0) +
             ",\n    " + Row(CaptionWidths(Folder + CaptionFile, Page.CodePage), 0) + ",\n    " +
             Row(BitmapWidths(Folder + Page.Notice, NoticePixels), NoticeBolder) + "},\n";
    Out += "};\nextern const size_t CodePageWidthsCount = sizeof CodePageWidths / sizeof CodePageWidths[0];\n";
  } catch (const TFail& Fail) {
    std::fprintf(stderr, "font_widths: %s\n", Fail.Text.c_str());
    return 1;
  }
  FILE* File = std::fopen(Arguments[1], "wb");
  if (!File || std::fwrite(Out.data(), 1, Out.size(), File) != Out.size() || std::fclose(File)) {
    std::fprintf(stderr, "font_widths: %s: cannot be written\n", Arguments[1]);
    return 1;
  }
  return 0;
}
