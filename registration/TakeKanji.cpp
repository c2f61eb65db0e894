// "設定⇒": the kanji selected in the grade lists and typed in Edit1 become
// the registration, shown in ListBox2.
#include "app/TForm1.h"
#include "registration/core/Editor.h"

namespace {

// Why the typed text is refused, in the teacher's words; empty when it is not.
QString TypedRefusal(const TypedCheck& check) {
  switch (check.fault) {
    case TypedFault::Space:
      return QStringLiteral("直接入力に空白があります。漢字だけを続けて入力してください");
    case TypedFault::OutsideCodePage:
      return QStringLiteral("直接入力の「%1」は、このプログラムでは使えない文字です").arg(check.character);
    case TypedFault::None:
      break;
  }
  return QString();
}

}  // namespace

void TForm1::BitBtn1Click() {
  // Refused before anything changes: such a character would be cut wrongly
  // or dropped without a word.
  if (const QString refusal = TypedRefusal(CheckTypedText(Edit1->text())); !refusal.isEmpty()) {
    platform().dialogs.ShowMessage(refusal);
    return;
  }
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
