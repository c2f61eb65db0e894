/*
 * Compares a written curve with a model curve by the mean distance of their samples, paired in
 * order and again with the written samples reversed. InModelsWay keeps the cheaper pairing as the
 * written curve's direction.
 */
#include "strokecheck/core/CurveComparison.h"

namespace strokecheck {

CurveFit CompareCurves(const Polyline& writtenSamples, const Polyline& modelSamples) {
  const size_t n = std::min(writtenSamples.size(), modelSamples.size());
  if (n == 0) return {};
  double forward = 0, backward = 0;
  for (size_t i = 0; i < n; ++i) {
    forward += Distance(writtenSamples[i], modelSamples[i]);
    // Backward pairs the i-th model sample with the i-th written sample counted from the end.
    backward += Distance(writtenSamples[n - 1 - i], modelSamples[i]);
  }
  return {forward / double(n), backward / double(n)};
}

Polyline InModelsWay(Polyline writtenSamples, const Polyline& modelSamples) {
  const CurveFit way = CompareCurves(writtenSamples, modelSamples);
  return way.backward < way.forward ? Reversed(std::move(writtenSamples)) : writtenSamples;
}

}  // namespace strokecheck
