/*
 * Turns model strokes into a child's writing in a 384-pixel box: stretched 1.1 wide and 0.8 tall,
 * shifted by (30, 50), sheared both ways, then shaken.
 */
#include "BenchWriting.h"

#include "strokecheck/core/CheckFiles.h"

#include <cmath>

std::vector<strokecheck::Polyline> BenchChildWriting(std::vector<strokecheck::Polyline> strokes) {
  const double unit = 384.0 / strokecheck::kModelFileBoxWidth;
  const double slant = 0.05;
  int shake = 0;
  for (auto& stroke : strokes)
    for (strokecheck::Point& p : stroke) {
      const double x = p.x * unit * 1.1, y = p.y * unit * 0.8;
      // The shake cycles through -5..5 times 0.8, so every point moves at most 4 pixels.
      const double jitter = ((shake++ * 7919) % 11 - 5) * 0.8;
      p = {std::round(30 + x - slant * y + jitter), std::round(50 + y + slant * x - jitter)};
    }
  return strokes;
}
