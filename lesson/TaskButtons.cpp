// The five task buttons: each builds a shuffled question set of its task
// type from the registration and switches the window to that task's screen.
#include "app/TForm1.h"
#include "lesson/AidLevelButtons.h"
#include "lesson/core/QuestionSet.h"
#include "platform/Convert.h"

#include <algorithm>

namespace {

// False, after telling the teacher, while no registration has been loaded.
bool RegistrationReady(TForm1& form) {
  if (form.RegistrationLoaded != 0) return true;
  form.platform().dialogs.ShowMessage(kLoadRegistrationFirst);
  return false;
}

int RepeatCount(const TForm1& form) { return StrToInt(TextOf(form.ComboBox8)); }

void SwitchScreen(TForm1& form, int taskType, TBitBtn* pressed) {
  const bool writing = IsWritingTask(taskType);
  form.PN->setVisible(writing);
  form.WriteBox->setVisible(writing);
  form.BitBtn2->show();
  form.BitBtn3->setVisible(!writing);
  form.CheckBox1->setChecked(false);
  form.Panel1->hide();
  SetFontColor(pressed, clRed);
}

void BuildSet(TForm1& form, int taskType, int repeat, TBitBtn* pressed) {
  const QString refusal = SetSizeRefusal(repeat, form.SelectedCount);
  if (!refusal.isEmpty()) {
    form.platform().dialogs.ShowMessage(refusal);
    return;
  }
  SetItems items;
  BuildItems(form, taskType, repeat, CheckedAidLevel(form), items);
  form.SeedRandom();
  form.ShuffleItems(items.Count);
  PlaceItems(form, taskType, items);
  SwitchScreen(form, taskType, pressed);
}

// Task types 2 to 5 check the registration before reading the repeat count.
void CheckThenBuild(TForm1& form, int taskType, TBitBtn* pressed) {
  if (form.DrawingDepth > 0) return;  // a model is being drawn
  if (!RegistrationReady(form)) return;
  BuildSet(form, taskType, RepeatCount(form), pressed);
}

}  // namespace

void TForm1::BitBtn4Click() {
  if (DrawingDepth > 0) return;  // a model is being drawn
  // Kanji to reading reads the repeat count first, so a count that is not
  // a number is reported even with no registration loaded.
  const int repeat = RepeatCount(*this);
  if (!RegistrationReady(*this)) return;
  BuildSet(*this, 1, repeat, BitBtn4);
}

void TForm1::BitBtn5Click() { CheckThenBuild(*this, 2, BitBtn5); }
void TForm1::BitBtn6Click() { CheckThenBuild(*this, 3, BitBtn6); }
void TForm1::BitBtn7Click() { CheckThenBuild(*this, 4, BitBtn7); }
void TForm1::BitBtn8Click() { CheckThenBuild(*this, 5, BitBtn8); }

void TForm1::SeedRandom() {
  Random.Seed(static_cast<uint32_t>(platform().clock.Now().toSecsSinceEpoch()));
}

void TForm1::ShuffleItems(int count) {
  DrawPermutation(Random, std::min(count, kShuffleCapacity), ShuffleWork);
}
