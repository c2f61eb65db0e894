#pragma once
// Plane geometry for comparing handwritten strokes: polylines, resampling by
// arc length, mean point distances and the affine fit of one set of points
// onto another.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace strokecheck {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point p) { return {k * p.x, k * p.y}; }

// Plain square root: hypot's care for overflow costs several times more,
// and coordinates here are small.
inline double Distance(Point a, Point b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

inline double SquaredDistance(Point a, Point b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The point of the segment from `from` to `to` nearest to `p`: `from` plus
// a share (0 to 1) of `to - from`.
inline Point NearestOnSegment(Point p, Point from, Point to) {
  const Point along = to - from;
  const double squared = along.x * along.x + along.y * along.y;
  if (squared <= 0) return from;
  const Point rel = p - from;
  return from + std::clamp((rel.x * along.x + rel.y * along.y) / squared, 0.0, 1.0) * along;
}

using Polyline = std::vector<Point>;

double ArcLength(const Polyline& line);

// `count` points spaced evenly along the line's arc length, first and last
// included. A line of no length gives `count` copies of its first point; an
// empty line gives an empty result.
Polyline Resample(const Polyline& line, int count);

Polyline Reversed(Polyline line);

// The points of `first`, then those of `second`: two strokes as one path,
// the pen's way from the one to the other a straight line.
Polyline Joined(const Polyline& first, const Polyline& second);

// The line turned about `centre` by `angle` radians (clockwise on the page,
// y pointing down).
Polyline TurnedAbout(const Polyline& line, Point centre, double angle);

// The mean of the points (of a resampled line: the middle of its ink).
Point MiddleOf(const Polyline& points);

// The first `share` (0 to 1) of a line by arc length.
Polyline LeadingPart(const Polyline& line, double share);

// The distance from `p` to the nearest point of `line`.
double DistanceToLine(Point p, const Polyline& line);

// The nearest point of `line` to `p` (`p` itself when the line is empty).
Point NearestPointOn(const Polyline& line, Point p);

// The position of `p` along `line` as a fraction of its arc length (0 at the
// start, 1 at the end), taken at the nearest point of the line.
double PositionAlong(const Polyline& line, Point p);

// The point at `share` (0 to 1) of a resampled line's length: its points
// lie evenly along it.
Point PointAlong(const Polyline& samples, double share);

// x' = a·x + b·y + c, y' = d·x + e·y + f.
struct AffineMap {
  double a = 1, b = 0, c = 0;
  double d = 0, e = 1, f = 0;
  Point Apply(Point p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
  AffineMap Then(const AffineMap& next) const;  // next ∘ this
};

// The affine map that carries each `from` point nearest to its `to` point
// (weighted least squares), pulled toward the identity by `stiffness`, so
// that too few or lined-up points leave the unknown directions unchanged
// instead of making them up.
AffineMap FitAffine(const std::vector<Point>& from, const std::vector<Point>& to,
                    const std::vector<double>& weights, double stiffness);

}  // namespace strokecheck
