#pragma once
// How two strokes stand to each other, as a teacher looks at a kanji:
// which of two bars is longer, whether an end passes the stroke it comes
// to or stops at it, whether two strokes cross, touch or stay apart. Only
// relations the model makes clear are judged, and a written stroke is
// found to differ only well beyond how children's strokes vary.
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/StrokeGeometry.h"

#include <optional>
#include <vector>

namespace strokecheck {

// One relation the model has clearly between two of its strokes.
struct StrokeRelation {
  FormKind kind = FormKind::Length;  // Length, End or Contact
  int first = 0, second = 0;         // 0-based model strokes
  bool atStart = false;              // End: the first stroke's start (else its end)
  FormState model = FormState::Longer;
  double modelMeasure = 0;
  Point direction;  // Length: the direction both strokes are measured along
  double slack = 0;  // End: how far a child's end may stray from the model's
  // End: the end meets the other stroke away from that stroke's own ends
  // (not at a corner), so that going on it would cross it.
  bool acrossOther = false;
};

// How far a child's stroke end may stray from the model's, for a stroke
// of this length.
double EndSlack(double strokeLength);

// How far the end of `line` (its start when `atStart`) passes `other`:
// positive when the line crosses `other` near that end and goes on this
// far; negative when it stops short of `other`, the end pointing at it
// this far away; nothing when it does neither. Crossings further from the
// end than `nearShare` of the line's length are another stroke's business.
std::optional<double> EndReach(const Polyline& line, bool atStart, const Polyline& other,
                               double nearShare);

// Where two lines cross: how far each goes on beyond the crossing, the
// shorter of its two sides; nothing when they do not cross.
struct CrossingArms {
  double one = 0, other = 0;
};
std::optional<CrossingArms> CrossingArm(const Polyline& one, const Polyline& other);

// The least distance between two lines.
double LeastDistance(const Polyline& one, const Polyline& other);

// Every relation the model's strokes (resampled, in widths of its square)
// make clear.
std::vector<StrokeRelation> ClearRelations(const std::vector<Polyline>& modelSamples);

// The finding on one relation between the written strokes standing for its
// two model strokes (resampled, fitted onto the model's square); nothing
// when they stand as the model's do, or too near the margin to say.
std::optional<FormFinding> JudgeRelation(const StrokeRelation& relation, const Polyline& first,
                                         const Polyline& second);

}  // namespace strokecheck
