#include "strokecheck/core/StrokeShape.h"

#include "strokecheck/core/BoxedLine.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strokecheck {

using namespace limits;

namespace {

// How far the curve strays from the straight line between its ends, as a
// share of `size`: nothing for a straight stroke, much for a bend or a hook.
double StraysFromItsChord(const Polyline& samples, double size) {
  if (samples.size() < 2 || size <= 0) return 0;
  const Point a = samples.front(), b = samples.back();
  const double chord = Distance(a, b);
  double most = 0;
  for (Point p : samples) {
    const double off = chord > 0 ? std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / chord
                                 : Distance(p, a);
    most = std::max(most, off);
  }
  return most / size;
}

// The slant of the line between a curve's ends, in radians.
double SlantOf(const Polyline& samples) {
  return std::atan2(samples.back().y - samples.front().y, samples.back().x - samples.front().x);
}

// The curve turned about its middle onto the model's slant (either
// direction of the line), when that is at most `mostTurn` off.
Polyline TurnedOntoSlant(const Polyline& samples, const Polyline& modelSamples, double mostTurn) {
  if (samples.size() < 2 || modelSamples.size() < 2 || Distance(samples.front(), samples.back()) <= 0 ||
      Distance(modelSamples.front(), modelSamples.back()) <= 0)
    return samples;
  double turn = SlantOf(modelSamples) - SlantOf(samples);
  // A line has no direction: the turn is taken within a half turn.
  turn = std::remainder(turn, std::numbers::pi);
  if (std::abs(turn) > mostTurn) return samples;
  return TurnedAbout(samples, MiddleOf(samples), turn);
}

}  // namespace

bool IsDot(const std::vector<Polyline>& strokes, size_t stroke) {
  const Polyline& dot = strokes[stroke];
  if (dot.size() < 2) return false;
  const double length = ArcLength(dot);
  const double chord = Distance(dot.front(), dot.back());
  if (length <= 0 || length >= kDotLongest || chord < kDotStraightness * length) return false;
  if (dot.back().y - dot.front().y < kDotLeastFall * chord) return false;
  // Clear of every other stroke but at its end: it may end on the stroke
  // below it, never start on one or cross one.
  const Polyline samples = Resample(dot, kSamplesPerStroke);
  const size_t clearPoints = size_t(kDotClearShare * double(samples.size()));
  const Box dotBox = BoundsOf(dot);
  for (size_t other = 0; other < strokes.size(); ++other) {
    if (other == stroke || strokes[other].empty()) continue;
    // A stroke whose box lies clear of the dot's lies clear of the dot.
    const Box otherBox = BoundsOf(strokes[other]);
    if (otherBox.left >= dotBox.right + kDotClearStart || otherBox.right <= dotBox.left - kDotClearStart ||
        otherBox.top >= dotBox.bottom + kDotClearStart || otherBox.bottom <= dotBox.top - kDotClearStart)
      continue;
    for (size_t i = 0; i < clearPoints; ++i)
      if (DistanceToLine(samples[i], strokes[other]) < kDotClearStart) return false;
  }
  return true;
}

FormComparison CompareForms(const Polyline& givenSamples, const Polyline& modelSamples, double mostTurn) {
  FormComparison result;
  const size_t n = std::min(givenSamples.size(), modelSamples.size());
  if (n == 0) return result;
  const Polyline turned = mostTurn > 0 ? TurnedOntoSlant(givenSamples, modelSamples, mostTurn) : Polyline{};
  const Polyline& writtenSamples = mostTurn > 0 ? turned : givenSamples;
  const double modelSize = BoundsOf(modelSamples).Size();
  const double writtenSize = BoundsOf(writtenSamples).Size();
  const double floor = kShapeLeastRatioSize;
  result.sizeRatio = std::max(writtenSize, floor) / std::max(modelSize, floor);
  // The written stroke brought to the model's size, about its middle; a
  // stroke of no size stays a point.
  const double scale = writtenSize > 0 ? std::clamp(modelSize / writtenSize, 1 / kShapeSizeFactor, kShapeSizeFactor) : 1.0;
  const Point writtenMiddle = MiddleOf(writtenSamples);
  const Point modelMiddle = MiddleOf(modelSamples);
  Polyline writtenPoints, modelPoints;
  writtenPoints.reserve(writtenSamples.size());
  modelPoints.reserve(modelSamples.size());
  for (Point p : writtenSamples) writtenPoints.push_back(scale * (p - writtenMiddle));
  for (Point p : modelSamples) modelPoints.push_back(p - modelMiddle);
  const BoxedLine writtenForm(std::move(writtenPoints)), modelForm(std::move(modelPoints));
  // Each curve's mean distance from the other, both ways: an end a little
  // short or long moves no point of the rest, as comparing point by point
  // along the length would.
  double there = 0, back = 0;
  for (Point p : writtenForm.Points()) there += modelForm.DistanceTo(p);
  for (Point p : modelForm.Points()) back += writtenForm.DistanceTo(p);
  const double mean = (there / double(writtenForm.Points().size()) + back / double(modelForm.Points().size())) / 2;
  result.share = mean / std::max(modelSize, kShapeLeastSize);
  // A bend or a hook where the model is straight (or nearly): the stroke
  // strays from the line between its ends much more than the model stroke
  // does. A stroke that bends in the model is judged by its form alone:
  // the line between its ends is short and moves much with an end cut
  // short or overshot.
  const double modelStrays = StraysFromItsChord(modelSamples, std::max(modelSize, kShapeLeastSize));
  const double writtenStrays = StraysFromItsChord(writtenSamples, std::max(writtenSize, kShapeLeastSize));
  result.bend = std::abs(writtenStrays - modelStrays);
  const bool bent = modelStrays < kShapeStraightStrays && result.bend > kShapeBendShare;
  result.differentApartFromBend = result.share > kShapeOffShare || result.sizeRatio > kShapeSizeFactor ||
                                  result.sizeRatio < 1 / kShapeSizeFactor;
  result.different = result.differentApartFromBend || bent;
  return result;
}

}  // namespace strokecheck
