#include "sheets/core/ModelStrokes.h"

#include "handwrite/core/StrokeTrace.h"
#include "model/core/ModelScale.h"
#include "model/core/Pacing.h"

#include <memory>

namespace sheets {

std::vector<ModelStroke> ReadModelStrokes(const QString& path) {
  TStringList lines;
  lines.LoadFromFile(path);
  struct Trace {
    int x[kMaxStrokes][kMaxPoints];
    int y[kMaxStrokes][kMaxPoints];
    int pointCount[kMaxStrokes];
    int strokeCount = 0;
  };
  auto trace = std::make_unique<Trace>();
  // Divisor 1: the coordinates stay in file units; the pace of the ends
  // (StrokeEnds.h) is measured finer than whole model pixels.
  ReadStrokeTrace(lines, path, trace->x, trace->y, trace->strokeCount, trace->pointCount, 1);
  std::vector<ModelStroke> strokes(size_t(trace->strokeCount));
  for (int s = 0; s < trace->strokeCount; ++s)
    for (int j = 0; j < trace->pointCount[s]; ++j) strokes[size_t(s)].push_back(QPoint(trace->x[s][j], trace->y[s][j]));
  return strokes;
}

QPoint ScaleToSquare(QPoint fileUnits, int width) {
  return QPoint(ScaleModelCoordinate(fileUnits.x() / kModelUnitsPerPixel, width),
                ScaleModelCoordinate(fileUnits.y() / kModelUnitsPerPixel, width));
}

int PenWidthForSquare(int width) { return PaceUnitsFor(width).penWidth; }

}  // namespace sheets
