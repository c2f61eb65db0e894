// "結果の記録": writes every set of the results log to a new dated file in
// 結果. The log itself is left as it is. With no set kept nothing is
// written.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "platform/StringList.h"
#include "platform/TimeStamp.h"
#include "records/ResultsFileWrite.h"
#include "records/core/ResultsFile.h"

void WriteResultsFile(TForm1& form, const AnsiString& child) {
  const AnsiString name = ResultsFileName(child, TimeStamp(form.platform().clock.Now()));
  const QString path = FileInFolder("結果", name, {{"児名", child}}, FileUse::Write);
  TStringList file;
  for (const AnsiString& line : ResultsFileLines(form, child)) file.Add(line);
  file.SaveToFile(path);
  if (form.Keeper) form.Keeper->Written();
  form.platform().dialogs.ShowMessage(QStringLiteral("結果を記録しました\n"));
}

void TForm1::Button14Click() {
  // No set kept: a file would hold only the name and two numbers.
  if (LogSetCount == 0) {
    platform().dialogs.ShowMessage(QStringLiteral("記録する結果はありません\n"));
    return;
  }
  WriteResultsFile(*this, TextOf(Edit9));
}
