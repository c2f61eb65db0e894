#pragma once
// The pace and colours of a drawn trace. Everything is measured by the
// width w of the model paint box, whatever canvas the trace is drawn on:
//   pen width  w div 50
//   u          w div 260, the colour unit: a colour is chosen each time the
//              summed squared steps since the last choice reach u²
//   b          10 × u, the base pause in ms
//   t          w div 15, the speed threshold
// With w = 384: pen width 7, u = 1, b = 10 ms, t = 25.
#include "app/core/LessonState.h"
#include "platform/Colors.h"

constexpr int kStrokePauseMs = 400;  // before every stroke

struct PaceUnits {
  int penWidth;
  int u;
  int b;
  double t;
};

PaceUnits PaceUnitsFor(int width);

// True when the summed squared steps call for a new colour (acc ≥ u²).
bool ColourDue(double acc, const PaceUnits& units);

struct PaceChoice {
  TColor color;  // red below t / 2, dark red below t, black from t
  int pauseMs;   // b + b × (t − acc) / t below t, else b; truncated
};

// Only for t > 0 (a drawing on a box narrower than 15 pixels draws nothing).
PaceChoice ChoosePace(double acc, const PaceUnits& units);

// Squared length in pixels of the step from (x0, y0) to (x1, y1).
double SquaredStep(int x0, int y0, int x1, int y1);

// How many strokes, from slot 0, a drawing of the range first .. end - 1
// draws: end - first, but no more than the trace holds, nor than its
// slots, nor fewer than none.
int StrokesInRange(int strokeCount, int first, int end);
