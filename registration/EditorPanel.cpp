// Opening and closing the registration panel, and clearing the selection
// of the grade lists.
#include "app/TForm1.h"

void TForm1::CheckBox1Click() {
  const bool open = CheckBox1->isChecked();
  BitBtn2->setVisible(!open);
  Panel1->setVisible(open);
}

void TForm1::Button11Click() {
  for (TListBox* list : GradeList) list->clearSelection();
}
