/*
 * Converts between stroke trace text, with one number per line, and the fixed stroke arrays.
 * ReadStrokeTrace walks the lines with a running index, taking each count through ReadCount and
 * dividing each coordinate as it is read. WriteStrokeTrace emits the same layout, so lines it
 * writes read back to the same strokes with divisor 1.
 */
#include "handwrite/core/StrokeTrace.h"

#include "platform/Convert.h"
#include "platform/Errors.h"

#include <algorithm>

namespace {

// The count on a line, refused before it is stored when it passes the limit.
int ReadCount(const TStringList& lines, int index, int limit, const char* what,
              const QString& fileName) {
  const int count = StrToInt(lines[index]);
  // The limit is checked before the negative clamp, so -5 passes and is stored as 0.
  if (count > limit)
    throw ECapacityError(QStringLiteral("ファイル %1 の%2 %3 は上限 %4 を超えています。")
                             .arg(fileName, QString::fromUtf8(what))
                             .arg(count)
                             .arg(limit));
  return std::max(count, 0);
}

}  // namespace

void ReadStrokeTrace(const TStringList& lines, const QString& fileName, int x[][kMaxPoints],
                     int y[][kMaxPoints], int& strokeCount, int pointCount[], int divisor) {
  // Index 1 holds the stroke count and index 2 is the label, which is never read. The count is
  // stored before any stroke is read, so an error later leaves it counting strokes that were not
  // read.
  strokeCount = ReadCount(lines, 1, kMaxStrokes, "画数", fileName);
  int k = 3;
  for (int s = 0; s < strokeCount; ++s) {
    pointCount[s] = ReadCount(lines, k, kMaxPoints, "点数", fileName);
    ++k;
    for (int j = 0; j < pointCount[s]; ++j) {
      // Integer division truncates toward zero: with divisor 15, 45 becomes 3 and -7 becomes 0.
      x[s][j] = StrToInt(lines[k]) / divisor;
      y[s][j] = StrToInt(lines[k + 1]) / divisor;
      k += 2;
    }
  }
}

std::unique_ptr<StrokeTrace> ReadStrokeTraceFile(const QString& path, int divisor) {
  TStringList lines;
  lines.LoadFromFile(path);
  auto trace = std::make_unique<StrokeTrace>();
  ReadStrokeTrace(lines, path, trace->x, trace->y, trace->strokeCount, trace->pointCount, divisor);
  return trace;
}

std::vector<std::vector<QPoint>> TraceStrokes(const int x[][kMaxPoints], const int y[][kMaxPoints],
                                              int strokeCount, const int pointCount[]) {
  // Counts are clamped, so a negative stroke count gives no strokes and an out-of-range point
  // count never reads past its row.
  std::vector<std::vector<QPoint>> strokes(size_t(std::clamp(strokeCount, 0, kMaxStrokes)));
  for (size_t s = 0; s < strokes.size(); ++s)
    for (int j = 0; j < std::clamp(pointCount[s], 0, kMaxPoints); ++j) strokes[s].push_back(QPoint(x[s][j], y[s][j]));
  return strokes;
}

void WriteStrokeTrace(TStringList& lines, const int x[][kMaxPoints], const int y[][kMaxPoints],
                      int strokeCount, const int pointCount[]) {
  lines.Add(Ansi("画数"));
  lines.Add(IntToStr(strokeCount));
  lines.Add(Ansi("点数"));
  for (int s = 0; s < strokeCount; ++s) {
    lines.Add(IntToStr(pointCount[s]));
    for (int j = 0; j < pointCount[s]; ++j) {
      lines.Add(IntToStr(x[s][j]));
      lines.Add(IntToStr(y[s][j]));
    }
  }
}
