/*
 * Places the numbers greedily in stroke order. A number is first tried one offset from its
 * stroke's start, against the way the stroke sets off. The next tries turn alternately to either
 * side at each distance in kNumberDistances, and each try is clamped inside the square. The try
 * that overlaps the boxes already placed least wins, and the search stops at the first try with no
 * overlap.
 */
#include "strokecheck/core/NumberPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strokecheck {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The way a stroke sets off: from its start to its first point a little
// way along; straight down and right for a dot.
Point SetOffDirection(const Polyline& stroke, double far) {
  for (const Point p : stroke) {
    const double d = Distance(p, stroke.front());
    // Unit vector toward the first point at least `far` from the start; a stroke with no point
    // that far counts as a dot.
    if (d >= far) return (1 / d) * (p - stroke.front());
  }
  return {std::sqrt(0.5), std::sqrt(0.5)};
}

// Kept inside the square.
Point Inside(Point centre, const NumberLabel& label) {
  return {std::clamp(centre.x, label.width / 2, 1 - label.width / 2),
          std::clamp(centre.y, label.height / 2, 1 - label.height / 2)};
}

double OverlapArea(Point a, Point b, const NumberLabel& label) {
  const double w = label.width - std::abs(a.x - b.x);
  const double h = label.height - std::abs(a.y - b.y);
  // The area two equal boxes share: with width 0.1 and centres 0.04 apart in x, w is 0.06. A gap
  // on either axis gives 0.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

bool NumbersOverlap(Point a, Point b, const NumberLabel& label) { return OverlapArea(a, b, label) > 0; }

std::vector<Point> NumberPlaces(const std::vector<Polyline>& strokes, const NumberLabel& label) {
  std::vector<Point> places;
  std::vector<Point> placed;  // of strokes with points
  for (const Polyline& stroke : strokes) {
    if (stroke.empty()) {
      places.push_back({0.5, 0.5});
      continue;
    }
    const Point away = -1 * SetOffDirection(stroke, label.offset);
    const double first = std::atan2(away.y, away.x);
    Point best{};
    // Starting at the largest value makes the first try become best even when it overlaps.
    double bestOverlap = std::numeric_limits<double>::max();
    for (const double distanceFactor : kNumberDistances) {
      // The turns stop once a free place is found, and the break below skips the further
      // distances. With no free place anywhere, the least-overlapping try is kept.
      for (int turn = 0; turn < kNumberTurns && bestOverlap > 0; ++turn) {
        // Alternately either side of the first way: 0, +1, -1, +2, -2, ...
        const int step = (turn + 1) / 2 * (turn % 2 ? 1 : -1);
        const double angle = first + step * 2 * kPi / kNumberTurns;
        const Point centre = Inside(
            stroke.front() + distanceFactor * label.offset * Point{std::cos(angle), std::sin(angle)}, label);
        double overlap = 0;
        for (const Point other : placed) overlap += OverlapArea(centre, other, label);
        if (overlap < bestOverlap) {
          best = centre;
          bestOverlap = overlap;
        }
      }
      if (bestOverlap <= 0) break;
    }
    places.push_back(best);
    placed.push_back(best);
  }
  return places;
}

}  // namespace strokecheck
