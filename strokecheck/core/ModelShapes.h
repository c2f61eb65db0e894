#pragma once
// The model strokes and what is measured on them once per check: each
// stroke resampled, its length, box and middle, and the same for runs of
// consecutive strokes (a joined stroke's path), made when first asked for.
#include "strokecheck/core/BoxedLine.h"
#include "strokecheck/core/StrokeGeometry.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <optional>
#include <utility>
#include <vector>

namespace strokecheck {

struct ModelShapes {
  explicit ModelShapes(std::vector<Polyline> unitStrokes);
  // The strokes first .. first + count - 1 (count at most
  // kLongestJoinedRun) as one path, with the pen's way from each to the
  // next, resampled.
  const Polyline& Run(int first, int count) const { return ShapeOfRun(first, count).samples; }
  // The same on as few points as a single stroke, for comparing forms
  // (whose distance costs the square of their number).
  const Polyline& RunForm(int first, int count) const;
  // The middle of the run's resampled points, and the length of its path.
  Point RunMiddle(int first, int count) const { return ShapeOfRun(first, count).middle; }
  double RunLength(int first, int count) const { return ShapeOfRun(first, count).length; }
  // How far a written stroke may be turned onto the run's slant before the
  // forms are compared (radians): a dot's slant is not its form.
  double MostFormTurn(int first, int count) const;

  std::vector<Polyline> strokes;  // in widths of the model's square
  std::vector<Polyline> samples;
  std::vector<BoxedLine> boxedSamples;  // the same, for distances to them
  std::vector<double> lengths;
  std::vector<Box> boxes;
  std::vector<Point> middles;  // of the resampled points
  std::vector<bool> dots;      // StrokeShape.h's IsDot

 private:
  struct RunShape {
    Polyline samples;
    Point middle;
    double length = 0;
  };
  const RunShape& ShapeOfRun(int first, int count) const;
  RunShape MeasureRun(int first, int count) const;
  // The place of a run in the tables below.
  static size_t RunPlace(int first, int count) {
    return size_t(first) * size_t(limits::kLongestJoinedRun) + size_t(count - 1);
  }
  // Made when first asked for.
  mutable std::vector<std::optional<RunShape>> runs_;
  mutable std::vector<std::optional<Polyline>> runForms_;
};

}  // namespace strokecheck
