/*
 * The constructor measures every stroke in one pass and sizes both run tables to strokes ×
 * kLongestJoinedRun, so each allowed (first, count) has a slot. Run, RunMiddle and RunLength share
 * one RunShape per slot, measured on first request. RunForm keeps its own shorter resampling.
 */
#include "strokecheck/core/ModelShapes.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/Thresholds.h"

#include <numbers>

namespace strokecheck {

using namespace limits;

ModelShapes::ModelShapes(std::vector<Polyline> unitStrokes) : strokes(std::move(unitStrokes)) {
  for (const auto& stroke : strokes) {
    samples.push_back(Resample(stroke, kSamplesPerStroke));
    boxedSamples.emplace_back(samples.back());
    lengths.push_back(ArcLength(stroke));
    boxes.push_back(BoundsOf(stroke));
    middles.push_back(MiddleOf(samples.back()));
  }
  for (size_t s = 0; s < strokes.size(); ++s) dots.push_back(IsDot(strokes, s));
  // RunPlace gives first × kLongestJoinedRun + count − 1, so with a longest run of 3, first 2 and
  // count 2 take slot 7.
  runs_.resize(strokes.size() * size_t(kLongestJoinedRun));
  runForms_.resize(runs_.size());
}

double ModelShapes::MostFormTurn(int first, int count) const {
  // Only a run that is one dot stroke may be turned; any other run is turned by 0.
  return count == 1 && dots[size_t(first)] ? kDotMostTurnDegrees * std::numbers::pi / 180 : 0.0;
}

const ModelShapes::RunShape& ModelShapes::ShapeOfRun(int first, int count) const {
  return Remembered(runs_, RunPlace(first, count), [&] { return MeasureRun(first, count); });
}

ModelShapes::RunShape ModelShapes::MeasureRun(int first, int count) const {
  Polyline path;
  for (int s = first; s < first + count; ++s) path = Joined(path, strokes[size_t(s)]);
  RunShape shape;
  // A single stroke reuses the constructor's resampling; a longer run gets kSamplesPerStroke
  // points per stroke.
  shape.samples = count == 1 ? samples[size_t(first)] : Resample(path, kSamplesPerStroke * count);
  shape.middle = MiddleOf(shape.samples);
  shape.length = ArcLength(shape.samples);
  return shape;
}

const Polyline& ModelShapes::RunForm(int first, int count) const {
  // A single stroke is already on kSamplesPerStroke points, so it needs no table entry.
  if (count == 1) return samples[size_t(first)];
  return Remembered(runForms_, RunPlace(first, count),
                    [&] { return Resample(Run(first, count), kSamplesPerStroke); });
}

}  // namespace strokecheck
