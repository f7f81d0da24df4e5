// The gathering stage's progress template built in memory, so that the tests need no resource script:
// the note, the meter's black frame (control 101) and Cancel, in dialog units as the program has them.
#pragma once
#include <windows.h>

#include <vector>

#include "resources/resource_ids.h"

// Popup with caption, system menu and modal frame, visible, "MS Sans Serif" 8.
class TProgressTemplate {
 public:
  TProgressTemplate() {
    Put(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    Put(0);   // extended style
    Words.push_back(3);
    Box(6, 49, 194, 78);
    Words.push_back(0);   // no menu
    Words.push_back(0);   // standard class
    Text("Progress");
    Words.push_back(8);
    Text("MS Sans Serif");
    Item(WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 9, 160, 8, 0xFFFF, 0x0082, "Installing the Glimmerix files.");
    Item(WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 15, 25, 164, 12, IDC_METER_FRAME, 0x0082, "frame");
    Item(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 68, 55, 57, 14, IDCANCEL, 0x0080, "Cancel");
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(Words.data()); }

 private:
  std::vector<WORD> Words;
  void Put(DWORD Value) {
    Words.push_back(LOWORD(Value));
    Words.push_back(HIWORD(Value));
  }
  void Box(short X, short Y, short W, short H) { Words.insert(Words.end(), {WORD(X), WORD(Y), WORD(W), WORD(H)}); }
  void Text(const char* S) {
    for (; *S; ++S) Words.push_back(static_cast<unsigned char>(*S));
    Words.push_back(0);
  }
  void Item(DWORD Style, short X, short Y, short W, short H, WORD Id, WORD Class, const char* Caption) {
    if (Words.size() % 2) Words.push_back(0);   // items start on a DWORD boundary
    Put(Style);
    Put(0);
    Box(X, Y, W, H);
    Words.push_back(Id);
    Words.push_back(0xFFFF);
    Words.push_back(Class);
    Text(Caption);
    Words.push_back(0);   // no creation data
  }
};

