/*
 * Geometry on point lists: arc lengths, even resampling by length, reversing, joining, turning
 * about a centre, trimming to a leading share, nearest points, positions as shares of length, and
 * affine maps. Resample, LeadingPart and PositionAlong each walk the line summing segment lengths.
 * FitAffine builds weighted normal equations pulled toward the identity, and the local Solve3
 * solves them once for x and once for y. AffineMap::Then composes two maps so that this one acts
 * first.
 */
#include "strokecheck/core/StrokeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strokecheck {

double ArcLength(const Polyline& line) {
  double length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

// Empty input or a count of 0 or less gives an empty line; a line of zero length, or a count of 1,
// gives that many copies of its first point.
Polyline Resample(const Polyline& line, int count) {
  Polyline result;
  if (line.empty() || count <= 0) return result;
  result.reserve(size_t(count));
  // Arc length up to each point.
  thread_local std::vector<double> along;
  along.assign(line.size(), 0.0);
  for (size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Distance(line[i - 1], line[i]);
  const double total = along.back();
  if (total <= 0 || count == 1) {
    result.assign(size_t(count), line.front());
    return result;
  }
  // Example: total 10 and count 5 give step 2.5 and targets 0, 2.5, 5, 7.5, 10; the last target is
  // set to total exactly, so rounding in i*step cannot stop short of the end.
  const double step = total / (count - 1);
  size_t segment = 1;
  for (int i = 0; i < count; ++i) {
    const double target = (i == count - 1) ? total : i * step;
    while (segment < line.size() - 1 && along[segment] < target) ++segment;
    const Point from = line[segment - 1];
    const Point to = line[segment];
    const double piece = along[segment] - along[segment - 1];
    // A repeated point makes a piece of zero length, and t is then 0.
    const double t = piece > 0 ? std::clamp((target - along[segment - 1]) / piece, 0.0, 1.0) : 0.0;
    result.push_back(from + t * (to - from));
  }
  return result;
}

Polyline Reversed(Polyline line) {
  std::reverse(line.begin(), line.end());
  return line;
}

Polyline Joined(const Polyline& first, const Polyline& second) {
  Polyline out = first;
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

// Each point's offset from centre is turned by angle radians with the standard rotation matrix.
Polyline TurnedAbout(const Polyline& line, Point centre, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Polyline out;
  out.reserve(line.size());
  for (Point p : line) {
    const Point d = p - centre;
    out.push_back(centre + Point{c * d.x - s * d.y, s * d.x + c * d.y});
  }
  return out;
}

Point MiddleOf(const Polyline& points) {
  Point sum;
  for (Point p : points) sum = sum + p;
  // The divisor is at least 1, so an empty list gives the default Point instead of dividing by
  // zero.
  return (1.0 / double(std::max<size_t>(points.size(), 1))) * sum;
}

// Example: share 0.5 of (0,0),(4,0),(4,4), length 8, wants 4; the first piece reaches it with t=1,
// giving (0,0),(4,0). A share of 0 or less gives the first point twice.
Polyline LeadingPart(const Polyline& line, double share) {
  if (share >= 1 || line.size() < 2) return line;
  const double wanted = ArcLength(line) * std::max(share, 0.0);
  Polyline out{line.front()};
  double walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const double piece = Distance(line[i - 1], line[i]);
    if (walked + piece >= wanted) {
      const double t = piece > 0 ? (wanted - walked) / piece : 0;
      out.push_back(line[i - 1] + t * (line[i] - line[i - 1]));
      return out;
    }
    walked += piece;
    out.push_back(line[i]);
  }
  return out;
}

double DistanceToLine(Point p, const Polyline& line) {
  // An empty line is infinitely far; a single point is measured to that point.
  if (line.empty()) return std::numeric_limits<double>::max();
  // As NearestPointOn, keeping only the distance: the check's hottest loop.
  double best = SquaredDistance(p, line.front());
  for (size_t i = 1; i < line.size(); ++i) best = std::min(best, SquaredDistance(p, NearestOnSegment(p, line[i - 1], line[i])));
  return std::sqrt(best);
}

Point NearestPointOn(const Polyline& line, Point p) {
  if (line.empty()) return p;
  // Squared distances until the nearest is found.
  Point best = line.front();
  double bestSquared = SquaredDistance(p, best);
  for (size_t i = 1; i < line.size(); ++i) {
    const Point q = NearestOnSegment(p, line[i - 1], line[i]);
    const double d = SquaredDistance(p, q);
    if (d < bestSquared) {
      bestSquared = d;
      best = q;
    }
  }
  return best;
}

// Projects p onto each segment and returns where the nearest projection lies, as a share of the
// whole length; on ties the earlier one stays. Example: p=(3,5) on (0,0),(10,0) gives t=0.3, so
// 0.3.
double PositionAlong(const Polyline& line, Point p) {
  const double total = ArcLength(line);
  if (line.size() < 2 || total <= 0) return 0;
  double best = std::numeric_limits<double>::max();
  double bestAt = 0;
  double walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const Point from = line[i - 1];
    const Point along = line[i] - from;
    const double piece = Distance(line[i], from);
    double t = 0;
    if (piece > 0) {
      const Point rel = p - from;
      t = std::clamp((rel.x * along.x + rel.y * along.y) / (piece * piece), 0.0, 1.0);
    }
    const double d = Distance(p, from + t * along);
    if (d < best) {
      best = d;
      bestAt = walked + t * piece;
    }
    walked += piece;
  }
  return bestAt / total;
}

// Interpolates by sample index, so the share is of length only for evenly resampled lines.
// Example: share 0.5 over 5 samples gives at=2, samples[2].
Point PointAlong(const Polyline& samples, double share) {
  if (samples.empty()) return {};
  const double at = std::clamp(share, 0.0, 1.0) * double(samples.size() - 1);
  const size_t i = std::min(size_t(at), samples.size() - 1);
  if (i + 1 >= samples.size()) return samples.back();
  return samples[i] + (at - double(i)) * (samples[i + 1] - samples[i]);
}

// Rows (a,b,c) and (d,e,f) give x and y; the product maps p to next(this(p)).
AffineMap AffineMap::Then(const AffineMap& next) const {
  AffineMap m;
  m.a = next.a * a + next.b * d;
  m.b = next.a * b + next.b * e;
  m.c = next.a * c + next.b * f + next.c;
  m.d = next.d * a + next.e * d;
  m.e = next.d * b + next.e * e;
  m.f = next.d * c + next.e * f + next.f;
  return m;
}

namespace {

// Solves the 3 × 3 system m·x = r by Gaussian elimination with pivoting;
// false when it is singular.
bool Solve3(std::array<std::array<double, 3>, 3> m, std::array<double, 3> r,
            std::array<double, 3>& x) {
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 3; ++row)
      if (std::abs(m[row][col]) > std::abs(m[pivot][col])) pivot = row;
    // An absolute pivot below 1e-12 counts as singular.
    if (std::abs(m[pivot][col]) < 1e-12) return false;
    std::swap(m[pivot], m[col]);
    std::swap(r[pivot], r[col]);
    for (int row = col + 1; row < 3; ++row) {
      const double k = m[row][col] / m[col][col];
      for (int c = col; c < 3; ++c) m[row][c] -= k * m[col][c];
      r[row] -= k * r[col];
    }
  }
  for (int row = 2; row >= 0; --row) {
    double sum = r[row];
    for (int c = row + 1; c < 3; ++c) sum -= m[row][c] * x[c];
    x[row] = sum / m[row][row];
  }
  return true;
}

}  // namespace

