// The distance to a boxed line is the plain search's to the last bit: the
// stroke check's verdicts are the same either way.
#include "strokecheck/core/BoxedLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace strokecheck;

namespace {

// A curve winding about `centre` from radius `from` to `to`.
Polyline Spiral(Point centre, double from, double to, int points) {
  Polyline out;
  for (int i = 0; i < points; ++i) {
    const double share = double(i) / (points - 1);
    const double radius = from + share * (to - from);
    const double angle = 3 * std::numbers::pi * share;
    out.push_back(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
  }
  return out;
}

// Points on a grid over the line's box and a margin, the line's own points
// and the points a third of the way along each segment (nearest to the
// line, where rounding tells most).
std::vector<Point> PointsAround(const Polyline& line) {
  Box box = BoundsOf(line);
  std::vector<Point> points;
  const double margin = 0.3 * std::max(box.Size(), 1e-3);
  for (int i = 0; i <= 24; ++i)
    for (int j = 0; j <= 24; ++j)
      points.push_back({box.left - margin + (box.Width() + 2 * margin) * i / 24,
                        box.top - margin + (box.Height() + 2 * margin) * j / 24});
  for (size_t i = 0; i < line.size(); ++i) {
    points.push_back(line[i]);
    if (i > 0) points.push_back(line[i - 1] + (1.0 / 3) * (line[i] - line[i - 1]));
  }
  return points;
}

}  // namespace

TEST(BoxedLine, DistanceIsThePlainSearchsToTheLastBit) {
  const struct {
    const char* what;
    Polyline line;
  } cases[] = {
      {"one point", {{0.4, 0.6}}},
      {"one segment", {{0.1, 0.2}, {0.7, 0.5}}},
      {"a bar of many points", Resample({{0.15, 0.5}, {0.85, 0.5}}, 24)},
      {"a hook whose end comes back beside its start",
       {{0.1, 0.1}, {0.5, 0.1}, {0.9, 0.1}, {0.9, 0.3}, {0.5, 0.3}, {0.12, 0.12}, {0.1, 0.3}, {0.3, 0.4}}},
      {"a zigzag doubling back over itself", Resample({{0.1, 0.5}, {0.9, 0.52}, {0.1, 0.54}, {0.9, 0.56}}, 48)},
      {"a spiral", Spiral({0.5, 0.5}, 0.05, 0.4, 72)},
      {"points written twice (segments of no length)",
       {{0.2, 0.2}, {0.2, 0.2}, {0.4, 0.3}, {0.4, 0.3}, {0.4, 0.3}, {0.6, 0.2}, {0.6, 0.2}, {0.8, 0.7}}},
      {"far from the origin, tiny steps",
       Resample({{1000.1, -2000.3}, {1000.1000001, -2000.2999}, {1000.1000003, -2000.3000002}}, 30)},
  };
  for (const auto& c : cases) {
    const BoxedLine boxed(c.line);
    for (Point p : PointsAround(c.line)) EXPECT_EQ(boxed.DistanceTo(p), DistanceToLine(p, c.line)) << c.what;
  }
  EXPECT_EQ(BoxedLine(Polyline{}).DistanceTo({0.5, 0.5}), std::numeric_limits<double>::max());
}
