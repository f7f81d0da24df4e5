// The five stage templates read back from the built SETUP.EXE beside the test (loaded as a data file, its
// resources found the way the sequence finds them): classic templates with the window style, place,
// caption and font the stages are drawn from, and every control's id, class, text, place and style in
// template order.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks dialog resources by turning both sides into text. One parameterized test runs for each
// row of Templates: it maps the program, finds the dialog by the row's Name and hands the raw
// bytes to Compare. Compare walks them with a TReader, whose position moves forward with every
// read, so the reads must follow the order of the binary format exactly. Header fields are checked
// one by one, while controls are gathered into two strings, found and wanted, and compared once at
// the end, so one failure shows the whole dialog.
struct TItemLayout {
  int Id;
  const char* Class;
  const char* Text;   // null: any text (a placeholder the dialog replaces)
  int X, Y, W, H;
  DWORD Style;
};

// One dialog as expected. Items is matched by index, so a control that moves within the template
// fails even when nothing else about it changed.
struct TTemplateLayout {
  const char* Name;   // as the sequence asks for it
  DWORD Style;
  const char* Caption;
  bool Placed;        // whether X and Y are fixed (a progress dialog's place is the meter's centring)
  int X, Y, W, H;
  std::vector<TItemLayout> Items;
};

// DS_SETFONT must be in here, because Compare reads a font size and face name after the caption
// and the format holds them only with that bit set. The whole value is 0x90C800C0.
const DWORD StageStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Styles are compared whole, not bit by bit, so a single extra flag in the program fails the test.
// BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, which makes Push 0x50010000 and DefaultPush
// 0x50010001.
const DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const DWORD DefaultPush = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
const DWORD Label = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
const DWORD Note = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY;
const DWORD Frame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;
const DWORD UntabbedCancel = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;

const TTemplateLayout Templates[] = {
    {"Main", StageStyle, "Installation", true, 6, 19, 223, 111,
     {{1, "BUTTON", "OK", 55, 82, 53, 14, DefaultPush},
      {2, "BUTTON", "Cancel", 115, 82, 53, 14, Push},
      {104, "EDIT", nullptr, 19, 53, 184, 13, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_UPPERCASE},
      {-1, "STATIC",
       "Please enter the drive and directory folder where you would like Glimmerix to be located. To accept "
       "the default drive and directory simply press ENTER.",
       16, 11, 191, 33, Label}}},
    {"License", StageStyle, "License Agreement", true, 1, 1, 267, 189,
     {{1, "BUTTON", "I Agree", 158, 169, 50, 14, DefaultPush},
      {2, "BUTTON", "Exit", 211, 169, 50, 14, Push},
      {101, "EDIT",
       "You must agree to the terms of the above License Agreement to install and use Glimmerix. If you do "
       "not agree, click on the Exit button.",
       10, 147, 246, 18, Note},
      {102, "EDIT", "IMPORTANT: Please read the following License Agreement", 8, 6, 222, 18, Note}}},
    // Visible, as the progress dialogs must be: a hidden one would stay hidden while its work runs.
    {"IProgress", StageStyle, "Progress", true, 6, 49, 194, 78,
     {{-1, "STATIC", "Installing the Glimmerix files.", 16, 9, 160, 8, WS_CHILD | WS_VISIBLE | SS_LEFT},
      {101, "STATIC", "frame", 15, 25, 164, 12, Frame},
      {2, "BUTTON", "Cancel", 68, 55, 57, 14, UntabbedCancel}}},
    {"Progress", StageStyle, "Progress", false, 0, 0, 194, 84,
     {{2, "BUTTON", "Cancel", 68, 60, 57, 14, UntabbedCancel},
      {101, "STATIC", "frame", 15, 25, 164, 12, Frame},
      {-1, "STATIC", "Uncompressing the Glimmerix files:", 16, 9, 160, 8, Label}}},
    {"Group", StageStyle, "DIALOG_1", true, 6, 15, 184, 95,
     {{1, "BUTTON", "OK", 50, 73, 39, 14, DefaultPush},
      {2, "BUTTON", "Cancel", 93, 73, 41, 14, Push},
      {102, "EDIT", "", 11, 44, 162, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER},
      {101, "STATIC",
       "Please enter the name of the program group that you would like Glimmerix to use. To accept the "
       "default, simply press ENTER.",
       12, 9, 160, 25, Label}}},
};

