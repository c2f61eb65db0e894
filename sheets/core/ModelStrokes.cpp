#include "sheets/core/ModelStrokes.h"

#include "handwrite/core/StrokeTrace.h"
#include "model/core/ModelScale.h"
#include "model/core/Pacing.h"

namespace sheets {

std::vector<ModelStroke> ReadModelStrokes(const QString& path) {
  // Divisor 1: the coordinates stay in file units; the pace of the ends
  // (StrokeEnds.h) is measured finer than whole model pixels.
  return TraceStrokes(*ReadStrokeTraceFile(path, 1));
}

QPoint ScaleToSquare(QPoint fileUnits, int width) {
  return QPoint(ScaleModelCoordinate(fileUnits.x() / kModelUnitsPerPixel, width),
                ScaleModelCoordinate(fileUnits.y() / kModelUnitsPerPixel, width));
}

int PenWidthForSquare(int width) { return PaceUnitsFor(width).penWidth; }

}  // namespace sheets
