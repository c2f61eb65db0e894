#pragma once
// A stroke's own form, apart from where it lies and how large it is: a
// child's stroke a little moved, larger or turned is still the same kind of
// stroke; a bend where the model is straight, a hook where there is none or
// a dot for a line is not.
#include "strokecheck/core/StrokeGeometry.h"

namespace strokecheck {

struct FormComparison {
  double share = 0;        // mean distance of the forms, as a share of the model stroke's size
  double bend = 0;         // how much more (or less) it strays from the line between its ends
  double sizeRatio = 1;    // written size / model size, both at least half the least size
  bool different = false;  // another kind of stroke
  // The same without the bend: for a joined run, whose path between its
  // strokes the model only guesses.
  bool differentApartFromBend = false;
};

// Compares two resampled curves by their forms: each moved onto its
// middle, the written one brought to the model's size, then the mean
// distance of each from the other (so direction plays no part). With
// `mostTurn` (radians, for a dot), the written curve is first turned about
// its middle onto the model's slant when that is at most this far off.
FormComparison CompareForms(const Polyline& writtenSamples, const Polyline& modelSamples, double mostTurn = 0);

// Whether model stroke `stroke` of `strokes` (in widths of the model's
// square) is a dot, whose slant is not its form (Thresholds.h).
bool IsDot(const std::vector<Polyline>& strokes, size_t stroke);

}  // namespace strokecheck
