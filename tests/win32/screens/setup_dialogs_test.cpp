// The three input dialogs run from the program's own templates and driven in-process: what they show at
// the start, OK with good and bad entries, Cancel with the exit question answered both ways, Enter and
// Escape. Beeps are counted through the import of MessageBeep, which this test executable wraps.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "dialog_driver.h"
#include "message_window.h"
#include "resources/resource_ids.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/license_text.h"
#include "screens/setup_dialogs.h"

namespace {

int Beeps;
// Stands in for MessageBeep: counts, makes no sound and reports success. SetUp puts the count back
// to 0 before each dialog test.
BOOL WINAPI CountBeep(UINT) {
  ++Beeps;
  return TRUE;
}

}  // namespace

// The link step redirects the screens library's import of MessageBeep to this pointer.
extern "C" BOOL(WINAPI* WrappedMessageBeep)(UINT) __asm__("___wrap__imp__MessageBeep@4");
// Calls to an imported function go through a pointer, so filling this one with CountBeep is
// enough. The @4 in its link name is the stdcall mark for one four-byte argument, which ties the
// name to 32-bit x86.
BOOL(WINAPI* WrappedMessageBeep)(UINT) = CountBeep;

namespace {

const char MainTitle[] = "Destination Directory";
const char LicenseTitle[] = "License Agreement";
const char GroupTitle[] = "Program Group";
const char ExitTitle[] = "Exit Glimmerix";
const char ExitText[] = "Do you really want to terminate the Setup program?";
// Put into DestDir before each test; finding it there afterwards shows that the dialog stored
// nothing.
const char Sentinel[] = "sentinel";
const char Base[] = "C:\\GLXDLG";

std::string FieldOf(HWND Dialog, int Id) {
  char Text[512] = "";
  GetDlgItemTextA(Dialog, Id, Text, sizeof Text);
  return Text;
}

std::string CurrentFolder() {
  char Folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof Folder, Folder);
  return Folder;
}

// INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so without the first
// comparison a missing path would count as a folder.
bool IsFolder(const std::string& Path) {
  DWORD Attributes = GetFileAttributesA(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A test folder C:\GLXDLG with one existing child, the current folder restored afterwards.
class DialogTest : public testing::Test {
 protected:
  // The results of CreateDirectoryA are ignored, so folders left by an earlier run do no harm. The
  // 800 by 600 screen gives the centre 400, 300 that the first test expects.
  void SetUp() override {
    SetupState.ScreenWidth = 800;
    SetupState.ScreenHeight = 600;
    SetupState.DestDir = Sentinel;
    SetupConfig.ShortcutName = "Glimmerix";
    Beeps = 0;
    Before = CurrentFolder();
    CreateDirectoryA(Base, nullptr);
    CreateDirectoryA((std::string(Base) + "\\EXISTING").c_str(), nullptr);
  }
  // The order matters: Windows does not remove a process's current folder, so that is restored
  // first, and RemoveDirectoryA takes only empty folders, so the children go before Base. A test
  // that creates another child must add its name to this list.
  void TearDown() override {
    SetCurrentDirectoryA(Before.c_str());
    for (const char* Child : {"NEW", "TRAIL", "ENTER", "EXISTING", "MISSING"})
      RemoveDirectoryA((std::string(Base) + "\\" + Child).c_str());
    RemoveDirectoryA(Base);
  }
  std::string Before;
};

TEST_F(DialogTest, MainStartsCentredWithTheDefaultAndTheFocusInTheField) {
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      Expect(MainTitle, [](HWND Dialog) {
        EXPECT_EQ(lstrcmpiA(FieldOf(Dialog, IDC_DEST_EDIT).c_str(), "C:\\Program Files\\Glimmerix"), 0);
        EXPECT_EQ(GetFocus(), GetDlgItem(Dialog, IDC_DEST_EDIT));
        RECT Frame;
        GetWindowRect(Dialog, &Frame);
        // Both divisions truncate: a dialog 301 wide starts at 400 - 150 = 250.
        EXPECT_EQ(Frame.left, 400 - (Frame.right - Frame.left) / 2);
        EXPECT_EQ(Frame.top, 300 - (Frame.bottom - Frame.top) / 2);
      }),
      Press(MainTitle, IDCANCEL),
      Answer(ExitTitle, ExitText, IDYES),
  });
  EXPECT_EQ(Result, 0);
  EXPECT_EQ(SetupState.DestDir, Sentinel);
}

