// "書字記録": writes the strokes of the handwriting box as a record file in
// 結果 and marks the question on screen as recorded.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "platform/TimeStamp.h"
#include "records/core/WritingRecord.h"

void TForm1::Button9Click() {
  if (DrawingDepth > 0) return;  // a model is being drawn: see the score buttons
  const int p = WritingRecordPosition(*this);
  if (p < 0) {
    platform().dialogs.ShowMessage(QStringLiteral("書字の記録はありません\n"));
    return;
  }
  // An empty box: a record of no strokes would be listed for replay.
  if (WriteBox->StrokeCount == 0) {
    platform().dialogs.ShowMessage(QStringLiteral("書字欄に字が書かれていません\n"));
    return;
  }
  const AnsiString stamp = TimeStamp(platform().clock.Now());
  const AnsiString child = TextOf(Edit9);
  const AnsiString kanji = QuestionAid[p];
  const AnsiString name = WritingRecordName(child, kanji, stamp);
  // The child's name and the kanji come from outside: a piece that could
  // move the path is refused before anything is written.
  WriteBox->SaveStrokes(FileInFolder("結果", name, {{"児名", child}, {"漢字", kanji}}, FileUse::Write));
  MarkWritingRecorded(*this, p, name);
  platform().dialogs.ShowMessage(QStringLiteral("書字を記録しました\n"));
}
