// The rows of the editor: showing a registered kanji, showing as many rows
// as the segment count asks, and confirming the kanji ("確定").
#include "app/TForm1.h"
#include "platform/Convert.h"
#include "registration/core/Editor.h"

namespace {

// Position of the kanji selected in the registration list, -1 for none.
int SelectedRow(const TListBox* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace

void TForm1::ListBox2Click() {
  // -1 means nothing is selected; the editor is then left exactly as it was.
  const int k = SelectedRow(ListBox2);
  if (k < 0) return;
  // The stored count is clamped to 0..kEditorRows, so a larger count from a file never indexes
  // past the row arrays.
  const int rows = ShownRows(RegSegCount[k]);
  for (int s = 0; s < rows; ++s) {
    // The items are cleared before the refill so choices do not pile up over repeated clicks.
    SegEndCombo[s]->clear();
    SegEndCombo[s]->clearEditText();
  }
  // Every shown row offers "1" up to the stroke total, capped at 99; a total of 7 gives 1 to 7.
  const int choices = EndChoices(RegStrokeTotal[k]);
  for (int s = 0; s < rows; ++s)
    for (int n = 1; n <= choices; ++n) SegEndCombo[s]->addItem(QString::number(n));
  // The count box shows the stored count even where it is larger than the rows shown.
  SetText(ComboBox1, IntToStr(RegSegCount[k]));
  SetText(Edit2, RegReading[k]);
  for (int s = 0; s < rows; ++s) {
    SegEndCombo[s]->show();
    SegWordEdit[s]->show();
    SegLabel[s]->show();
    SetText(SegWordEdit[s], RegSegWord[k][s]);
    SetText(SegEndCombo[s], IntToStr(RegSegEnd[k][s]));
  }
  // Hidden rows are also emptied, so a kanji with fewer segments does not keep the texts of the
  // previous kanji.
  for (int s = rows; s < kEditorRows; ++s) {
    SegWordEdit[s]->clear();
    SegEndCombo[s]->clearEditText();
    SegEndCombo[s]->hide();
    SegWordEdit[s]->hide();
    SegLabel[s]->hide();
  }
}

void TForm1::ComboBox1Change() {
  // Text that is not a whole number makes StrToInt throw, and the rows then keep their visibility.
  const int rows = ShownRows(StrToInt(TextOf(ComboBox1)));
  for (int s = 0; s < kEditorRows; ++s) {
    // Rows are only shown or hidden, not cleared, so narrowing and then widening the count brings
    // typed texts back.
    SegEndCombo[s]->setVisible(s < rows);
    SegWordEdit[s]->setVisible(s < rows);
    SegLabel[s]->setVisible(s < rows);
  }
}

void TForm1::Button13Click() {
  EditorTexts texts;
  texts.reading = TextOf(Edit2);
  texts.count = TextOf(ComboBox1);
  // Every row is read, hidden ones too; ConfirmKanji stores only the first count of them.
  for (int s = 0; s < kEditorRows; ++s) {
    texts.ends[s] = TextOf(SegEndCombo[s]);
    texts.words[s] = TextOf(SegWordEdit[s]);
  }
  // Each refusal shows its message and returns before the caption changes.
  switch (ConfirmKanji(*this, SelectedRow(ListBox2), texts)) {
    case ConfirmOutcome::NoKanji:
      platform().dialogs.ShowMessage(QStringLiteral("漢字を指定してください\n"));
      return;
    case ConfirmOutcome::NoReading:
      platform().dialogs.ShowMessage(QStringLiteral("読みを指定して下さい\n"));
      return;
    case ConfirmOutcome::CountOutOfRange:
      platform().dialogs.ShowMessage(QStringLiteral("区分の数は0～6で指定して下さい\n"));
      return;
    case ConfirmOutcome::Confirmed:
      break;
  }
  // ConfirmedKanji accumulates over confirms, so the caption lists every kanji confirmed since the
  // last take.
  Label13->setText(FromAnsi(Ansi("確定漢字：") + ConfirmedKanji));
  Label13->adjustSize();  // the caption grows with each confirmed kanji
}