struct TBadForm {
  const char* Name;
  const char* Text;
};

const TBadForm BadForms[] = {
    {"Empty", ""}, {"OneLetter", "C"}, {"Digit", "1:\\APPS"}, {"Network", "\\\\SERVER\\SHARE"}, {"NoColon", "CD\\APPS"},
    {"DriveAlone", "C:"}, {"DriveRelative", "C:Glimmerix"},
};

class MainBadFormTest : public DialogTest, public testing::WithParamInterface<TBadForm> {};

// A wrong form beeps once and leaves everything as it was; Cancel and Yes then end with 0.
TEST_P(MainBadFormTest, BeepsAndStays) {
  // The click on OK is handled before the next tick, so the check sees its outcome. The Cancel
  // step needs the dialog still open, which proves that OK did not end it.
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      SetField(MainTitle, IDC_DEST_EDIT, GetParam().Text),
      Press(MainTitle, IDOK),
      Expect(MainTitle, [](HWND) {
        EXPECT_EQ(Beeps, 1);
        EXPECT_EQ(SetupState.DestDir, Sentinel);
      }),
      Press(MainTitle, IDCANCEL),
      Answer(ExitTitle, ExitText, IDYES),
  });
  EXPECT_EQ(Result, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, MainBadFormTest, testing::ValuesIn(BadForms),
                         [](const testing::TestParamInfo<TBadForm>& Info) { return std::string(Info.param.Name); });

// The room the dialog keeps follows the product's own names: a main program of 64 characters needs it.
TEST_F(DialogTest, MainKeepsRoomForTheLongestNameTheProductWrites) {
  const TText Kept = SetupConfig.MainExeName;
  SetupConfig.MainExeName = TText(std::string(64, 'm'));
  const std::string Folder = "C:\\" + std::string(200, 'F');   // room for 19 characters, not for 64
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      SetField(MainTitle, IDC_DEST_EDIT, Folder.c_str()),
      Press(MainTitle, IDOK),
      Expect(MainTitle, [](HWND) { EXPECT_EQ(Beeps, 1); }),
      Press(MainTitle, IDCANCEL),
      Answer(ExitTitle, ExitText, IDYES),
  });
  SetupConfig.MainExeName = Kept;
  EXPECT_EQ(Result, 0);
  EXPECT_EQ(GetFileAttributesA(Folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

struct TAccepted {
  const char* Name;
  const char* Entered;
  const char* Folder;   // the folder that must exist and be current afterwards
};

// The last case separates the two results: DestDir keeps "C:\GLXDLG\TRAIL\" as typed, while
// Windows reports the current folder without the final backslash. Only a root such as "C:\" keeps
// it.
const TAccepted AcceptedCases[] = {
    {"DriveRoot", "C:\\", "C:\\"},
    {"Existing", "C:\\GLXDLG\\EXISTING", "C:\\GLXDLG\\EXISTING"},
    {"OneLevelCreated", "C:\\GLXDLG\\NEW", "C:\\GLXDLG\\NEW"},
    {"TrailingBackslashKept", "C:\\GLXDLG\\TRAIL\\", "C:\\GLXDLG\\TRAIL"},
};

class MainAcceptTest : public DialogTest, public testing::WithParamInterface<TAccepted> {};

TEST_P(MainAcceptTest, EntersTheFolderAndKeepsTheTextAsEntered) {
  // The script has no way out but OK. If the entry were refused, the dialog would stay until the
  // tick limit and end with -2 instead of 1.
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      SetField(MainTitle, IDC_DEST_EDIT, GetParam().Entered),
      Press(MainTitle, IDOK),
  });
  EXPECT_EQ(Result, 1);
  EXPECT_EQ(Beeps, 0);
  EXPECT_EQ(SetupState.DestDir, GetParam().Entered);
  EXPECT_TRUE(IsFolder(GetParam().Folder));
  EXPECT_EQ(lstrcmpiA(CurrentFolder().c_str(), GetParam().Folder), 0) << CurrentFolder();
}

