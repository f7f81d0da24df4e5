// An estimate of how much room a text takes in the templates' font (MS Sans Serif 8: 4 dialog units are
// about 6 pixels across, 8 are one line of 13 pixels). It uses rough widths of the letters, so it only
// speaks when a text is longer than its control by a clear margin.
#include "mkdist_text_fit.h"
#include <cstring>

namespace {

enum TShows { InText, OnButton, InTitleBar };   // a title bar has a bolder font and the close box

struct TControl {
  int Field;
  const char* Where;
  int Width;     // dialog units
  int Height;    // dialog units; a line is 8
  TShows Shows;
};

// Where a button shows in two dialogs, the narrower one counts.
const TControl Controls[] = {
    {FieldMainText, "the Destination Directory dialog's text", 191, 33, InText},
    {FieldLicenseNote, "the note below the licence", 246, 18, InText},
    {FieldLicenseHeading, "the line above the licence", 222, 18, InText},
    {FieldIProgressText, "the gathering dialog's line", 160, 8, InText},
    {FieldProgressText, "the unpacking dialog's line", 160, 8, InText},
    {FieldGroupText, "the Program Group dialog's text", 160, 25, InText},
    {FieldOkButton, "the OK button of the Program Group dialog", 39, 8, OnButton},
    {FieldCancelButton, "the Cancel button of the Program Group dialog", 41, 8, OnButton},
    {FieldAgreeButton, "the I Agree button", 50, 8, OnButton},
    {FieldExitButton, "the Exit button", 50, 8, OnButton},
    {FieldMainCaption, "the Destination Directory dialog's title bar", 223, 8, InTitleBar},
    {FieldLicenseCaption, "the License Agreement dialog's title bar", 267, 8, InTitleBar},
    {FieldProgressCaption, "the progress dialogs' title bar", 194, 8, InTitleBar},
    {FieldGroupCaption, "the Program Group dialog's title bar", 184, 8, InTitleBar},
};

constexpr int ButtonMargin = 8;       // pixels a button keeps free around its text
constexpr int CaptionMargin = 30;     // pixels of the title bar that the close box and the edges take
constexpr double Slack = 1.15;        // the widths are rough: speak only beyond this

int LetterWidth(unsigned char Letter) {
  if (std::strchr(" .,:;'!|ijlI", Letter) && Letter != 0) return 3;
  if (std::strchr("frt()-/\"", Letter) && Letter != 0) return 4;
  if (std::strchr("mwMW", Letter) && Letter != 0) return 9;
  if (Letter >= 'A' && Letter <= 'Z') return 7;
  if (Letter >= 0xC0) return 7;   // the capitals and small letters of every code page: take the wider
  return 6;
}

int WordWidth(const std::string& Word) {
  int Width = 0;
  for (unsigned char Letter : Word) Width += LetterWidth(Letter);
  return Width;
}

// The lines Text wraps to at Width pixels, and the widest line in Widest.
int WrappedLines(const std::string& Text, int Width, int& Widest) {
  int Lines = 1, Line = 0;
  Widest = 0;
  std::string Word;
  auto Place = [&] {
    const int Needed = WordWidth(Word);
    if (Line > 0 && Line + LetterWidth(' ') + Needed > Width) {
      ++Lines;
      Line = Needed;
    } else {
      Line += (Line > 0 ? LetterWidth(' ') : 0) + Needed;
    }
    if (Line > Widest) Widest = Line;
    Word.clear();
  };
  for (size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (C == '\r') continue;
    if (C == ' ' || C == '\n') {
      if (!Word.empty()) Place();
      if (C == '\n') ++Lines, Line = 0;
      continue;
    }
    Word += C;
  }
  if (!Word.empty()) Place();
  return Lines;
}

}  // namespace

std::string TextFitProblem(int Field, const std::string& Text) {
  for (const TControl& Control : Controls) {
    if (Control.Field != Field) continue;
    const int Width = Control.Width * 3 / 2;
    const int Lines = Control.Height / 8;
    if (Lines == 1) {
      const int Room = Width - (Control.Shows == InTitleBar ? CaptionMargin : Control.Shows == OnButton ? ButtonMargin : 0);
      const int Taken = static_cast<int>(WordWidth(Text) * (Control.Shows == InTitleBar ? 1.1 : 1.0));
      if (Taken <= Room * Slack) return "";
      return "is about " + std::to_string(Taken) + " pixels wide; " + Control.Where + " shows " +
             std::to_string(Room);
    }
    int Widest = 0;
    const int Taken = WrappedLines(Text, static_cast<int>(Width * Slack), Widest);
    if (Taken <= Lines) return "";
    return "takes about " + std::to_string(Taken) + " lines; " + Control.Where + " shows " + std::to_string(Lines) +
           " of " + std::to_string(Width) + " pixels";
  }
  return "";
}
