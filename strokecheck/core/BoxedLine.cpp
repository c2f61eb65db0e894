#include "strokecheck/core/BoxedLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace strokecheck {

namespace {

// Segments per run: few enough that a run's box hugs the line, many
// enough that passing over it saves work.
constexpr size_t kSegmentsPerRun = 8;

// The square of the distance from `p` to `box` (0 inside it), rounded no
// higher than that to any point the box holds. Without a branch: which side
// of a box a point lies on is hard to foretell.
double SquaredGap(Point p, const Box& box) {
  const double dx = std::max({0.0, box.left - p.x, p.x - box.right});
  const double dy = std::max({0.0, box.top - p.y, p.y - box.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

BoxedLine::BoxedLine(Polyline line) : line_(std::move(line)) {
  for (size_t i = 1; i < line_.size(); ++i) {
    if ((i - 1) % kSegmentsPerRun == 0) runs_.push_back({});
    Run& run = runs_.back();
    run.end = i;
    // The far corner as the nearest point on the segment rounds it.
    run.box.Add(line_[i - 1]);
    run.box.Add(line_[i - 1] + (line_[i] - line_[i - 1]));
  }
}

double BoxedLine::NearerInRun(Point p, size_t run, double best) const {
  for (size_t i = RunStart(run); i <= runs_[run].end; ++i)
    best = std::min(best, SquaredDistance(p, NearestOnSegment(p, line_[i - 1], line_[i])));
  return best;
}

double BoxedLine::DistanceTo(Point p) const {
  if (line_.empty()) return std::numeric_limits<double>::max();
  double best = SquaredDistance(p, line_.front());
  if (runs_.empty()) return std::sqrt(best);
  // The run nearest by its box first, then every other whose box lies
  // nearer than the best so far: the least of the same distances, in
  // another order.
  size_t nearest = 0;
  double nearestGap = SquaredGap(p, runs_[0].box);
  for (size_t run = 1; run < runs_.size(); ++run) {
    const double gap = SquaredGap(p, runs_[run].box);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = run;
    }
  }
  best = NearerInRun(p, nearest, best);
  for (size_t run = 0; run < runs_.size(); ++run)
    if (run != nearest && SquaredGap(p, runs_[run].box) < best) best = NearerInRun(p, run, best);
  return std::sqrt(best);
}

}  // namespace strokecheck
