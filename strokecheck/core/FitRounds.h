#pragma once
// Rounds of assigning and refitting: from a first fit of the writing onto
// the model's square (WritingFit.h), the strokes are assigned (Matcher.h),
// the fit refined on the well-matched strokes, and again, until nothing
// moves from one stroke to another or the rounds are used up.
#include "strokecheck/core/Matcher.h"

namespace strokecheck {

struct Fitted {
  AffineMap fit;
  std::vector<Polyline> writtenStrokes;  // mapped by fit
  std::vector<Unit> units;
  double price = kImpossible;
};

// Rounds of assigning and refitting from a first fit; `soFar` as for the
// Matcher.
Fitted FitAndAssign(const ModelShapes& model, const std::vector<Polyline>& written, AffineMap fit,
                    bool soFar = false);

}  // namespace strokecheck
