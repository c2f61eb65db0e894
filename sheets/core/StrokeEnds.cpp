/*
 * Measures a model stroke's steps in pixels to class its end as stop, hook, sweep or plain, then
 * picks the ends a sheet marks. ClassifyStrokeEnd reads the end speed and, for a fast end, where
 * the last brake fell. MarkedEnds then adds a length and direction test for stops.
 */
#include "sheets/core/StrokeEnds.h"

#include "model/core/ModelScale.h"

#include <cmath>

namespace sheets {
namespace {

// Step j (1-based: from point j - 1 to point j) in pixels of the 260 square.
double Step(const ModelStroke& stroke, size_t j) {
  const QPoint d = stroke[j] - stroke[j - 1];
  return std::hypot(double(d.x()), double(d.y())) / kModelUnitsPerPixel;
}

double Length(const ModelStroke& stroke) {
  double length = 0;
  for (size_t j = 1; j < stroke.size(); ++j) length += Step(stroke, j);
  return length;
}

bool EndsDownward(const ModelStroke& stroke) {
  const size_t last = stroke.size() - 1;
  // Reached only for strokes classed Stop, which have at least three points. The direction spans
  // the last three steps, or the whole stroke when it is shorter; a positive y difference means
  // heading down.
  const size_t from = last >= size_t(kEndDirectionSteps) ? last - kEndDirectionSteps : 0;
  const QPoint d = stroke[last] - stroke[from];
  return d.y() > 0 && std::abs(d.x()) <= d.y();
}

}  // namespace

StrokeEnd ClassifyStrokeEnd(const ModelStroke& stroke) {
  const size_t steps = stroke.size() > 0 ? stroke.size() - 1 : 0;
  if (steps < size_t(kEndSteps)) return StrokeEnd::Plain;
  double endSpeed = 0;
  // The mean of the last two steps: 1.0 and 1.4 give 1.2, a stop; 2.0 and 2.2 give 2.1, which lies
  // between the speeds and is plain.
  for (size_t j = steps - kEndSteps + 1; j <= steps; ++j) endSpeed += Step(stroke, j);
  endSpeed /= kEndSteps;
  if (endSpeed <= kStopEndSpeed) return StrokeEnd::Stop;
  if (endSpeed < kFastEndSpeed) return StrokeEnd::Plain;
  // The last brake after the pen first reached a fast pace, and how far
  // the pen ran from it to the end.
  bool fast = false;
  double afterBrake = -1;  // none yet
  for (size_t j = 1; j <= steps; ++j) {
    const double step = Step(stroke, j);
    if (afterBrake >= 0) afterBrake += step;
    // A slow step counts as a brake only after an earlier step was fast, and only with at least
    // two steps after it. Each later step adds to afterBrake, and a later brake starts it again
    // from zero.
    if (fast && step <= kStopEndSpeed && j + kEndSteps <= steps) afterBrake = 0;
    fast = fast || step >= kFastEndSpeed;
  }
  return afterBrake >= 0 && afterBrake < kHookFlickLength ? StrokeEnd::Hook : StrokeEnd::Sweep;
}

std::vector<EndMark> MarkedEnds(const std::vector<ModelStroke>& strokes) {
  std::vector<EndMark> marks;
  for (size_t s = 0; s < strokes.size(); ++s) {
    const StrokeEnd kind = ClassifyStrokeEnd(strokes[s]);
    const bool marked = kind == StrokeEnd::Sweep || kind == StrokeEnd::Hook ||
                        (kind == StrokeEnd::Stop && Length(strokes[s]) >= kMarkedStopLength &&
                         EndsDownward(strokes[s]));
    if (marked) marks.push_back({int(s), kind});
  }
  return marks;
}

QString EndMarkWord(StrokeEnd kind) {
  switch (kind) {
    case StrokeEnd::Stop: return QStringLiteral("とめ");
    case StrokeEnd::Hook: return QStringLiteral("はね");
    case StrokeEnd::Sweep: return QStringLiteral("はらい");
    case StrokeEnd::Plain: break;
  }
  return QString();
}

}  // namespace sheets
