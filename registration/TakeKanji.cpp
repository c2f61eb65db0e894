// "設定⇒": the kanji selected in the grade lists and typed in Edit1 become
// the registration, shown in ListBox2.
#include "app/TForm1.h"
#include "registration/core/Editor.h"

void TForm1::BitBtn1Click() {
  ListBox2->clear();
  GradeItems lists[kGrades];
  for (int g = 0; g < kGrades; ++g) {
    for (int i = 0; i < GradeList[g]->count(); ++i) {
      const QListWidgetItem* item = GradeList[g]->item(i);
      lists[g].push_back({ToAnsi(item->text()), item->isSelected()});
    }
  }
  switch (TakeKanji(*this, lists, TextOf(Edit1))) {
    case TakeOutcome::TooMany:
      platform().dialogs.ShowMessage(QStringLiteral("選択漢字は6個以内です！"));
      return;
    case TakeOutcome::NotInDictionary:
      platform().dialogs.ShowMessage(QStringLiteral("検索漢字に小学校漢字以外の文字があります"));
      return;
    case TakeOutcome::Taken:
      break;
  }
  for (int k = 0; k < SelectedCount; ++k) ListBox2->addItem(FromAnsi(SelectedKanji[k]));
}
