#include "StrokeSampler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kStep = 0.25;  // spacing of the measuring polyline, pixels
constexpr double kPi = 3.14159265358979323846;

PathPoint Bezier(const CubicPiece& c, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
  return {a * c.p0.x + b * c.c1.x + d * c.c2.x + e * c.p3.x, a * c.p0.y + b * c.c1.y + d * c.c2.y + e * c.p3.y};
}

double Distance(PathPoint a, PathPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

PathPoint Between(PathPoint a, PathPoint b, double f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

// Direction of travel at each point of an even polyline (radians, unwrapped
// so that a bend adds up instead of jumping at ±π).
std::vector<double> Headings(const std::vector<PathPoint>& line) {
  std::vector<double> heading(line.size(), 0.0);
  for (size_t i = 0; i + 1 < line.size(); ++i)
    heading[i] = std::atan2(line[i + 1].y - line[i].y, line[i + 1].x - line[i].x);
  if (line.size() >= 2) heading.back() = heading[line.size() - 2];
  for (size_t i = 1; i < heading.size(); ++i) {
    while (heading[i] - heading[i - 1] > kPi) heading[i] -= 2 * kPi;
    while (heading[i] - heading[i - 1] < -kPi) heading[i] += 2 * kPi;
  }
  return heading;
}

// How far the direction turns across a window of `window` pixels centred
// on each point (cut short at the ends of the line), in radians.
std::vector<double> TurnAcross(const std::vector<double>& heading, double window) {
  const long n = long(heading.size());
  const long half = std::max(1L, std::lround(window / 2 / kStep));
  std::vector<double> turn(heading.size(), 0.0);
  for (long i = 0; i < n; ++i) {
    const long a = std::max(0L, i - half), b = std::min(n - 1, i + half);
    turn[size_t(i)] = std::fabs(heading[size_t(b)] - heading[size_t(a)]);
  }
  return turn;
}

}  // namespace

StrokeStyle StyleOfType(const std::string& type) {
  // The first alternative, up to '/', without its variant letters.
  std::string base = type.substr(0, type.find('/'));
  while (!base.empty() && base.back() >= 'a' && base.back() <= 'z') base.pop_back();
  static const char* const sweeps[] = {"㇒", "㇏", "㇀", "㇓", "㇇", "㇋", "㇜"};
  static const char* const hooks[] = {"㇚", "㇁", "㇂", "㇃", "㇆", "㇈", "㇉", "㇙", "㇖", "㇟", "㇊", "㇌"};
  StrokeStyle style;
  for (const char* s : sweeps)
    if (base == s) style.ending = StrokeEnding::Sweep;
  for (const char* s : hooks)
    if (base == s) style.ending = StrokeEnding::Hook;
  style.dot = base == "㇔";
  return style;
}

std::vector<PathPoint> EvenPolyline(const SubPath& path) {
  // A dense polyline first, then points every kStep along it.
  std::vector<PathPoint> dense{path.start};
  for (const CubicPiece& piece : path.pieces) {
    const double hull = Distance(piece.p0, piece.c1) + Distance(piece.c1, piece.c2) + Distance(piece.c2, piece.p3);
    const int parts = std::max(16, int(std::ceil(hull / 0.02)));
    for (int k = 1; k <= parts; ++k) dense.push_back(Bezier(piece, double(k) / parts));
  }
  std::vector<PathPoint> even{dense.front()};
  double carried = 0;  // length walked since the last even point
  for (size_t i = 1; i < dense.size(); ++i) {
    const double length = Distance(dense[i - 1], dense[i]);
    double at = kStep - carried;  // distance along this piece of the next even point
    while (at <= length) {
      even.push_back(Between(dense[i - 1], dense[i], at / length));
      at += kStep;
    }
    carried = length - (at - kStep);
  }
  if (Distance(even.back(), dense.back()) > 1e-9) even.push_back(dense.back());
  return even;
}

namespace {

// The last sharp turn of a line's later part, measured across `window`
// pixels: the peak of the last run of points turning by 40 degrees or more.
double LastSharpTurn(const std::vector<PathPoint>& line, double window) {
  const std::vector<double> turn = TurnAcross(Headings(line), window);
  const double length = double(line.size() - 2) * kStep + Distance(line[line.size() - 2], line.back());
  const double sharp = 40.0 * kPi / 180;
  const size_t from = size_t(length * 0.3 / kStep), to = size_t(std::max(0.0, length - 1.5) / kStep);
  double bestAt = -1, best = 0;
  for (size_t i = std::min(to, line.size() - 1); i > from; --i) {
    if (turn[i] >= sharp && turn[i] > best) {
      best = turn[i];
      bestAt = double(i) * kStep;
    } else if (bestAt >= 0 && turn[i] < sharp) {
      break;  // that run is over
    }
  }
  return bestAt;
}

}  // namespace

double HookTurnAt(const std::vector<PathPoint>& line) {
  if (line.size() < 3) return -1;
  // Most hooks turn within a few pixels; some drawings round the turn
  // into a wide bend (元 完 比), found across a wider window.
  const double tight = LastSharpTurn(line, 10.0);
  return tight >= 0 ? tight : LastSharpTurn(line, 24.0);
}

std::vector<PathPoint> SampleStroke(const SubPath& path, const StrokeStyle& style, const SpeedPlan& plan) {
  const std::vector<PathPoint> line = EvenPolyline(path);
  const size_t n = line.size();
  if (n < 2) return {line.front(), line.front()};
  std::vector<double> at(n);  // arc length of each point
  for (size_t i = 1; i < n; ++i) at[i] = at[i - 1] + Distance(line[i - 1], line[i]);
  const double length = at.back();

  // The speed limit at each point: the cruise, and slower in bends (the
  // tighter the bend, the slower: speed grows as the root of the radius).
  const double cruise = style.dot && length <= plan.dotLength ? plan.dotCruise
                                  : std::clamp(plan.cruiseBase + length * plan.cruisePerPixel, plan.cruiseMin, plan.cruiseMax);
  const std::vector<double> turn = TurnAcross(Headings(line), plan.bendWindow);
  std::vector<double> limit(n, cruise);
  for (size_t i = 0; i < n; ++i) {
    const double curvature = std::max(0.0, turn[i] - plan.bendSlack) / plan.bendWindow;
    if (curvature > 1e-9) limit[i] = std::min(cruise, plan.bend * std::sqrt(1 / curvature));
  }
  size_t hook = n;  // index of the turn into a hook, n when none
  if (style.ending == StrokeEnding::Hook) {
    const double s = HookTurnAt(line);
    if (s >= 0) {
      hook = size_t(std::lround(s / kStep));
      limit[hook] = std::min(limit[hook], plan.hookSpeed);
      for (size_t i = hook + 1; i < n; ++i) limit[i] = cruise;  // the flick runs out at full speed
    }
  }
  if (style.ending == StrokeEnding::Stop) limit[n - 1] = std::min(limit[n - 1], plan.stopSpeed);
  // A hook-type stroke with no turn near its end (然's ㇆a runs out into a
  // long sweep) is written out like a sweep.
  if (style.ending == StrokeEnding::Sweep || (style.ending == StrokeEnding::Hook && hook == n)) {
    // A sweep runs out at speed: no bend slows its last stretch.
    for (size_t i = 0; i < n; ++i)
      if (at[i] > length - plan.sweepRunOut) limit[i] = cruise;
  }

  // Speed at each point: from the pen-down, gain speed no faster than the
  // acceleration allows (the flick after a hook's turn faster), then look
  // back from every slow place so the pen brakes in time.
  std::vector<double> speed(n);
  speed[0] = std::min(plan.penDown, limit[0]);
  for (size_t i = 1; i < n; ++i) {
    const double gain = i > hook ? plan.flick : plan.accelerate;
    const double ds = at[i] - at[i - 1];
    speed[i] = std::min(limit[i], std::sqrt(speed[i - 1] * speed[i - 1] + 2 * gain * ds));
  }
  for (size_t i = n - 1; i-- > 0;) {
    const double ds = at[i + 1] - at[i];
    speed[i] = std::min(speed[i], std::sqrt(speed[i + 1] * speed[i + 1] + 2 * plan.decelerate * ds));
  }

  // Time at each point, then one sample per time step; the steps are
  // stretched a little so that the last sample falls on the stroke's end.
  std::vector<double> time(n);
  for (size_t i = 1; i < n; ++i) time[i] = time[i - 1] + 2 * (at[i] - at[i - 1]) / (speed[i - 1] + speed[i]);
  const long steps = std::max(1L, std::lround(time.back()));
  std::vector<PathPoint> samples{line.front()};
  size_t i = 1;
  for (long k = 1; k < steps; ++k) {
    const double t = time.back() * double(k) / double(steps);
    while (time[i] < t) ++i;
    samples.push_back(Between(line[i - 1], line[i], (t - time[i - 1]) / (time[i] - time[i - 1])));
  }
  samples.push_back(line.back());
  return samples;
}