// Reads a classic dialog template word by word.
struct TReader {
  const uint8_t* At;
  uint16_t Word() {
    // Little-endian, built from single bytes, so At needs no alignment: C8 90 gives 0x90C8.
    uint16_t Value = static_cast<uint16_t>(At[0] | At[1] << 8);
    At += 2;
    return Value;
  }
  uint32_t Dword() {
    // The low half is read in a statement of its own because the operands of | have no fixed order
    // and both calls move At.
    uint32_t Low = Word();
    return Low | static_cast<uint32_t>(Word()) << 16;
  }
  std::string Text() {   // the ANSI texts of this program survive the wide characters unchanged
    std::string Out;
    for (uint16_t C = Word(); C != 0; C = Word()) Out += static_cast<char>(C);
    return Out;
  }
  // A name or an ordinal: "" for none, "#N" for ordinal N.
  std::string NameOrOrdinal() {
    // Only a look ahead: At stays put, so that Text() can still read this word as the first
    // character of a name.
    uint16_t First = static_cast<uint16_t>(At[0] | At[1] << 8);
    if (First == 0) {
      Word();
      return "";
    }
    if (First == 0xFFFF) {
      // Skips the 0xFFFF marker; the next word is the ordinal. FFFF 0080 becomes "#128".
      Word();
      return "#" + std::to_string(Word());
    }
    return Text();
  }
  // Each control starts on a multiple of four counted from the start of the template, while the
  // texts before it end on any even offset. From offset 70 this moves to 72; at 72 it stays.
  void AlignToDword(const uint8_t* Start) {
    while ((At - Start) % 4) ++At;
  }
};

// The standard classes are usually stored as ordinals, but a template may spell them out. Names
// are raised to upper case, as Windows ignores case in class names, so "Button" and "#128" both
// give "BUTTON".
std::string ClassOf(const std::string& Raw) {
  if (Raw == "#128") return "BUTTON";
  if (Raw == "#129") return "EDIT";
  if (Raw == "#130") return "STATIC";
  std::string Upper = Raw;
  for (char& C : Upper) C = static_cast<char>(toupper(static_cast<unsigned char>(C)));
  return Upper;
}

std::string Hex(DWORD Value) {
  std::ostringstream Out;
  Out << "0x" << std::hex << Value;
  return Out.str();
}

// Text is passed apart from Item, since Item.Text is null for placeholders and is not filled in
// for controls read from the program. The OK button of Main gives: 1 BUTTON "OK" at 55,82 53x14
// style 0x50010001.
std::string Describe(const TItemLayout& Item, const std::string& Text) {
  std::ostringstream Out;
  Out << Item.Id << " " << Item.Class << " \"" << Text << "\" at " << Item.X << "," << Item.Y << " " << Item.W << "x"
      << Item.H << " style " << Hex(Item.Style) << "\n";
  return Out.str();
}

