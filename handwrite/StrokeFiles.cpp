// The handwriting box's strokes to and from stroke trace files. The numbers
// are taken as they stand: no scaling, no check against the box's size.
#include "handwrite/THandwriteBox.h"
#include "handwrite/core/StrokeTrace.h"

void THandwriteBox::LoadStrokes(const QString& fileName) {
  LoadedFile.clear();
  TStringList lines;
  lines.LoadFromFile(fileName);
  ReadStrokeTrace(lines, fileName, StrokeX, StrokeY, StrokeCount, PointCount, 1);
  LoadedFile = fileName;
  emit strokesChanged();
}

void THandwriteBox::SaveStrokes(const QString& fileName) {
  // Only completed strokes: the slot of a stroke in progress is left out.
  TStringList lines;
  WriteStrokeTrace(lines, StrokeX, StrokeY, StrokeCount, PointCount);
  lines.SaveToFile(fileName);
}