// Pairs beyond the shorter of from and to are ignored, and missing weights count 1. With zero
// stiffness, points that all lie on one line make the system singular, and the default map is
// returned.
AffineMap FitAffine(const std::vector<Point>& from, const std::vector<Point>& to,
                    const std::vector<double>& weights, double stiffness) {
  // Each output coordinate is its own ridge regression on (x, y, 1), with the
  // linear part pulled toward the identity row.
  std::array<std::array<double, 3>, 3> normal{};
  std::array<double, 3> rhsX{}, rhsY{};
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    const double w = i < weights.size() ? weights[i] : 1.0;
    const std::array<double, 3> v{from[i].x, from[i].y, 1.0};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) normal[r][c] += w * v[r] * v[c];
      rhsX[r] += w * v[r] * to[i].x;
      rhsY[r] += w * v[r] * to[i].y;
    }
  }
  // Stiffness added to the diagonal and to the matching right-hand side pulls a and e toward 1 and
  // b and d toward 0. The translation column is not pulled.
  normal[0][0] += stiffness;
  normal[1][1] += stiffness;
  rhsX[0] += stiffness;  // toward x' = x
  rhsY[1] += stiffness;  // toward y' = y
  std::array<double, 3> rowX{}, rowY{};
  if (!Solve3(normal, rhsX, rowX) || !Solve3(normal, rhsY, rowY)) return {};
  return {rowX[0], rowX[1], rowX[2], rowY[0], rowY[1], rowY[2]};
}

}  // namespace strokecheck