INSTANTIATE_TEST_SUITE_P(Folders, MainAcceptTest, testing::ValuesIn(AcceptedCases),
                         [](const testing::TestParamInfo<TAccepted>& Info) { return std::string(Info.param.Name); });

// A missing parent is refused silently and never created; No keeps the dialog, Yes ends it.
TEST_F(DialogTest, MainRefusesAFolderWhoseParentIsMissing) {
  // After No, the empty Expect waits until the dialog is enabled again, which shows that it
  // outlived the question. The close box must then lead to the same question as Cancel.
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      SetField(MainTitle, IDC_DEST_EDIT, "C:\\GLXDLG\\MISSING\\CHILD"),
      Press(MainTitle, IDOK),
      Expect(MainTitle, [](HWND Dialog) {
        EXPECT_EQ(Beeps, 0);
        EXPECT_EQ(SetupState.DestDir, Sentinel);
        EXPECT_EQ(FieldOf(Dialog, IDC_DEST_EDIT), "C:\\GLXDLG\\MISSING\\CHILD");
      }),
      Press(MainTitle, IDCANCEL),
      Answer(ExitTitle, ExitText, IDNO),
      Expect(MainTitle, [](HWND) {}),
      CloseBox(MainTitle),
      Answer(ExitTitle, ExitText, IDYES),
  });
  EXPECT_EQ(Result, 0);
  EXPECT_FALSE(IsFolder("C:\\GLXDLG\\MISSING"));
  EXPECT_EQ(CurrentFolder(), Before);
}

TEST_F(DialogTest, MainTakesEnterInTheFieldAsOk) {
  // The key is posted to the edit field, because the dialog's message loop turns Return into a
  // press of the default button only for messages it takes from the queue.
  INT_PTR Result = RunDialog("Main", MainDlgProc, {
      SetField(MainTitle, IDC_DEST_EDIT, "C:\\GLXDLG\\ENTER"),
      Key(MainTitle, IDC_DEST_EDIT, VK_RETURN),
  });
  EXPECT_EQ(Result, 1);
  EXPECT_EQ(SetupState.DestDir, "C:\\GLXDLG\\ENTER");
}

