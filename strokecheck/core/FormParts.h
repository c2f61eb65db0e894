#pragma once
// The parts of a kanji (its segments) beside each other: where each stands,
// how large it is, and whether it faces the model's way. A part is judged
// only once all its strokes are written, each on its own.
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/StrokeGeometry.h"

#include <vector>

namespace strokecheck {

// One part of the model: its strokes (0-based, first to last) and what is
// measured on them once.
struct ModelPart {
  int number = 0;  // from 1
  int first = 0, last = 0;
  QString word;
  Point middle;             // of its resampled points
  double width = 0, height = 0;
  double mirrorDistance = 0;  // of its strokes from themselves turned left for right
  // Of its strokes turned left for right, each from the nearest of its
  // strokes (point by point, either way round): small when its mirror
  // image is its own strokes in another order (the two of 八).
  double mirrorFromAnyStroke = 0;
  // Whether it faces one way clearly: of two strokes or more, unlike its
  // mirror image, which is not its own strokes swapped (mirrored, such a
  // part reads as those strokes written out of order, and is told so).
  bool FacesClearly() const;
};

// The parts the segments make of `strokeCount` strokes: segment ends that
// do not rise or lie beyond the last stroke end the parts there; nothing
// when fewer than two parts remain.
std::vector<ModelPart> ModelParts(const std::vector<Polyline>& modelSamples, const Segments& segments);

// The findings on the parts. `written` holds for each model stroke the
// written stroke standing for it alone (resampled, fitted onto the model's
// square), or null.
// `looseness` scales the margins of place and size (Thresholds.h).
std::vector<FormFinding> JudgeParts(const std::vector<ModelPart>& parts, const std::vector<Polyline>& modelSamples,
                                    const std::vector<const Polyline*>& written, double looseness = 1);

}  // namespace strokecheck
