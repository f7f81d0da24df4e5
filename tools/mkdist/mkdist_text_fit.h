// Whether a product's texts fit the controls the templates give them: the templates keep their layout,
// so a translation longer than its control is cut or wraps out of sight. Each text is measured with the
// widths of the face its control shows it in (taken from the font files when mkdist is built) and wrapped
// as that control wraps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum TFace { DialogFace, CaptionFace, NoticeFace };

// The pixels Text (bytes of CodePage, one line) takes in Face; a code page without widths of its own is
// measured as Western.
int TextWidth(TFace Face, uint32_t CodePage, const std::string& Text);

struct TWrapped {
  int Lines;
  int Widest;   // pixels; wider than the room only where a word alone is
};

// Text as the dialog face wraps it into lines of Width pixels: at spaces and line breaks, as a static
// control's word break does, or, with BreakWords, also inside a word too wide for a line, as an edit does.
TWrapped WrapText(uint32_t CodePage, const std::string& Text, int Width, bool BreakWords);

// Why Text, the value of Field in CodePage, does not fit where it shows, one line for each control it
// does not fit ("is 45 pixels wide; the OK button of the Program Group dialog shows 36"); none when it
// fits or the field shows in no fixed control.
std::vector<std::string> TextFitProblems(int Field, uint32_t CodePage, const std::string& Text);
