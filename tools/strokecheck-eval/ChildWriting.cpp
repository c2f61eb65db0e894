#include "ChildWriting.h"

#include "strokecheck/core/CheckFiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strokecheck::eval {

uint64_t Random::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::uniform(double low, double high) {
  return low + (high - low) * double(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::below(int count) { return count <= 0 ? 0 : int(next() % uint64_t(count)); }

namespace {

// Points along the line at uneven steps, first and last included.
Polyline unevenlySpaced(const Polyline& line, double minStep, double maxStep, Random& random) {
  const double total = arcLength(line);
  if (line.size() < 2 || total <= 0) return line;
  std::vector<double> stops{0};
  for (double at = random.uniform(minStep, maxStep); at < total; at += random.uniform(minStep, maxStep))
    stops.push_back(at);
  stops.push_back(total);
  Polyline out;
  size_t segment = 1;
  double walked = 0;
  for (double target : stops) {
    while (segment < line.size() - 1 && walked + distance(line[segment - 1], line[segment]) < target) {
      walked += distance(line[segment - 1], line[segment]);
      ++segment;
    }
    const Point from = line[segment - 1];
    const Point to = line[segment];
    const double piece = distance(from, to);
    const double t = piece > 0 ? std::min(1.0, std::max(0.0, (target - walked) / piece)) : 0.0;
    out.push_back(from + t * (to - from));
  }
  return out;
}

// The unit vector from a to b (zero when they meet).
Point direction(Point a, Point b) {
  const double d = distance(a, b);
  return d > 0 ? (1.0 / d) * (b - a) : Point{};
}

// The line with `change` added at its end: a positive change carries the
// line on along its last direction (overshot), a negative one cuts that
// much of its length off (cut short).
Polyline changedEnd(Polyline line, double change) {
  if (line.size() < 2) return line;
  if (change >= 0) {
    // The direction of the last tenth or so, not of the last tiny step.
    const size_t back = line.size() - 1 - std::min<size_t>(line.size() - 1, std::max<size_t>(1, line.size() / 10));
    line.push_back(line.back() + change * direction(line[back], line.back()));
    return line;
  }
  double toCut = -change;
  while (line.size() > 2 && distance(line[line.size() - 2], line.back()) <= toCut) {
    toCut -= distance(line[line.size() - 2], line.back());
    line.pop_back();
  }
  const Point last = line.back(), before = line[line.size() - 2];
  const double piece = distance(before, last);
  if (piece > 0) line.back() = last + std::min(toCut, 0.9 * piece) * direction(last, before);
  return line;
}

Point turned(Point p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
}

}  // namespace

StrokeMovement StrokeMovement::none() {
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

std::vector<Polyline> movedStrokes(const std::vector<Polyline>& strokes, const StrokeMovement& m,
                                   Random& random) {
  const double box = kModelFileBoxWidth;
  const double degree = std::numbers::pi / 180;
  std::vector<Polyline> out;
  for (const Polyline& stroke : strokes) {
    const double length = arcLength(stroke);
    // Dense enough for the ends and the wave: about a point per 1 % of the box.
    Polyline line = resample(stroke, std::max(8, int(length / (0.01 * box)) + 2));
    if (line.empty()) {
      out.push_back(line);
      continue;
    }
    line = changedEnd(line, random.uniform(-m.maxEndChange, m.maxEndChange) * length);
    line = reversed(changedEnd(reversed(line), random.uniform(-m.maxEndChange, m.maxEndChange) * length));
    if (random.uniform(0, 1) < m.hookShare && line.size() >= 2) {
      // A short flick back at the start or the end, turned 110° to 160°
      // either way from the line's own direction there.
      const bool atEnd = random.below(2) == 1;
      if (!atEnd) line = reversed(line);
      const size_t back = line.size() - 1 - std::min<size_t>(line.size() - 1, 2);
      const Point heading = direction(line[back], line.back());
      const double side = random.below(2) ? 1 : -1;
      const Point hook = turned(heading, side * random.uniform(110, 160) * degree);
      const double hookLength = random.uniform(m.minHook, m.maxHook) * box;
      const Point from = line.back();
      for (int i = 1; i <= 3; ++i) line.push_back(from + (hookLength * i / 3) * hook);
      if (!atEnd) line = reversed(line);
    }
    if (m.wobble > 0) {
      const double phase = random.uniform(0, 2 * std::numbers::pi);
      const double wavelength = m.wobbleWavelength * box;
      Polyline wavy;
      double along = 0;
      for (size_t i = 0; i < line.size(); ++i) {
        if (i) along += distance(line[i - 1], line[i]);
        const Point a = line[i ? i - 1 : 0], b = line[std::min(i + 1, line.size() - 1)];
        const Point normal = turned(direction(a, b), std::numbers::pi / 2);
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
    const double scale = random.uniform(m.minScale, m.maxScale);
    const double angle = random.uniform(-m.maxTurnDegrees, m.maxTurnDegrees) * degree;
    const Point move = turned({random.uniform(0, m.maxMove) * box, 0}, random.uniform(0, 2 * std::numbers::pi));
    for (Point& p : line) p = middle + move + turned(scale * (p - middle), angle);
    out.push_back(line);
  }
  // The whole writing gently warped: a wave of about one box's length
  // across each axis.
  const double ampX = random.uniform(m.minWarp, m.maxWarp) * box;
  const double ampY = random.uniform(m.minWarp, m.maxWarp) * box;
  const double waveX = random.uniform(0.5, 1.0), waveY = random.uniform(0.5, 1.0);
  const double phaseX = random.uniform(0, 2 * std::numbers::pi), phaseY = random.uniform(0, 2 * std::numbers::pi);
  for (Polyline& line : out)
    for (Point& p : line)
      p = {p.x + ampX * std::sin(2 * std::numbers::pi * waveX * p.y / box + phaseX),
           p.y + ampY * std::sin(2 * std::numbers::pi * waveY * p.x / box + phaseY)};
  return out;
}

std::pair<Polyline, Polyline> cutAt(const Polyline& stroke, double share) {
  const double wanted = arcLength(stroke) * share;
  Polyline first, second;
  double walked = 0;
  for (size_t i = 0; i < stroke.size(); ++i) {
    if (i) walked += distance(stroke[i - 1], stroke[i]);
    if (walked <= wanted) first.push_back(stroke[i]);
    else {
      if (second.empty() && i) {
        // The cut point itself ends the first piece and starts the second.
        const double piece = distance(stroke[i - 1], stroke[i]);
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

std::vector<Polyline> childWriting(const std::vector<Polyline>& modelStrokes, double boxWidth,
                                   const Distortion& d, Random& random) {
  const double unit = boxWidth / kModelFileBoxWidth;
  const double scaleX = random.uniform(d.minScale, d.maxScale);
  const double scaleY = random.uniform(d.minScale, d.maxScale);
  const double angle = random.uniform(-d.maxRotationDegrees, d.maxRotationDegrees) * std::numbers::pi / 180;
  const double shiftX = random.uniform(-d.maxShift, d.maxShift) * boxWidth;
  const double shiftY = random.uniform(-d.maxShift, d.maxShift) * boxWidth;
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
    Polyline written = unevenlySpaced(placed, d.minStep * boxWidth, d.maxStep * boxWidth, random);
    for (Point& p : written) {
      p.x = std::round(p.x + random.uniform(-d.shake, d.shake) * boxWidth);
      p.y = std::round(p.y + random.uniform(-d.shake, d.shake) * boxWidth);
    }
    out.push_back(written);
  }
  return out;
}

Polyline shortStroke(double boxWidth, Random& random) {
  const Point start{random.uniform(0.1, 0.9) * boxWidth, random.uniform(0.1, 0.9) * boxWidth};
  const double length = random.uniform(0.05, 0.10) * boxWidth;
  const double angle = random.uniform(0, 2 * std::numbers::pi);
  Polyline line;
  const int points = 6;
  for (int i = 0; i < points; ++i) {
    const double t = length * i / (points - 1);
    line.push_back({std::round(start.x + t * std::cos(angle)), std::round(start.y + t * std::sin(angle))});
  }
  return line;
}

}  // namespace strokecheck::eval
