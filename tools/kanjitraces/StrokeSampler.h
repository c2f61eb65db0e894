#pragma once
// Samples a stroke's centre line the way a steady hand would have been
// recorded: one point per fixed time step, with the pen's speed following
// the stroke. Slow where the pen comes down, fast along the stroke, slower
// into corners and sharp bends, slowing to a stop at a stopped ending,
// staying fast through a sweep-out, and a short slow-then-fast flick at a
// hook. Distances are pixels of the 260-pixel model square; speeds are
// pixels per time step.
#include "PathData.h"

#include <string>
#include <vector>

// How a stroke ends, which decides the pen's speed at its end.
enum class StrokeEnding { Stop, Sweep, Hook };

struct StrokeStyle {
  StrokeEnding ending = StrokeEnding::Stop;
  bool dot = false;  // a pressed dot, written slowly throughout when short
};

// The style of a stroke type as the drawings name it: the first of
// alternatives ("㇔/㇏" is a dot) with any variant letter dropped ("㇕a").
// Sweeps: ㇒ ㇏ ㇀ ㇓ ㇇ ㇋ ㇜; hooks: ㇚ ㇁ ㇂ ㇃ ㇆ ㇈ ㇉ ㇙ ㇖ ㇟ ㇊ ㇌;
// anything else stops.
StrokeStyle StyleOfType(const std::string& type);

// The speed plan's constants (pixels of the 260 square per time step).
struct SpeedPlan {
  double penDown = 1.2;       // speed where the pen comes down
  double accelerate = 0.3;    // gain of speed² per pixel / 2 along the stroke
  double decelerate = 0.25;   // loss of speed² per pixel / 2 before a slow place
  double stopSpeed = 1.1;     // last step of a stopped ending
  double hookSpeed = 1.1;     // at the turn into a hook
  double flick = 1.6;         // acceleration out of a hook's turn
  double cruiseBase = 3.9;    // cruise = clamp(base + length × perPixel, min, max)
  double cruisePerPixel = 1.0 / 120;
  double cruiseMin = 4.6;     // cruising speed of the shortest strokes
  double cruiseMax = 6.0;     // ... and of the longest
  double sweepRunOut = 12.0;  // pixels at a sweep's end that no bend slows
  double dotCruise = 2.6;     // cruising speed of a dot
  double dotLength = 40.0;    // a longer "dot" (以's last stroke) is written at full speed
  double bend = 0.6;          // speed limit in a bend: bend × √radius
  double bendWindow = 8.0;    // pixels over which a bend's turning is measured
  double bendSlack = 0.2;     // radians of turning in that window taken as straight
};

// Where along the stroke the pen turns into a hook's flick (the last sharp
// turn after the first 30% of the stroke), or a negative value when there
// is none; such a stroke is written out like a sweep.
double HookTurnAt(const std::vector<PathPoint>& line);

// The stroke's points at a fixed time step: the first is the path's start,
// the last its end. The path is in pixels of the 260 square.
std::vector<PathPoint> SampleStroke(const SubPath& path, const StrokeStyle& style,
                                    const SpeedPlan& plan = SpeedPlan());

// The centre line as points 0.25 pixel apart along it (the last one the
// path's end), for measuring.
std::vector<PathPoint> EvenPolyline(const SubPath& path);
