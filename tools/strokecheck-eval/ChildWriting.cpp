/*
 * Makes imitation writing from model strokes, drawing every random choice from one Random whose
 * state advances with each draw, so the same seed and call order give the same writing.
 * MovedStrokes changes each stroke's ends, may add a hook flick and a wave, then moves, scales and
 * turns the stroke about its own box centre, and at last warps the whole writing. ChildWriting
 * places all strokes with one shared scale, turn and shift, resamples them unevenly and adds
 * rounded shake.
 */
#include "ChildWriting.h"

#include "strokecheck/core/CheckFiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strokecheck::eval {

uint64_t Random::Next() {
  // Each call moves the state by a fixed step and mixes the result with shifts, xors and
  // multiplies, so the sequence depends only on the starting state.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::Uniform(double low, double high) {
  // Next() >> 11 keeps 53 bits, which the factor turns into a fraction in [0, 1).
  return low + (high - low) * double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// A count of zero or less gives 0 without drawing, so no later draw shifts.
int Random::Below(int count) { return count <= 0 ? 0 : int(Next() % uint64_t(count)); }

namespace {

// Points along the line at uneven steps, first and last included.
Polyline UnevenlySpaced(const Polyline& line, double minStep, double maxStep, Random& random) {
  const double total = ArcLength(line);
  if (line.size() < 2 || total <= 0) return line;
  // Stops start at 0 and always end at the total, so both end points stay; the last gap can be
  // shorter than minStep.
  std::vector<double> stops{0};
  for (double at = random.Uniform(minStep, maxStep); at < total; at += random.Uniform(minStep, maxStep))
    stops.push_back(at);
  stops.push_back(total);
  Polyline out;
  size_t segment = 1;
  double walked = 0;
  for (double target : stops) {
    // segment only moves forward, since the stops rise. It halts at the last segment and t is
    // clamped, so a stop past that segment lands on the end point.
    while (segment < line.size() - 1 && walked + Distance(line[segment - 1], line[segment]) < target) {
      walked += Distance(line[segment - 1], line[segment]);
      ++segment;
    }
    const Point from = line[segment - 1];
    const Point to = line[segment];
    const double piece = Distance(from, to);
    const double t = piece > 0 ? std::min(1.0, std::max(0.0, (target - walked) / piece)) : 0.0;
    out.push_back(from + t * (to - from));
  }
  return out;
}

// The unit vector from a to b (zero when they meet).
Point Direction(Point a, Point b) {
  const double d = Distance(a, b);
  return d > 0 ? (1.0 / d) * (b - a) : Point{};
}

// The line with `change` added at its end: a positive change carries the
// line on along its last direction (overshot), a negative one cuts that
// much of its length off (cut short).
Polyline ChangedEnd(Polyline line, double change) {
  if (line.size() < 2) return line;
  if (change >= 0) {
    // The direction of the last tenth or so, not of the last tiny step.
    const size_t back = line.size() - 1 - std::min<size_t>(line.size() - 1, std::max<size_t>(1, line.size() / 10));
    line.push_back(line.back() + change * Direction(line[back], line.back()));
    return line;
  }
  double toCut = -change;
  // Whole last segments no longer than what remains to cut are dropped, always keeping two points.
  // The rest comes off the last segment, at most 90% of it, so that segment keeps some length.
  while (line.size() > 2 && Distance(line[line.size() - 2], line.back()) <= toCut) {
    toCut -= Distance(line[line.size() - 2], line.back());
    line.pop_back();
  }
  const Point last = line.back(), before = line[line.size() - 2];
  const double piece = Distance(before, last);
  if (piece > 0) line.back() = last + std::min(toCut, 0.9 * piece) * Direction(last, before);
  return line;
}

Point Turned(Point p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
}

}  // namespace

// Sets scale to 1 and every move, turn, end change, hook chance, warp and wobble to zero, so
// MovedStrokes keeps each stroke's shape. It still resamples the strokes and still draws random
// numbers.
StrokeMovement StrokeMovement::None() {
  StrokeMovement m;
  m.maxMove = 0;
  m.minScale = m.maxScale = 1;
  m.maxTurnDegrees = 0;
  m.maxEndChange = 0;
  m.hookShare = 0;
  m.minWarp = m.maxWarp = 0;
  m.wobble = 0;
  return m;
}

std::vector<Polyline> MovedStrokes(const std::vector<Polyline>& strokes, const StrokeMovement& m,
                                   Random& random) {
  const double box = kModelFileBoxWidth;
  const double degree = std::numbers::pi / 180;
  std::vector<Polyline> out;
  for (const Polyline& stroke : strokes) {
    const double length = ArcLength(stroke);
    // Dense enough for the ends and the wave: about a point per 1 % of the box.
    Polyline line = Resample(stroke, std::max(8, int(length / (0.01 * box)) + 2));
    if (line.empty()) {
      out.push_back(line);
      continue;
    }
    // The end changes first, then the start through a reversal, each by up to maxEndChange of the
    // stroke's original length.
    line = ChangedEnd(line, random.Uniform(-m.maxEndChange, m.maxEndChange) * length);
    line = Reversed(ChangedEnd(Reversed(line), random.Uniform(-m.maxEndChange, m.maxEndChange) * length));
    if (random.Uniform(0, 1) < m.hookShare && line.size() >= 2) {
      // A short flick back at the start or the end, turned 110° to 160°
      // either way from the line's own direction there.
      const bool atEnd = random.Below(2) == 1;
      if (!atEnd) line = Reversed(line);
      const size_t back = line.size() - 1 - std::min<size_t>(line.size() - 1, 2);
      const Point heading = Direction(line[back], line.back());
      const double side = random.Below(2) ? 1 : -1;
      const Point hook = Turned(heading, side * random.Uniform(110, 160) * degree);
      const double hookLength = random.Uniform(m.minHook, m.maxHook) * box;
      const Point from = line.back();
      for (int i = 1; i <= 3; ++i) line.push_back(from + (hookLength * i / 3) * hook);
      if (!atEnd) line = Reversed(line);
    }
    if (m.wobble > 0) {
      const double phase = random.Uniform(0, 2 * std::numbers::pi);
      const double wavelength = m.wobbleWavelength * box;
      Polyline wavy;
      double along = 0;
      for (size_t i = 0; i < line.size(); ++i) {
        if (i) along += Distance(line[i - 1], line[i]);
        // Normals come from the neighbours on both sides (one side at the ends) and the phase
        // comes from arc length, so the wave follows the line.
        const Point a = line[i ? i - 1 : 0], b = line[std::min(i + 1, line.size() - 1)];
        const Point normal = Turned(Direction(a, b), std::numbers::pi / 2);
        wavy.push_back(line[i] + (m.wobble * box * std::sin(2 * std::numbers::pi * along / wavelength + phase)) * normal);
      }
      line = wavy;
    }
    double left = line.front().x, right = left, top = line.front().y, bottom = top;
    for (Point p : line) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const Point middle{(left + right) / 2, (top + bottom) / 2};
    const double scale = random.Uniform(m.minScale, m.maxScale);
    const double angle = random.Uniform(-m.maxTurnDegrees, m.maxTurnDegrees) * degree;
    const Point move = Turned({random.Uniform(0, m.maxMove) * box, 0}, random.Uniform(0, 2 * std::numbers::pi));
    // Points are scaled and turned about the stroke's own box centre, then shifted by up to
    // maxMove of the box in a random direction.
    for (Point& p : line) p = middle + move + Turned(scale * (p - middle), angle);
    out.push_back(line);
  }
  // The whole writing gently warped: a wave of about one box's length
  // across each axis.
  const double ampX = random.Uniform(m.minWarp, m.maxWarp) * box;
  const double ampY = random.Uniform(m.minWarp, m.maxWarp) * box;
  const double waveX = random.Uniform(0.5, 1.0), waveY = random.Uniform(0.5, 1.0);
  const double phaseX = random.Uniform(0, 2 * std::numbers::pi), phaseY = random.Uniform(0, 2 * std::numbers::pi);
  // x waves with y and y waves with x, so upright strokes sway sideways and level ones sway up and
  // down, at 0.5 to 1 cycle per box width.
  for (Polyline& line : out)
    for (Point& p : line)
      p = {p.x + ampX * std::sin(2 * std::numbers::pi * waveX * p.y / box + phaseX),
           p.y + ampY * std::sin(2 * std::numbers::pi * waveY * p.x / box + phaseY)};
  return out;
}

std::pair<Polyline, Polyline> CutAt(const Polyline& stroke, double share) {
  // The first point past wanted adds an interpolated cut point to both halves: a straight stroke
  // of length 10 cut at share 0.25 splits at 2.5 along.
  const double wanted = ArcLength(stroke) * share;
  Polyline first, second;
  double walked = 0;
  for (size_t i = 0; i < stroke.size(); ++i) {
    if (i) walked += Distance(stroke[i - 1], stroke[i]);
    if (walked <= wanted) first.push_back(stroke[i]);
    else {
      if (second.empty() && i) {
        // The cut point itself ends the first piece and starts the second.
        const double piece = Distance(stroke[i - 1], stroke[i]);
        const double t = piece > 0 ? 1 - (walked - wanted) / piece : 0;
        const Point cut = stroke[i - 1] + t * (stroke[i] - stroke[i - 1]);
        first.push_back(cut);
        second.push_back(cut);
      }
      second.push_back(stroke[i]);
    }
  }
  return {first, second};
}

std::vector<Polyline> ChildWriting(const std::vector<Polyline>& modelStrokes, double boxWidth,
                                   const Distortion& d, Random& random) {
  // unit turns model-file units into box pixels. One scale per axis, one turn and one shift, each
  // drawn once, place every stroke about the box centre, so the writing moves as a whole.
  const double unit = boxWidth / kModelFileBoxWidth;
  const double scaleX = random.Uniform(d.minScale, d.maxScale);
  const double scaleY = random.Uniform(d.minScale, d.maxScale);
  const double angle = random.Uniform(-d.maxRotationDegrees, d.maxRotationDegrees) * std::numbers::pi / 180;
  const double shiftX = random.Uniform(-d.maxShift, d.maxShift) * boxWidth;
  const double shiftY = random.Uniform(-d.maxShift, d.maxShift) * boxWidth;
  const double centre = boxWidth / 2;
  std::vector<Polyline> out;
  for (const Polyline& stroke : modelStrokes) {
    Polyline placed;
    for (Point p : stroke) {
      const double x = (p.x * unit - centre) * scaleX;
      const double y = (p.y * unit - centre) * scaleY;
      placed.push_back({centre + shiftX + x * std::cos(angle) - y * std::sin(angle),
                        centre + shiftY + x * std::sin(angle) + y * std::cos(angle)});
    }
    Polyline written = UnevenlySpaced(placed, d.minStep * boxWidth, d.maxStep * boxWidth, random);
    for (Point& p : written) {
      p.x = std::round(p.x + random.Uniform(-d.shake, d.shake) * boxWidth);
      p.y = std::round(p.y + random.Uniform(-d.shake, d.shake) * boxWidth);
    }
    out.push_back(written);
  }
  return out;
}

Polyline ShortStroke(double boxWidth, Random& random) {
  const Point start{random.Uniform(0.1, 0.9) * boxWidth, random.Uniform(0.1, 0.9) * boxWidth};
  const double length = random.Uniform(0.05, 0.10) * boxWidth;
  const double angle = random.Uniform(0, 2 * std::numbers::pi);
  Polyline line;
  const int points = 6;
  for (int i = 0; i < points; ++i) {
    const double t = length * i / (points - 1);
    line.push_back({std::round(start.x + t * std::cos(angle)), std::round(start.y + t * std::sin(angle))});
  }
  return line;
}

}  // namespace strokecheck::eval
