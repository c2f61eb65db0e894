#include "model/core/Pacing.h"

#include "model/core/ModelScale.h"

#include <algorithm>
#include <cstdint>

PaceUnits PaceUnitsFor(int width) {
  const int u = width / kModelBase;
  return PaceUnits{width / 50, u, 10 * u, double(width / 15)};
}

bool ColourDue(double acc, const PaceUnits& units) { return acc >= double(units.u) * units.u; }

PaceChoice ChoosePace(double acc, const PaceUnits& units) {
  const double t = units.t;
  const double b = units.b;
  const TColor color = acc < 0.5 * t ? clRed : acc < t ? clDarkRed : clBlack;
  const double pause = acc < t ? b + b * (t - acc) / t : b;
  return PaceChoice{color, static_cast<int>(pause)};
}

double SquaredStep(int x0, int y0, int x1, int y1) {
  // In 64 bits: a response file may hold any coordinates.
  const double dx = double(int64_t(x1) - x0);
  const double dy = double(int64_t(y1) - y0);
  return dx * dx + dy * dy;
}

int StrokesInRange(int strokeCount, int first, int end) {
  // In 64 bits: the range comes from segment ends in a registration file.
  const int64_t strokes = std::min<int64_t>(int64_t(end) - first, strokeCount);
  return static_cast<int>(std::clamp<int64_t>(strokes, 0, kMaxStrokes));
}