// The viewer is made at start-up: a sunken, wrapping, read-only edit over the client area less the margins.
TEST_F(DialogTest, LicenseShowsTheTextInItsViewerAndAgreesWithOne) {
  // The viewer is found by its control id, 0. An ASSERT inside the check leaves only the check, so
  // the OK step still runs and the dialog ends.
  INT_PTR Result = RunDialog("License", LicenseDlgProc, {
      Expect(LicenseTitle, [](HWND Dialog) {
        EXPECT_EQ(GetFocus(), GetDlgItem(Dialog, IDOK));
        HWND Viewer = GetDlgItem(Dialog, 0);
        ASSERT_NE(Viewer, nullptr);
        std::string Text(static_cast<size_t>(GetWindowTextLengthA(Viewer)) + 1, '\0');
        GetWindowTextA(Viewer, &Text[0], static_cast<int>(Text.size()));
        Text.resize(Text.size() - 1);
        EXPECT_EQ(Text, LicenseText);
        LONG Style = GetWindowLongA(Viewer, GWL_STYLE);
        LONG Wanted = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY;
        EXPECT_EQ(Style & Wanted, Wanted);
        // ES_AUTOHSCROLL must be absent, since a multi-line edit wraps its lines only without it.
        EXPECT_EQ(Style & (WS_BORDER | WS_TABSTOP | ES_AUTOVSCROLL | ES_AUTOHSCROLL), 0);
        EXPECT_TRUE(GetWindowLongA(Viewer, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        RECT Client, Place;
        GetClientRect(Dialog, &Client);
        GetWindowRect(Viewer, &Place);
        // Treats the rectangle as two points and turns screen coordinates into the dialog's client
        // coordinates, in which the margins are measured.
        MapWindowPoints(nullptr, Dialog, reinterpret_cast<POINT*>(&Place), 2);
        EXPECT_EQ(Place.left, 10);
        EXPECT_EQ(Place.top, 10);
        EXPECT_EQ(Place.right - Place.left, Client.right - 20);
        // Leaves 10 pixels above the viewer and 70 below: a client area of 400 by 300 gives a
        // viewer of 380 by 220.
        EXPECT_EQ(Place.bottom - Place.top, Client.bottom - 80);
      }),
      Press(LicenseTitle, IDOK),
  });
  EXPECT_EQ(Result, 1);
}

TEST_F(DialogTest, LicenseExitAsksAndEndsOnlyOnYes) {
  // Escape can reach the dialog only if No has left it open, and it must raise the same question
  // as the Exit button.
  INT_PTR Result = RunDialog("License", LicenseDlgProc, {
      Press(LicenseTitle, IDCANCEL),
      Answer(ExitTitle, ExitText, IDNO),
      Key(LicenseTitle, 0, VK_ESCAPE),
      Answer(ExitTitle, ExitText, IDYES),
  });
  EXPECT_EQ(Result, 0);
}

struct TGroupCase {
  const char* Name;
  const char* Entered;     // null: the proposed name is left as it is
  bool Escape;             // leave with Escape instead of OK
  INT_PTR Result;
  const char* ShortcutName;
};

// A null entry skips the SetField step, while "" clears the field, and the empty name is then
// stored. The Escape case types "Tools" first, so the old name afterwards proves that the entry
// was dropped.
const TGroupCase GroupCases[] = {
    {"ProposedName", nullptr, false, 1, "Glimmerix"},
    {"EnteredName", "Tools", false, 1, "Tools"},
    {"EmptyName", "", false, 1, ""},
    {"EscapeAsksNothing", "Tools", true, 0, "Glimmerix"},
};

class GroupTest : public DialogTest, public testing::WithParamInterface<TGroupCase> {};

// Enter on the focused OK takes the field as it is; Escape ends at once without the exit question.
TEST_P(GroupTest, StoresTheFieldOnOkOnly) {
  const TGroupCase& Case = GetParam();
  std::vector<TStep> Steps = {Expect(GroupTitle, [](HWND Dialog) {
    EXPECT_EQ(FieldOf(Dialog, IDC_GROUP_EDIT), "Glimmerix");
    EXPECT_EQ(GetFocus(), GetDlgItem(Dialog, IDOK));
  })};
  if (Case.Entered) Steps.push_back(SetField(GroupTitle, IDC_GROUP_EDIT, Case.Entered));
  // Id 0 sends the key to the focused control, which the first step has checked to be OK.
  Steps.push_back(Key(GroupTitle, 0, Case.Escape ? VK_ESCAPE : VK_RETURN));
  EXPECT_EQ(RunDialog("Group", GroupDlgProc, Steps), Case.Result);
  EXPECT_EQ(SetupConfig.ShortcutName, Case.ShortcutName);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupTest, testing::ValuesIn(GroupCases),
                         [](const testing::TestParamInfo<TGroupCase>& Info) { return std::string(Info.param.Name); });

TEST_F(DialogTest, GroupCancelButtonEndsWithZero) {
  // There is no Answer step: if Cancel asked a question, it would stay open until the tick limit
  // and the result would be -2.
  EXPECT_EQ(RunDialog("Group", GroupDlgProc, {Press(GroupTitle, IDCANCEL)}), 0);
}

// The queue is drained without waiting; WM_QUIT is taken off and dropped, everything else dispatched.
LRESULT CALLBACK CountingProc(HWND Window, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // The window's user data is null until the test stores the counter's address, so it is read for
  // WM_USER only and not for the messages sent during creation.
  if (Msg == WM_USER) ++*reinterpret_cast<int*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  return DefWindowProcA(Window, Msg, wParam, lParam);
}

TEST(PumpMessagesTest, DispatchesEverythingAndDropsQuit) {
  HWND Window = MakeMessageWindow("GlxCounting", CountingProc);
  int Count = 0;
  SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Count));
  PostMessageA(Window, WM_USER, 0, 0);
  PostQuitMessage(0);
  PostMessageA(Window, WM_USER, 0, 0);
  // A quit message left in the queue would end the next modal loop of this thread, so the pump
  // must remove it as well as deliver both WM_USER messages. The peek below finds the queue empty
  // only if it did.
  PumpMessages();
  EXPECT_EQ(Count, 2);
  MSG Left;
  EXPECT_FALSE(PeekMessageA(&Left, nullptr, 0, 0, PM_REMOVE)) << "message " << Left.message << " left";
  DestroyWindow(Window);
}

}  // namespace