// The template as found, in the words of the table, and the table's entry in the same words.
void Compare(const TTemplateLayout& Layout, const uint8_t* Start) {
  TReader Read{Start};
  const uint32_t Style = Read.Dword();
  // An extended template has 0xFFFF in its second word, which lands in the high half here. Its
  // fields are laid out differently, so reading on would make no sense; the assertion leaves
  // Compare.
  ASSERT_NE(Style & 0xFFFF0000u, 0xFFFF0000u) << Layout.Name << " is an extended template";
  EXPECT_EQ(Hex(Style), Hex(Layout.Style)) << Layout.Name;
  EXPECT_EQ(Read.Dword(), 0u) << Layout.Name << ": extended style";
  const uint16_t Count = Read.Word();
  // Coordinates are signed 16-bit values; without the cast, -1 would read as 65535.
  const int X = static_cast<int16_t>(Read.Word()), Y = static_cast<int16_t>(Read.Word());
  const int W = static_cast<int16_t>(Read.Word()), H = static_cast<int16_t>(Read.Word());
  if (Layout.Placed) {
    EXPECT_EQ(X, Layout.X) << Layout.Name;
    EXPECT_EQ(Y, Layout.Y) << Layout.Name;
  }
  EXPECT_EQ(W, Layout.W) << Layout.Name;
  EXPECT_EQ(H, Layout.H) << Layout.Name;
  // An absent menu or class is one zero word. Both must be read even though nothing is expected,
  // or the caption would be read from the wrong place.
  EXPECT_EQ(Read.NameOrOrdinal(), "") << Layout.Name << ": menu";
  EXPECT_EQ(Read.NameOrOrdinal(), "") << Layout.Name << ": class";
  EXPECT_EQ(Read.Text(), Layout.Caption) << Layout.Name;
  ASSERT_TRUE(Style & DS_SETFONT) << Layout.Name;
  EXPECT_EQ(Read.Word(), 8) << Layout.Name << ": font size";
  EXPECT_EQ(Read.Text(), "MS Sans Serif") << Layout.Name;

  std::string Found, Wanted;
  for (uint16_t I = 0; I < Count; ++I) {
    Read.AlignToDword(Start);
    TItemLayout Item{};
    Item.Style = Read.Dword();
    const uint32_t ExStyle = Read.Dword();
    Item.X = static_cast<int16_t>(Read.Word());
    Item.Y = static_cast<int16_t>(Read.Word());
    Item.W = static_cast<int16_t>(Read.Word());
    Item.H = static_cast<int16_t>(Read.Word());
    // The cast turns the stored 0xFFFF of a static control into the -1 used in the table.
    Item.Id = static_cast<int16_t>(Read.Word());
    const std::string Class = ClassOf(Read.NameOrOrdinal());
    // Points into Class, which lives only for this pass of the loop, so Item must be described
    // before the pass ends.
    Item.Class = Class.c_str();
    const std::string Text = Read.NameOrOrdinal();
    const uint16_t Extra = Read.Word();
    Read.At += Extra;
    // No table entry yields the added line, so any extended style or creation data makes the
    // comparison fail.
    Found += Describe(Item, Text) + (ExStyle || Extra ? "  with extended style or creation data\n" : "");
    // A control beyond the end of the table goes into Found alone, and so shows up as a
    // difference.
    if (I < Layout.Items.size()) {
      const TItemLayout& Expected = Layout.Items[I];
      // With a null Text the found text stands on both sides, so it cannot differ.
      Wanted += Describe(Expected, Expected.Text ? Expected.Text : Text);
    }
  }
  for (size_t I = Count; I < Layout.Items.size(); ++I) Wanted += Describe(Layout.Items[I], Layout.Items[I].Text);
  EXPECT_EQ(Found, Wanted) << Layout.Name;
}

std::string ProgramPath() {
  char Path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, Path, sizeof Path);
  std::string Folder = Path;
  // Keeps the last backslash: C:\T\tests.exe gives C:\T\SETUP.EXE.
  return Folder.substr(0, Folder.find_last_of('\\') + 1) + "SETUP.EXE";
}

class StageTemplates : public testing::TestWithParam<TTemplateLayout> {};

TEST_P(StageTemplates, AsTheProgramCarriesThem) {
  // Mapped as data, the program's resources can be read without running any of its code.
  HMODULE Program = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(Program, nullptr) << ProgramPath();
  HRSRC Found = FindResourceA(Program, GetParam().Name, RT_DIALOG);
  ASSERT_NE(Found, nullptr) << GetParam().Name;
  // The bytes belong to the mapped module, so FreeLibrary has to wait until Compare is done.
  Compare(GetParam(), static_cast<const uint8_t*>(LockResource(LoadResource(Program, Found))));
  FreeLibrary(Program);
}

// Lets GoogleTest print a row by its name instead of its raw bytes; it is found because it shares
// the row type's namespace.
void PrintTo(const TTemplateLayout& Layout, std::ostream* Out) { *Out << Layout.Name; }

// Name doubles as the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Program, StageTemplates, testing::ValuesIn(Templates),
                         [](const testing::TestParamInfo<TTemplateLayout>& Info) { return std::string(Info.param.Name); });

}  // namespace
