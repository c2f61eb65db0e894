#pragma once
// Test writings made from a model trace, distorted the way children write.
// Two layers, each with its sizes as parameters:
//  - each stroke on its own (StrokeMovement): a child places every stroke
//    a little differently from the model: moved, larger or smaller,
//    turned, ends cut short or overshot, now and then a small hook at one
//    end, a wobbly line; and the whole writing gently warped;
//  - the whole writing (Distortion): stretched or squeezed per axis,
//    moved, slanted, shaky, unevenly paced.
#include "strokecheck/core/StrokeGeometry.h"

#include <cstdint>
#include <vector>

namespace strokecheck::eval {

// A small, portable generator (the same numbers on every platform and
// standard library): SplitMix64.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform(double low, double high);  // [low, high)
  int Below(int count);                     // 0 .. count - 1

 private:
  uint64_t state_;
};

// How each stroke departs from its model stroke. Sizes of the box are
// shares of the box's width.
struct StrokeMovement {
  double maxMove = 0.06;                  // of the box, in any direction
  double minScale = 0.8, maxScale = 1.2;  // about the stroke's middle
  double maxTurnDegrees = 8;              // about the stroke's middle
  double maxEndChange = 0.15;             // of the stroke's length, each end cut short or overshot
  double hookShare = 0.2;                 // strokes with a small hook at one end
  double minHook = 0.02, maxHook = 0.04;  // the hook's length, of the box
  double minWarp = 0.01, maxWarp = 0.04;  // the whole writing's smooth warp, of the box
  double wobble = 0.008;                  // a slow wave across the line, of the box
  double wobbleWavelength = 0.25;         // of the box

  static StrokeMovement None();  // every stroke placed as the model's
};

struct Distortion {
  double minScale = 0.6, maxScale = 1.3;  // per axis
  double maxShift = 0.20;                 // of the box, per axis
  double maxRotationDegrees = 6;
  double shake = 0.02;                    // of the box, per point and axis
  double minStep = 0.01, maxStep = 0.05;  // point spacing, of the box
};

// The strokes (in the model files' units, 3900 across) each moved on its
// own as described by `movement`, then the whole writing warped.
std::vector<Polyline> MovedStrokes(const std::vector<Polyline>& strokes, const StrokeMovement& movement,
                                   Random& random);

// The model strokes (in the model files' units, 3900 across) as written in
// a box `boxWidth` pixels wide by a child: the whole writing scaled,
// rotated and shifted about the box's centre, then each stroke resampled
// at uneven steps, every point shaken and rounded to whole pixels.
std::vector<Polyline> ChildWriting(const std::vector<Polyline>& modelStrokes, double boxWidth,
                                   const Distortion& distortion, Random& random);

// A stroke cut in two at `share` (0 to 1) of its length.
std::pair<Polyline, Polyline> CutAt(const Polyline& stroke, double share);

// A short straight stroke somewhere in the box, 5 to 10 % of its width.
Polyline ShortStroke(double boxWidth, Random& random);

}  // namespace strokecheck::eval
