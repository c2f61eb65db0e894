#pragma once
// The first fits of a writing onto the model's square, before any stroke is
// matched: children write small, large, narrow and off-centre.
#include "strokecheck/core/StrokeGeometry.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace strokecheck {

struct Box {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();
  void Add(Point p) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  bool operator==(const Box&) const = default;
  bool Empty() const { return left > right; }
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  double Size() const { return Empty() ? 0 : std::max(Width(), Height()); }
  Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

Box BoundsOf(const std::vector<Polyline>& strokes);
Box BoundsOf(const Polyline& stroke);

Polyline Mapped(const Polyline& line, const AffineMap& map);
// Each stroke carried by `map` and resampled to the points the check
// compares strokes on (kSamplesPerStroke).
std::vector<Polyline> ResampledStrokes(const std::vector<Polyline>& strokes, const AffineMap& map = {});

// The writing's bounding box onto the model's, axis by axis. `boxWidth`
// (0 when not known) is the width of the square written in: the scale
// stays near that of writing that fills it like the model.
AffineMap BoundingBoxFit(const Box& model, const Box& writing, double boxWidth);

// The same by the spread of the ink (little moved by a short extra stroke
// or a missing one).
AffineMap InkSpreadFit(const std::vector<Polyline>& model, const std::vector<Polyline>& writing,
                       double boxWidth);

// The square written in onto the model's square: what is known of a
// writing before it is finished.
AffineMap SquareFit(double boxWidth);

// The farthest two fits carry a corner of `box` apart.
double LargestShift(const AffineMap& one, const AffineMap& other, const Box& box);

// How far a fit departs from writing that fills the box like the model:
// the square of its shift (of the box's centre) and of its log scale, each
// in units of how far children's writing commonly departs. 0 when the box
// is not known.
double DepartureFromBox(const AffineMap& fit, double boxWidth);

}  // namespace strokecheck
