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
  double otherSlack = 0;  // Contact (crossing): the second stroke's slack
  double arm = 0, otherArm = 0;  // Contact (crossing): how far each goes on past the other
};

// Whether the relation is clear in the model for a writing of this
// looseness (kLeastLooseness to 1: how much the writing's strokes stray
// from the model's, against a child's usual), and the state it is clear in.
bool ClearAt(const StrokeRelation& relation, double looseness, FormState& state);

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
// make clear for the neatest writing (kLeastLooseness); ClearAt says which
// are clear for a given one.
std::vector<StrokeRelation> ClearRelations(const std::vector<Polyline>& modelSamples);
// The same, made once for the model last asked for and kept: the window
// judges one model at every pen-up, and the form check and the ends
// carried on (EndLookAlikes.h) both read them.
const std::vector<StrokeRelation>& ClearRelationsOf(const std::vector<Polyline>& samples);

// The finding on one relation between the written strokes standing for its
// two model strokes (resampled, fitted onto the model's square); nothing
// when they stand as the model's do, or too near the margin to say, or the
// relation is not clear for a writing of this looseness.
std::optional<FormFinding> JudgeRelation(const StrokeRelation& relation, const Polyline& first,
                                         const Polyline& second, double looseness = 1);

}  // namespace strokecheck
