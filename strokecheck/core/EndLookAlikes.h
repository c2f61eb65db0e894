#pragma once
// The model with one of its ends carried on past the stroke it meets or
// stops short of, as a look-alike (LookAlikes.h): a writing nearer it than
// the model, stroke by stroke, is the model written with that end sticking
// out. Judged end by end, such an end must pass the other stroke by more
// than any child's end strays before it is told; the writing as a whole
// tells it sooner, as the stroke lies nearer the one carried on.
#include "strokecheck/core/LookAlikes.h"

#include <vector>

namespace strokecheck {

// For each end of `model` (in widths of its square) that clearly meets
// another stroke, or stops short of it, for any writing, away from that
// stroke's own ends: the model with that end carried on along its last
// direction until it passes the other stroke by kEndLookAlikeReach of its
// slack (past each, when it meets two). Its findings: the end sticks out
// (FormKind::End) past each, told once the strokes are written.
// Made once for the model last asked for, and kept.
const std::vector<LookAlike>& EndLookAlikes(const std::vector<Polyline>& model);

// The findings of an end look-alike on those ends that pass the other
// stroke in the writing too, fitted onto the look-alike (`fit`), its
// strokes taken by their numbers: a stroke nearer one carried on that
// still stops at the other stroke is not made to stick out.
std::vector<FormFinding> EndsPassing(const LookAlike& changed, const std::vector<Polyline>& written,
                                     const AffineMap& fit);

}  // namespace strokecheck
