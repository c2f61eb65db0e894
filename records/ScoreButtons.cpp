// The score buttons "正答", "WA" and "NR": they score the question on
// screen with the captions as they stand at the press.
#include "app/TForm1.h"
#include "records/core/Scoring.h"

namespace {

void ScoreOnScreen(TForm1& form, int code) {
  // While a model is being drawn the question on screen is not yet the one
  // QuestionIndex names: a score now would land on the previous question.
  if (form.DrawingDepth > 0) return;
  if (!ScoreQuestion(form, code, CaptionOf(form.BitBtn2), CaptionOf(form.BitBtn3))) return;
  // The label counts the set's questions scored 正答, so a question moved
  // from 正答 to WA or NR lowers it too. The lesson run's reset of the
  // count at a new set does not touch it.
  form.Label17->setText(FromAnsi(CorrectCountCaption(form.CorrectCount)));
  form.Label17->adjustSize();
}

}  // namespace

void TForm1::BitBtn11Click() { ScoreOnScreen(*this, kScoreCorrect); }

void TForm1::BitBtn13Click() { ScoreOnScreen(*this, kScoreWrong); }

void TForm1::BitBtn12Click() { ScoreOnScreen(*this, kScoreNoResponse); }
