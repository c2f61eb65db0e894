// The score buttons "正答", "WA" and "NR": they score the question on
// screen with the captions as they stand at the press.
#include "app/TForm1.h"
#include "records/core/Scoring.h"

namespace {

bool ScoreOnScreen(TForm1& form, int code) {
  // While a model is being drawn the question on screen is not yet the one
  // QuestionIndex names: a score now would land on the previous question.
  if (form.DrawingDepth > 0) return false;
  return ScoreQuestion(form, code, CaptionOf(form.BitBtn2), CaptionOf(form.BitBtn3));
}

}  // namespace

void TForm1::BitBtn11Click() {
  if (!ScoreOnScreen(*this, kScoreCorrect)) return;
  // The label shows the count of the last correct answer; the lesson run's
  // reset of the count at a new set does not touch it.
  Label17->setText(FromAnsi(CorrectCountCaption(CorrectCount)));
  Label17->adjustSize();
}

void TForm1::BitBtn13Click() { ScoreOnScreen(*this, kScoreWrong); }

void TForm1::BitBtn12Click() { ScoreOnScreen(*this, kScoreNoResponse); }
