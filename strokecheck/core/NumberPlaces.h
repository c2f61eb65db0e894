#pragma once
// Where the stroke numbers of a drawing go, so that none is drawn over
// another: each just before its stroke's start, against the direction the
// stroke sets off in; when that place is taken by a number already placed,
// the nearest free place around the start (turning from there in steps of
// an eighth, then further out). Strokes are placed in order, so the first
// strokes keep their places. Coordinates are in widths of the drawing's
// square (0 to 1), as the check's drawings hold the strokes.
#include "strokecheck/core/StrokeGeometry.h"

#include <vector>

namespace strokecheck {

struct NumberLabel {
  double width = 0;   // the box of a number, in widths of the square
  double height = 0;
  double offset = 0;  // from the stroke's start to the box's centre
};

// The first distances from the start tried, as multiples of the offset,
// and the turns tried at each (eighths of a full turn).
inline constexpr double kNumberDistances[] = {1.0, 1.6, 2.3, 3.0};
inline constexpr int kNumberTurns = 8;

// One centre per stroke, in order; a stroke without points gets its centre
// at the square's middle (it draws no number).
std::vector<Point> NumberPlaces(const std::vector<Polyline>& strokes, const NumberLabel& label);

// Whether two number boxes centred at `a` and `b` overlap.
bool NumbersOverlap(Point a, Point b, const NumberLabel& label);

}  // namespace strokecheck
