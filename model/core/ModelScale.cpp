#include "model/core/ModelScale.h"

#include <cstdint>

int ScaleModelCoordinate(int c, int width) {
  // Integer division truncates toward zero, as trunc does. A real-valued
  // scale factor would lose a pixel on some widths (52 × 75 / 260 is 15,
  // but 52 × (75 / 260.0) falls just short of it).
  return static_cast<int>(int64_t(c) * width / kModelBase);
}

void ScaleModelTrace(int x[][kMaxPoints], int y[][kMaxPoints], int strokeCount,
                     const int pointCount[], int width) {
  for (int s = 0; s < strokeCount; ++s)
    for (int j = 0; j < pointCount[s]; ++j) {
      x[s][j] = ScaleModelCoordinate(x[s][j], width);
      y[s][j] = ScaleModelCoordinate(y[s][j], width);
    }
}
