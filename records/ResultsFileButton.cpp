// "結果の記録": writes every set of the results log to a new dated file in
// 結果. The log itself is left as it is.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "platform/StringList.h"
#include "platform/TimeStamp.h"
#include "records/core/ResultsFile.h"

void TForm1::Button14Click() {
  const AnsiString child = TextOf(Edit9);
  const AnsiString name = ResultsFileName(child, TimeStamp(platform().clock.Now()));
  const QString path = FileInFolder("結果", name, {{"児名", child}}, FileUse::Write);
  TStringList file;
  for (const AnsiString& line : ResultsFileLines(*this, child)) file.Add(line);
  file.SaveToFile(path);
  platform().dialogs.ShowMessage(QStringLiteral("結果を記録しました\n"));
}
