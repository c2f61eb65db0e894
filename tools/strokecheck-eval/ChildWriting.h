#pragma once
// Test writings made from a model trace, distorted the way children write:
// stretched or squeezed per axis, moved, slanted, shaky, unevenly paced.
#include "strokecheck/core/StrokeGeometry.h"

#include <cstdint>
#include <vector>

namespace strokecheck::eval {

// A small, portable generator (the same numbers on every platform and
// standard library): SplitMix64.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double uniform(double low, double high);  // [low, high)
  int below(int count);                     // 0 .. count - 1

 private:
  uint64_t state_;
};

struct Distortion {
  double minScale = 0.6, maxScale = 1.3;  // per axis
  double maxShift = 0.20;                 // of the box, per axis
  double maxRotationDegrees = 6;
  double shake = 0.02;                    // of the box, per point and axis
  double minStep = 0.01, maxStep = 0.05;  // point spacing, of the box
};

// The model strokes (in the model files' units, 3900 across) as written in
// a box `boxWidth` pixels wide by a child: the whole writing scaled,
// rotated and shifted about the box's centre, then each stroke resampled
// at uneven steps, every point shaken and rounded to whole pixels.
std::vector<Polyline> childWriting(const std::vector<Polyline>& modelStrokes, double boxWidth,
                                   const Distortion& distortion, Random& random);

// A short straight stroke somewhere in the box, 5 to 10 % of its width.
Polyline shortStroke(double boxWidth, Random& random);

}  // namespace strokecheck::eval
