/*
 * Maps the checked radio button to an aid level, testing 2, then 4, then 3; otherwise Full.
 */
#include "lesson/AidLevelButtons.h"

#include "app/TForm1.h"

AidLevel CheckedAidLevel(const TForm1& form) {
  if (form.RadioButton2->isChecked()) return AidLevel::HideLastTwo;
  if (form.RadioButton4->isChecked()) return AidLevel::HideLastOne;
  if (form.RadioButton3->isChecked()) return AidLevel::None;
  return AidLevel::Full;
}
