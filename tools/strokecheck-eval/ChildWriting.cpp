#include "ChildWriting.h"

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

}  // namespace

std::vector<Polyline> childWriting(const std::vector<Polyline>& modelStrokes, double boxWidth,
                                   const Distortion& d, Random& random) {
  const double unit = boxWidth / 3900.0;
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
