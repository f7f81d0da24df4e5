// The fit check: each text measured with the widths of its control's face, wrapped as that control wraps
// it, against the control's box from the templates' own layout (dialog_layout.h).
#include "mkdist_text_fit.h"
#include <iconv.h>
#include <locale.h>
#include <wctype.h>
#include "dialog_layout.h"
#include "format/product_block.h"
#include "mkdist_font_widths.h"

namespace {

struct TBox {
  int X, Y, Width, Height;   // dialog units
};

enum TShows {
  InStatic,      // a static text: DrawText's word break, '&' marks a mnemonic
  InNote,        // a borderless multi-line edit: wraps inside a word too long for a line
  InLineEdit,    // a bordered single-line edit without scrolling: takes only what its width shows
  InCapitals,    // the same with ES_UPPERCASE: shows the text in capitals
  OnButton,      // one centred line, '&' marks a mnemonic
  InTitleBar,    // the caption, beside the close box
};

struct TShownIn {
  const char* Where;   // null past the last
  TBox Box;            // for a title bar: the dialog's
  TShows Shows;
};

constexpr int MostControls = 4;   // CancelButton's: the Main, Group and both progress dialogs

struct TControl {
  int Field;
  TShownIn ShownIn[MostControls];
};

// Every control a field's text shows in, from the list of fields.
#define SHOWN(Where, Box, Shows) {Where, {Box}, Shows}
#define EACH_SHOWN(...) __VA_ARGS__
const TControl Controls[] = {
#define PRODUCT_FIELD(Number, Key, Kind, Limit, Record, Default, Inserts, Shown, Note) {Field##Key, {EACH_SHOWN Shown}},
#include "format/product_fields.h"
#undef PRODUCT_FIELD
};
#undef EACH_SHOWN
#undef SHOWN

constexpr int LineHeight = 13;       // MS Sans Serif 8's cell: a line of text in every template
constexpr int ButtonEdge = 3;        // a button's raised edge and its focus rectangle, each side
constexpr int EditEdge = 2;          // a bordered edit's border and the gap inside it, each side
constexpr int CloseBoxRoom = 19;     // the title bar's close box (18 pixels) and the pixel beside it
constexpr int CaptionIndent = 2;     // the title bar's text starts this far in
constexpr int NoticeRoom = 250;      // the notice starts 250 pixels left of the screen's right edge

const TCodePageWidths& WidthsOf(uint32_t CodePage) {
  for (size_t I = 0; I < CodePageWidthsCount; ++I)
    if (CodePageWidths[I].CodePage == CodePage) return CodePageWidths[I];
  for (size_t I = 0; I < CodePageWidthsCount; ++I)
    if (CodePageWidths[I].CodePage == 1252) return CodePageWidths[I];
  return CodePageWidths[0];
}

const unsigned char* FaceWidths(TFace Face, uint32_t CodePage) {
  const TCodePageWidths& Widths = WidthsOf(CodePage);
  return Face == CaptionFace ? Widths.Caption : Face == NoticeFace ? Widths.Notice : Widths.Dialog;
}

// The dialog unit across, as the dialog manager takes it from its font: the mean width of the 52 letters.
int BaseUnitX(uint32_t CodePage) {
  const unsigned char* Widths = FaceWidths(DialogFace, CodePage);
  int Letters = 0;
  for (int Letter = 'A'; Letter <= 'Z'; ++Letter) Letters += Widths[Letter] + Widths[Letter + 'a' - 'A'];
  return (Letters / 26 + 1) / 2;
}

int MulDiv(int Number, int Numerator, int Denominator) {
  return (Number * Numerator + Denominator / 2) / Denominator;
}

// What a static or a button shows of Text: "&x" is x underlined, "&&" one "&".
std::string WithoutMnemonics(const std::string& Text) {
  std::string Shown;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '&' && I + 1 < Text.size()) ++I;
    Shown += Text[I];
  }
  return Shown;
}

// Text in capitals as the edit's ES_UPPERCASE shows it: each byte's character of CodePage made upper case.
std::string InCapitalsOf(uint32_t CodePage, const std::string& Text) {
  const std::string Name = "WINDOWS-" + std::to_string(CodePage);
  iconv_t ToWide = iconv_open("WCHAR_T", Name.c_str());
  iconv_t FromWide = iconv_open(Name.c_str(), "WCHAR_T");
  locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::string Capitals = Text;
  for (char& Byte : Capitals)
    if (Byte >= 'a' && Byte <= 'z') Byte = static_cast<char>(Byte - 'a' + 'A');
  if (ToWide != reinterpret_cast<iconv_t>(-1) && FromWide != reinterpret_cast<iconv_t>(-1) && Unicode) {
    for (char& Byte : Capitals) {
      if (static_cast<unsigned char>(Byte) < 0x80) continue;
      wchar_t Wide = 0, Upper = 0;
      char In = Byte, Out[8];
      char *InAt = &In, *WideAt = reinterpret_cast<char*>(&Wide), *UpperAt = reinterpret_cast<char*>(&Upper), *OutAt = Out;
      size_t InLeft = 1, WideLeft = sizeof Wide, UpperLeft = sizeof Upper, OutLeft = sizeof Out;
      if (iconv(ToWide, &InAt, &InLeft, &WideAt, &WideLeft) == static_cast<size_t>(-1)) continue;
      Upper = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(Wide), Unicode));
      char* UpperFrom = reinterpret_cast<char*>(&Upper);
      UpperLeft = sizeof Upper;
      if (iconv(FromWide, &UpperFrom, &UpperLeft, &OutAt, &OutLeft) != static_cast<size_t>(-1) && OutAt - Out == 1)
        Byte = Out[0];
    }
  }
  if (Unicode) freelocale(Unicode);
  if (ToWide != reinterpret_cast<iconv_t>(-1)) iconv_close(ToWide);
  if (FromWide != reinterpret_cast<iconv_t>(-1)) iconv_close(FromWide);
  return Capitals;
}

