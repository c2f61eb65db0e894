#pragma once
// A line asked for the distance of many points (a curve compared with
// another point by point): its segments in runs of a few, each run in a box
// that holds every point of them the search can come to, so that a run
// whose box lies farther off than the nearest point found so far is passed
// over. The distance is DistanceToLine's to the last bit: a point nearer
// than the box cannot be found in it, rounding included (the nearest point
// of a segment is `from` plus a share of `to - from`, which rounds between
// `from` and `from + (to - from)`, the corners the box is made from).
#include "strokecheck/core/StrokeGeometry.h"
#include "strokecheck/core/WritingFit.h"

#include <vector>

namespace strokecheck {

class BoxedLine {
 public:
  BoxedLine() = default;
  explicit BoxedLine(Polyline line);

  // DistanceToLine(p, line).
  double DistanceTo(Point p) const;
  const Polyline& Points() const { return line_; }

 private:
  struct Run {
    size_t end = 0;  // the run's segments end at line_[end - 1] -> line_[end]
    Box box;
  };
  // The square of the distance from `p` to the nearest of the run's
  // segments, when it is less than `best`; else `best`.
  double NearerInRun(Point p, size_t run, double best) const;
  size_t RunStart(size_t run) const { return run == 0 ? 1 : runs_[run - 1].end + 1; }

  Polyline line_;
  std::vector<Run> runs_;
};

}  // namespace strokecheck
