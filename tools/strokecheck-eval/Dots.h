#pragma once
// The dots of a model, and a dot written at another slant: children (and
// other sources of model strokes) write a kanji's dots turned this way or
// that, which is no mistake.
#include "strokecheck/core/StrokeGeometry.h"

#include <vector>

namespace strokecheck::eval {

// The model strokes (in the model files' units, 3900 across) that are
// dots: short (under a quarter of the box), straight, heading down (not a
// bar, not a rising tick), and clear of every other stroke along its
// first three quarters (a short side of a small 口 starts on the stroke
// before it, the post of 士 crosses its bar; a dot may end on the bar
// below it). 0-based.
std::vector<int> DotsOf(const std::vector<Polyline>& model);

// The stroke turned about its middle by `degrees` (clockwise on the page,
// y pointing down).
Polyline TurnedAboutItsMiddle(const Polyline& stroke, double degrees);

}  // namespace strokecheck::eval