std::string Pixels(int Count) { return std::to_string(Count) + (Count == 1 ? " pixel" : " pixels"); }

}  // namespace

int TextWidth(TFace Face, uint32_t CodePage, const std::string& Text) {
  const unsigned char* Widths = FaceWidths(Face, CodePage);
  int Width = 0;
  for (unsigned char Byte : Text) Width += Widths[Byte];
  return Width;
}

TWrapped WrapText(uint32_t CodePage, const std::string& Text, int Width, bool BreakWords) {
  const unsigned char* Widths = FaceWidths(DialogFace, CodePage);
  TWrapped Wrapped{1, 0};
  int Line = 0;             // pixels of the line so far, its trailing spaces left out
  int Spaces = 0;           // pixels of the spaces after it, counted once a word follows them
  bool LineStarted = false;
  bool AfterWrap = false;   // the line began where the one before it wrapped: its leading spaces are not shown
  auto NewLine = [&](bool ByWrap) {
    ++Wrapped.Lines;
    Line = Spaces = 0;
    LineStarted = false;
    AfterWrap = ByWrap;
  };
  size_t At = 0;
  while (At < Text.size()) {
    const unsigned char Byte = Text[At];
    if (Byte == '\r') {
      ++At;
      continue;
    }
    if (Byte == '\n') {
      NewLine(false);
      ++At;
      continue;
    }
    if (Byte == ' ' || Byte == '\t') {
      if (LineStarted || !AfterWrap) Spaces += Widths[' '];
      ++At;
      continue;
    }
    size_t End = At;
    int Word = 0;
    while (End < Text.size() && Text[End] != ' ' && Text[End] != '\t' && Text[End] != '\n' && Text[End] != '\r')
      Word += Widths[static_cast<unsigned char>(Text[End++])];
    if (LineStarted && Line + Spaces + Word > Width) NewLine(true);
    if (BreakWords && Spaces + Word > Width) {
      // The edit cuts a word too wide for any line where its line ends.
      for (size_t I = At; I < End; ++I) {
        const int Letter = Widths[static_cast<unsigned char>(Text[I])];
        if (LineStarted && Line + Spaces + Letter > Width) NewLine(true);
        Line += Spaces + Letter;
        Spaces = 0;
        LineStarted = true;
        if (Line > Wrapped.Widest) Wrapped.Widest = Line;
      }
    } else {
      Line += Spaces + Word;
      Spaces = 0;
      LineStarted = true;
      if (Line > Wrapped.Widest) Wrapped.Widest = Line;
    }
    At = End;
  }
  return Wrapped;
}

std::vector<std::string> TextFitProblems(int Field, uint32_t CodePage, const std::string& Text) {
  std::vector<std::string> Problems;
  if (Field == FieldCopyrightLine) {
    const int Taken = TextWidth(NoticeFace, CodePage, Text);
    if (Taken > NoticeRoom)
      Problems.push_back("is " + Pixels(Taken) + " wide; the background's notice shows " + std::to_string(NoticeRoom) +
                         " on a screen 640 pixels wide, the rest runs off its right edge");
    return Problems;
  }
  const int UnitX = BaseUnitX(CodePage);
  const TShownIn* ShownIn = nullptr;
  for (const TControl& Each : Controls)
    if (Each.Field == Field) ShownIn = Each.ShownIn;
  for (int I = 0; ShownIn && I < MostControls && ShownIn[I].Where; ++I) {
    const TShownIn& Control = ShownIn[I];
    const int Width = MulDiv(Control.Box.Width, UnitX, 4);
    const int Height = MulDiv(Control.Box.Height, LineHeight, 8);
    int Room = Width, Taken = 0;
    switch (Control.Shows) {
      case InStatic:
      case InNote: {
        const int Shown = Height / LineHeight;
        const TWrapped Wrapped = WrapText(CodePage, Control.Shows == InStatic ? WithoutMnemonics(Text) : Text, Width,
                                          Control.Shows == InNote);
        if (Wrapped.Lines > Shown)
          Problems.push_back("takes " + std::to_string(Wrapped.Lines) + " lines of " + Pixels(Width) + "; " +
                             Control.Where + " shows " + std::to_string(Shown));
        else if (Wrapped.Widest > Width)
          Problems.push_back("has a word " + Pixels(Wrapped.Widest) + " wide; " + Control.Where + " shows " +
                             std::to_string(Width));
        continue;
      }
      case InLineEdit:
      case InCapitals:
        Room = Width - 2 * EditEdge;
        Taken = TextWidth(DialogFace, CodePage, Control.Shows == InCapitals ? InCapitalsOf(CodePage, Text) : Text);
        break;
      case OnButton:
        Room = Width - 2 * ButtonEdge;
        Taken = TextWidth(DialogFace, CodePage, WithoutMnemonics(Text));
        break;
      case InTitleBar:
        Room = Width - CloseBoxRoom - CaptionIndent;
        Taken = TextWidth(CaptionFace, CodePage, Text);
        break;
    }
    if (Taken > Room) Problems.push_back("is " + Pixels(Taken) + " wide; " + Control.Where + " shows " + std::to_string(Room));
  }
  return Problems;
}
