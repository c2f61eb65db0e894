#pragma once
// Hand-made strokes for the stroke check's tests.
#include "strokecheck/core/StrokeCheck.h"
#include "strokecheck/core/StrokeGeometry.h"

namespace strokecheck::test {

// A straight line from a to b in `points` points.
inline Polyline Line(Point a, Point b, int points = 10) {
  Polyline out;
  for (int i = 0; i < points; ++i) out.push_back(a + (double(i) / (points - 1)) * (b - a));
  return out;
}

// Each stroke moved, scaled about its middle and its ends changed a little,
// as a child writes, then the whole (slanted by `slant`) in a 200-pixel
// box. `w`: in a square 100 wide.
inline Writing AsAChildWrites(const Writing& w, Point move, double scale, double slant = 0) {
  Writing out{{}, 200};
  for (size_t s = 0; s < w.strokes.size(); ++s) {
    const Polyline& stroke = w.strokes[s];
    const Point middle = 0.5 * (stroke.front() + stroke.back());
    const double sign = s % 2 ? -1 : 1;
    Polyline moved;
    for (Point p : stroke) {
      const Point q = middle + (1 + sign * (scale - 1)) * (p - middle) + sign * move;
      moved.push_back({q.x * 1.7 + slant * q.y + 10, q.y * 1.8 + 5});
    }
    out.strokes.push_back(moved);
  }
  return out;
}

}  // namespace strokecheck::test
