#pragma once
// Three short horizontal bars as a stroke trace: enough strokes for a paced
// drawing to let pending presses run between them.
#include "handwrite/core/StrokeTrace.h"

#include <memory>

// Bars from x = left to x = 60, at y = 20, 60 and 100.
inline std::unique_ptr<StrokeTrace> ThreeBars(int left) {
  auto bars = std::make_unique<StrokeTrace>();
  bars->strokeCount = 3;
  for (int s = 0; s < bars->strokeCount; ++s) {
    bars->pointCount[s] = 2;
    bars->x[s][0] = left;
    bars->x[s][1] = 60;
    bars->y[s][0] = bars->y[s][1] = 20 + 40 * s;
  }
  return bars;
}
