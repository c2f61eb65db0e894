#pragma once
// Three short horizontal bars as a stroke trace: enough strokes for a paced
// drawing to let pending presses run between them.
#include "app/core/LessonState.h"

#include <memory>

struct ThreeBars {
  int x[kMaxStrokes][kMaxPoints] = {};
  int y[kMaxStrokes][kMaxPoints] = {};
  int pointCount[kMaxStrokes] = {2, 2, 2};
  static constexpr int strokeCount = 3;

  // Bars from x = left to x = 60, at y = 20, 60 and 100.
  static std::unique_ptr<ThreeBars> From(int left) {
    auto bars = std::make_unique<ThreeBars>();
    for (int s = 0; s < strokeCount; ++s) {
      bars->x[s][0] = left;
      bars->x[s][1] = 60;
      bars->y[s][0] = bars->y[s][1] = 20 + 40 * s;
    }
    return bars;
  }
};
