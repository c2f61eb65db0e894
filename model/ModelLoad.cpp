// The model of the kanji on show: loaded from its trace file, scaled to the
// model paint box, and drawn there stroke by stroke.
#include "app/TForm1.h"
#include "handwrite/core/StrokeTrace.h"
#include "model/core/ModelScale.h"
#include "platform/Folders.h"

void TForm1::LoadModel(const AnsiString& kanji, int width) {
  // The kanji is a name piece from a registration file: it may never move
  // the path out of the traces folder.
  const QString fileName = FileInFolder("traces", kanji + ".txt", {{"漢字", kanji}}, FileUse::Read);
  TStringList lines;
  lines.LoadFromFile(fileName);
  // An error while reading leaves the count and the points read so far,
  // divided but not yet scaled.
  ReadStrokeTrace(lines, fileName, ModelX, ModelY, ModelStrokeCount, ModelPointCount,
                  kModelUnitsPerPixel);
  ModelBase = kModelBase;
  ScaleModelTrace(ModelX, ModelY, ModelStrokeCount, ModelPointCount, width);
  ModelWidth = width;
}

void TForm1::ShowModel(int position) {
  if (position < 0 || position >= kMaxQuestions) return;  // names no question
  // Ends a drawing in progress; our own drawing clears it again when it
  // starts, so it stays set only when the load fails.
  Tag = 1;
  LoadModel(QuestionAid[position], PB->width());
  PaintModelFrom = QuestionModelFrom[position];
  PaintModelTo = QuestionModelTo[position];
  DrawStrokeRange(*PB->Canvas(), ModelX, ModelY, ModelStrokeCount, ModelPointCount,
                  QuestionModelFrom[position], QuestionModelTo[position]);
  PrepareWriteBox();
}

void TForm1::Button2Click() { ShowModel(QuestionIndex); }

void TForm1::PBPaint() {
  // A repaint draws the model last loaded with that position's range, even
  // when the lesson has since moved on to another position. It is no
  // demonstration: the model appears at once, without the writing pauses.
  RedrawStrokeRange(*PB->Canvas(), ModelX, ModelY, ModelStrokeCount, ModelPointCount,
                    PaintModelFrom, PaintModelTo);
}
