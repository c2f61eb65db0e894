#pragma once
// The model with one of its parts changed as a child may change it, as a
// look-alike (LookAlikes.h): a writing nearer it than the model, stroke by
// stroke, is the model written with that change. A part mirrored, or
// standing where another does, puts its strokes where other strokes of the
// model are, and would otherwise read as strokes written out of order, or
// be followed by the fit of the whole writing.
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/LookAlikes.h"

#include <vector>

namespace strokecheck {

// For the parts the segments make of `model` (in widths of its square):
// each part that faces one way clearly (ModelPart::FacesClearly) turned
// left for right; each part moved onto the place of another that stands
// at least kPartShift away; each two such parts exchanged.
// Made once for the model and segments last asked for, and kept.
const std::vector<LookAlike>& PartLookAlikes(const std::vector<Polyline>& model, const Segments& segments);

}  // namespace strokecheck
