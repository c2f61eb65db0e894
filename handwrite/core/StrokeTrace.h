#pragma once
// The stroke trace file: a trace as text, one number per line.
//   line 1   "画数" (any text, even none, is accepted when reading)
//   line 2   the number of strokes
//   line 3   "点数" (any text, even none, is accepted when reading)
//   then, stroke by stroke: its number of points, then for each point its
//   x on one line and its y on the next.
// The handwriting box stores its strokes this way (responses and writing
// records), and the model of each kanji comes in the same layout in units
// of 1/15 pixel.
#include "app/core/LessonState.h"
#include "platform/StringList.h"

#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

// A trace in its four parts, as the lesson keeps a model and the
// handwriting box its strokes (about 190 KB: best kept on the heap).
struct StrokeTrace {
  int x[kMaxStrokes][kMaxPoints] = {};
  int y[kMaxStrokes][kMaxPoints] = {};
  int strokeCount = 0;
  int pointCount[kMaxStrokes] = {};
};

// Fills a trace from the lines of a file. Each coordinate is divided by
// `divisor` (truncating toward zero) as it is read: 1 for responses, 15 for
// model traces. Lines after the last one needed are ignored.
// Errors, each raised at the line that causes it, with everything read
// before it left stored:
//   a missing line: EListError; a line that is not a whole number:
//   EConvertError; more strokes than a trace holds (kMaxStrokes) or more
//   than 1000 points in a stroke: ECapacityError naming the limit and
//   fileName, raised before that count is stored.
// A negative count is stored as 0: no strokes, or no points for that stroke.
void ReadStrokeTrace(const TStringList& lines, const QString& fileName, int x[][kMaxPoints],
                     int y[][kMaxPoints], int& strokeCount, int pointCount[], int divisor);

// The trace file at `path`, read as above. Raises EFOpenError when the file
// cannot be read, and the errors above for one that is not a whole trace.
std::unique_ptr<StrokeTrace> ReadStrokeTraceFile(const QString& path, int divisor);

// The strokes of a trace, each its points in order; a stroke of no points
// is an empty one. Counts are taken within what a trace holds.
std::vector<std::vector<QPoint>> TraceStrokes(const int x[][kMaxPoints], const int y[][kMaxPoints],
                                              int strokeCount, const int pointCount[]);
inline std::vector<std::vector<QPoint>> TraceStrokes(const StrokeTrace& trace) {
  return TraceStrokes(trace.x, trace.y, trace.strokeCount, trace.pointCount);
}

// The lines of a trace file for strokes 0 .. strokeCount - 1.
void WriteStrokeTrace(TStringList& lines, const int x[][kMaxPoints], const int y[][kMaxPoints],
                      int strokeCount, const int pointCount[]);
