#pragma once
// Comparing a written curve with a model curve, point by point along both,
// in either direction.
#include "strokecheck/core/StrokeGeometry.h"

#include <algorithm>

namespace strokecheck {

// The price of what cannot be: a pair that is never assigned, an
// assignment that is not a valid one.
inline constexpr double kImpossible = 1e9;

// The distance of a written curve from a model curve, in either direction.
struct CurveFit {
  double forward = kImpossible;
  double backward = kImpossible;
  double Best() const { return std::min(forward, backward); }
  bool BackwardBetter(double margin) const { return backward + margin < forward; }
};

// Mean distance of two resampled curves, both ways round; impossible when
// either is empty.
CurveFit CompareCurves(const Polyline& writtenSamples, const Polyline& modelSamples);

// The written samples run the model stroke's way (reversed when they lie
// nearer it backward), so that their start is the model stroke's.
Polyline InModelsWay(Polyline writtenSamples, const Polyline& modelSamples);

}  // namespace strokecheck
