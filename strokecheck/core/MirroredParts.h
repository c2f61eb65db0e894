#pragma once
// The model with one of its parts turned left for right, as a look-alike
// (LookAlikes.h): a writing nearer it than the model, stroke by stroke, is
// that part written mirrored (the strokes of a mirrored part stand where
// others of the part do, and would read as written out of order).
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/LookAlikes.h"

#include <vector>

namespace strokecheck {

// One look-alike for each part that faces one way clearly
// (ModelPart::FacesClearly). `model`: in widths of its square.
std::vector<LookAlike> MirroredPartLookAlikes(const std::vector<Polyline>& model, const Segments& segments);

}  // namespace strokecheck
