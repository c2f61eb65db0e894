// The start button "はじめ！": each press shows the next question of the
// set; the press after the last one ends the set and offers to log it.
#include "app/TForm1.h"
#include "lesson/AidLevelButtons.h"
#include "lesson/core/LessonRun.h"

#include <algorithm>

namespace {

void SetLabel(TLabel* label, const AnsiString& text) {
  label->setText(FromAnsi(text));
  label->adjustSize();  // labels size to their caption
}

void EndOfSet(TForm1& form) {
  SetCaption(form.BitBtn2, "END");
  SetCaption(form.BitBtn3, "-");
  IDialogs& dialogs = form.platform().dialogs;
  const bool keep = dialogs.AskYesNo(QStringLiteral("結果を記録しますか？"), QStringLiteral("記録の確認"));
  form.SetEndAnswered = 1;  // kept or not, the teacher has decided about this set
  if (!keep) return;
  if (!RecordSet(form, AidCode(CheckedAidLevel(form))))
    dialogs.ShowMessage(FullLogMessage());
  else if (form.Keeper)
    form.Keeper->SetKept();
}

// Reading and segment-word tasks: both buttons blank for half a second, then
// sized for the question and centred, then the question.
void ShowOnButtons(TForm1& form, int q) {
  SetCaption(form.BitBtn2, "-");
  SetCaption(form.BitBtn3, "-");
  form.BitBtn2->repaint();  // the blank shows during the pause
  form.BitBtn3->repaint();
  form.platform().pacer.Sleep(500);
  const int outer = form.frameGeometry().width();
  const int promptWidth = QuestionButtonWidth(form.QuestionPrompt[q], form.PromptWidth);
  const int aidWidth = QuestionButtonWidth(form.QuestionAnswer[q], form.PromptWidth);
  form.BitBtn2->setGeometry(QuestionButtonLeft(outer, promptWidth), form.BitBtn2->y(), promptWidth,
                            form.BitBtn2->height());
  form.BitBtn3->setGeometry(QuestionButtonLeft(outer, aidWidth), form.BitBtn3->y(), aidWidth,
                            form.BitBtn3->height());
  SetCaption(form.BitBtn2, form.QuestionPrompt[q]);
  SetCaption(form.BitBtn3, form.QuestionAid[q]);
}

}  // namespace

void TForm1::BitBtn10Click() {
  if (DrawingDepth > 0) return;  // a model is being drawn
  if (RegistrationLoaded == 0 && QuestionCount == 0) {
    platform().dialogs.ShowMessage(kLoadRegistrationFirst + QStringLiteral("次に課題のタイプを選んでください\n"));
    return;
  }
  if (QuestionIndex >= QuestionCount) {
    EndOfSet(*this);
    return;
  }
  const int q = QuestionIndex;
  if (q == 0) CorrectCount = 0;
  if (IsWritingTask(TaskType)) {
    if (q == 0) std::fill(std::begin(WritingSaved), std::end(WritingSaved), 0);
    SetCaption(BitBtn2, QuestionPrompt[q]);
    SetCaption(BitBtn3, QuestionAid[q]);  // hidden, but scoring captures it
    ShowModel(q);  // a model that cannot be loaded ends the press here
  } else {
    ShowOnButtons(*this, q);
  }
  QuestionIndex = q + 1;
  SetLabel(Label16, SetProgressText(QuestionCount, QuestionIndex));
  SetLabel(Label22, ShownProgressText(QuestionIndex, QuestionCount));
}
