#pragma once
// Hand-made strokes for the stroke check's tests.
#include "strokecheck/core/StrokeGeometry.h"

namespace strokecheck::test {

// A straight line from a to b in `points` points.
inline Polyline Line(Point a, Point b, int points = 10) {
  Polyline out;
  for (int i = 0; i < points; ++i) out.push_back(a + (double(i) / (points - 1)) * (b - a));
  return out;
}

}  // namespace strokecheck::test
