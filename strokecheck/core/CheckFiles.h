#pragma once
// The stroke check's ways in and out: stroke trace files read as point
// lists, and the verdict written as JSON.
#include "model/core/ModelScale.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

namespace strokecheck {

// The width of the square the model traces are made for, in the files'
// own units (260 pixels of 15 units each).
inline constexpr double kModelFileBoxWidth = kModelUnits;

// The strokes of a stroke trace file, coordinates as they stand. Raises the
// platform's errors (EFOpenError, EListError, EConvertError,
// ECapacityError) for a file that cannot be read or is not a trace. A
// stroke of no points is left out.
std::vector<Polyline> ReadTraceFile(const QString& path);

// The strokes of a trace (TraceStrokes, handwrite/core/StrokeTrace.h) as
// point lists. A stroke of no points is left out.
std::vector<Polyline> StrokesOf(const std::vector<std::vector<QPoint>>& traceStrokes);

// The verdict as one JSON object (UTF-8, ending with a line break):
//   {"model_strokes": N, "written_strokes": M,
//    "written": [{"number": 1, "model": [3], "order": "ok", "direction": "ok",
//                 "shape": "ok", "distance": 0.12}, ...],
//    "missing": [2], "extra": [7], "split": [[5, [5, 6]]],
//    "messages": ["..."]}
// A check of a writing in progress has the same fields, "missing" empty.
QByteArray ToJson(const StrokeCheck& check);

}  // namespace strokecheck
