#pragma once
// A finished writing of as many strokes as the model, each stroke taken
// for the model stroke of its number. When the strokes, in the writing
// order, are each of the model stroke's kind but stand elsewhere (another
// kanji of the same strokes: 士 for 土, 昨 for 星, 太 for 犬), the nearest
// strokes make a tangle of order mistakes, missing and extra strokes that
// is not what the child did: the child wrote the strokes in order, and
// the form they make is what differs (FormCheck.h).
#include "strokecheck/core/FitRounds.h"

namespace strokecheck {

// Each written stroke on the model stroke of its number, the writing's box
// fitted onto the model's; its price is that of the assignment.
Fitted FitByNumber(const ModelShapes& shapes, const std::vector<Polyline>& written, double boxWidth);

// Whether the assignment to the nearest strokes of a writing of as many
// strokes as the model is a tangle: it leaves some out, joins or splits
// some, or puts several elsewhere than their numbers.
bool Tangled(const Fitted& nearest, int modelCount);

// Whether every stroke taken by number is of its model stroke's kind
// (StrokeShape.h): then that is what the child did.
bool KindsByNumber(const ModelShapes& shapes, const Fitted& byNumber);

}  // namespace strokecheck
