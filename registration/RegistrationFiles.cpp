// "一括記録" records the registration to a new file in data/;
// "登録情報の読込" loads one back and makes it usable for lessons.
#include "app/TForm1.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/TimeStamp.h"
#include "registration/core/RegistrationFile.h"

namespace {

// "読み未設定の漢字があります", naming the kanji: "…があります：海、右".
QString UnreadKanjiMessage(const std::vector<AnsiString>& kanji) {
  QStringList shown;
  for (const AnsiString& k : kanji) shown << FromAnsi(k);
  return QStringLiteral("読み未設定の漢字があります：%1\n").arg(shown.join(QStringLiteral("、")));
}

}  // namespace

void TForm1::Button12Click() {
  const AnsiString name = TextOf(Edit9);
  if (name.empty()) {
    platform().dialogs.ShowMessage(QStringLiteral("対象の名前を指定して下さい\n"));
    return;
  }
  if (const std::vector<AnsiString> unread = KanjiWithoutReading(*this); !unread.empty()) {
    platform().dialogs.ShowMessage(UnreadKanjiMessage(unread));
    return;
  }
  const QString path = RegistrationFilePath(*this, name, TimeStamp(platform().clock.Now()));
  TStringList file;
  for (const AnsiString& line : RegistrationLines(*this, name)) file.Add(line);
  file.SaveToFile(path);
}

void TForm1::BitBtn9Click() {
  OpenDialog1.InitialDir = ProgramPath("data");
  QString chosen;
  if (!platform().dialogs.OpenFile(OpenDialog1.InitialDir, OpenDialog1.Filter, chosen)) return;
  OpenDialog1.FileName = chosen;
  TStringList lines;
  lines.LoadFromFile(OpenDialog1.FileName);
  // The whole file is read before anything is stored: a damaged file
  // changes nothing.
  const RegistrationRead read = ParseRegistration(lines, OpenDialog1.FileName);
  RefuseEmptyRegistration(read, OpenDialog1.FileName);
  if (Keeper && !Keeper->MayChangeChild(read.name)) return;  // the earlier child's sets first
  SetText(Edit9, read.name);
  StoreRegistration(*this, read);
  ListBox2->clear();
  for (int k = 0; k < SelectedCount; ++k) ListBox2->addItem(FromAnsi(SelectedKanji[k]));
  {
    // Shown once, by the call below, whose error ends this handler.
    const QSignalBlocker quiet(ListBox2);
    ListBox2->setCurrentRow(0);
  }
  ListBox2Click();
  RegistrationLoaded = 1;
}
