#pragma once
// Model traces for the sheets: read from traces/<kanji>.txt as the
// program reads them, and placed in a square with the model drawing's own
// scaling, so a square on paper shows exactly what the model panel shows.
#include "sheets/core/SheetData.h"

#include <QString>

namespace sheets {

// The strokes of a model trace file in file units. Raises the platform's
// errors: EFOpenError when the file cannot be read, EListError,
// EConvertError or ECapacityError when it is not a whole trace.
std::vector<ModelStroke> ReadModelStrokes(const QString& path);

// A point of a model stroke in a square `width` device pixels wide, from
// its top left corner: trunc((c div 15) × width / 260) on each axis, the
// rule of the model panel (model/core/ModelScale.h).
QPoint ScaleToSquare(QPoint fileUnits, int width);

// The pen width of a drawing in a square of that width: width div 50, as
// the model panel draws (model/core/Pacing.h).
int PenWidthForSquare(int width);

}  // namespace sheets
