#pragma once
// The form the strokes make together, judged against the model after the
// writing is fitted onto it: lengths of strokes of one direction, ends that
// pass another stroke or stop at it, strokes that cross, touch or stay
// apart (FormRelations.h), and the parts beside each other (FormParts.h).
// Only strokes that stand each for one model stroke, one to one, are
// judged; while the writing is in progress, only those written so far, so
// a finding comes at the pen-up of the later of its strokes.
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/LookAlikes.h"
#include "strokecheck/core/StrokeGeometry.h"

#include <vector>

namespace strokecheck {

// Whether the form is judged, and the kanji's parts.
struct FormOptions {
  bool judged = true;
  Segments segments;  // none: the parts are not judged
  // Other kanji of the same strokes (LookAlikes.h); none: a finished
  // writing is not compared with other kanji.
  std::vector<LookAlike> lookAlikes;
};

// The form findings. `modelSamples`: the model strokes resampled, in widths
// of the model's square; `written`: for each model stroke, the written
// stroke standing for it alone (fitted onto the model's square, resampled
// alike), or null.
// `looseness` (kLeastLooseness to 1, Thresholds.h) scales every margin.
std::vector<FormFinding> JudgeForm(const std::vector<Polyline>& modelSamples,
                                   const std::vector<const Polyline*>& written, const Segments& segments,
                                   double looseness = 1);

// How loose a writing is, from its strokes' distances from their model
// strokes after the fit (Thresholds.h, kChildDistance).
double Looseness(std::vector<double> distances);

}  // namespace strokecheck
