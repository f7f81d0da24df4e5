// The protocol of the progress dialogs, run as a modal dialog with a stand-in work: what the work finds
// when it starts, the end code taken from RunFlag, and the cancel question answered Yes or No.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "lzh/lzh_decoder.h"
#include "progress_template.h"
#include "runtime/setup_state.h"
#include "screens/dialog_helpers.h"
#include "screens/progress_stage.h"

namespace {

struct TSeen {
  char Caption[64];
  HWND Focus;
  HWND Cancel;
  int32_t RunFlag;
  RECT Window;
};
TSeen Seen;

void LookAround(HWND Dialog) {
  GetWindowTextA(Dialog, Seen.Caption, sizeof Seen.Caption);
  Seen.Focus = GetFocus();
  Seen.Cancel = GetDlgItem(Dialog, IDCANCEL);
  Seen.RunFlag = RunFlag;
  GetWindowRect(Dialog, &Seen.Window);
}

void GiveUp(HWND) { RunFlag = 0; }

// The answer given to the exit question as soon as it is activated, and whether it was given.
int Answer;
bool Answered;

LRESULT CALLBACK AnswerExitQuestion(int Code, WPARAM wParam, LPARAM lParam) {
  char Caption[64] = "";
  if (Code == HCBT_ACTIVATE) GetWindowTextA(reinterpret_cast<HWND>(wParam), Caption, sizeof Caption);
  if (std::strcmp(Caption, "Exit Glimmerix") == 0 && !Answered) {
    Answered = true;
    PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, MAKEWPARAM(Answer, BN_CLICKED), 0);
  }
  return CallNextHookEx(nullptr, Code, wParam, lParam);
}

// Clicks Cancel and drains as the copy loop does: the question opens inside the drain, is answered there
// and closes before the drain returns.
void CancelDuringWork(HWND Dialog) {
  Answered = false;
  HHOOK Hook = SetWindowsHookExA(WH_CBT, AnswerExitQuestion, nullptr, GetCurrentThreadId());
  PostMessageA(Dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  PumpMessages();
  UnhookWindowsHookEx(Hook);
}

TStageWork Work;
INT_PTR CALLBACK StageProc(HWND Dialog, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ProgressStageProc(Dialog, Msg, wParam, lParam, Work, FieldIProgressText);
}

INT_PTR RunStage(TStageWork StageWork) {
  static const TProgressTemplate Template;
  SetupState.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  SetupState.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  Work = StageWork;
  return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), Template.Get(), nullptr, StageProc, 0);
}

TEST(ProgressStage, WorkStartsCentredWithCaptionFocusAndRunFlag) {
  RunFlag = 0;
  Seen = TSeen();
  EXPECT_EQ(RunStage(LookAround), 1);
  EXPECT_STREQ(Seen.Caption, "Please Stand By...");
  EXPECT_EQ(Seen.Focus, Seen.Cancel);
  EXPECT_EQ(Seen.RunFlag, 1);
  EXPECT_EQ(Seen.Window.left, SetupState.ScreenWidth / 2 - (Seen.Window.right - Seen.Window.left) / 2);
  // The dialog's destruction clears the flag for the time between two stages.
  EXPECT_EQ(RunFlag, 0);
}

TEST(ProgressStage, EndCodeIsRunFlag) {
  EXPECT_EQ(RunStage(GiveUp), 0);
}

struct TCancelCase {
  const char* Name;
  int Answer;
  INT_PTR EndCode;
};

const TCancelCase CancelCases[] = {{"Yes", IDYES, 0}, {"No", IDNO, 1}};

class ProgressStageCancel : public ::testing::TestWithParam<TCancelCase> {};

TEST_P(ProgressStageCancel, QuestionDecidesTheEndCode) {
  Answer = GetParam().Answer;
  EXPECT_EQ(RunStage(CancelDuringWork), GetParam().EndCode);
  EXPECT_TRUE(Answered);
}

std::string CancelCaseName(const ::testing::TestParamInfo<TCancelCase>& Info) { return Info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Answers, ProgressStageCancel, ::testing::ValuesIn(CancelCases), CancelCaseName);

}  // namespace
