#include "strokecheck/core/LookAlikes.h"

#include "strokecheck/core/Assignment.h"
#include "strokecheck/core/ByNumberFit.h"
#include "strokecheck/core/CurveComparison.h"
#include "strokecheck/core/Memo.h"
#include "strokecheck/core/ModelShapes.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>

namespace strokecheck {

using namespace limits;

namespace {

// The model's strokes resampled, made once for the model last asked for:
// the window judges one model at every pen-up.
const std::vector<Polyline>& ResampledModel(const std::vector<Polyline>& model) {
  thread_local LastMade<std::vector<Polyline>, std::vector<Polyline>> made;
  return made.For(model, [&] { return ResampledStrokes(model); });
}

// The mean square of the distances of two resampled curves, point by
// point, whichever way round is less. Squares, not distances: how a
// child's strokes stray adds to both kanji's alike, and what differs
// between the kanji then stands out in the difference of the two.
double SquaredGap(const Polyline& writtenSamples, const Polyline& modelSamples) {
  const size_t n = std::min(writtenSamples.size(), modelSamples.size());
  if (n == 0) return kImpossible;
  double forward = 0, backward = 0;
  for (size_t i = 0; i < n; ++i) {
    forward += SquaredDistance(writtenSamples[i], modelSamples[i]);
    backward += SquaredDistance(writtenSamples[n - 1 - i], modelSamples[i]);
  }
  return std::min(forward, backward) / double(n);
}

// The written strokes, resampled, the writing's box fitted onto the
// model's.
std::vector<Polyline> BoxFitted(const std::vector<Polyline>& model, const std::vector<Polyline>& written,
                                double boxWidth) {
  return ResampledStrokes(written, BoundingBoxFit(BoundsOf(model), BoundsOf(written), boxWidth));
}

// The written strokes (box-fitted) carried on by the affine map that puts
// each stroke's points nearest to those of the model stroke it is taken
// for (`modelOf`): a writing turned, slanted or squeezed as a whole is no
// other kanji. Each is run the model stroke's way.
std::vector<Polyline> Refitted(const std::vector<Polyline>& modelSamples, std::vector<Polyline> samples,
                               const std::vector<int>& modelOf) {
  std::vector<Point> from, to;
  for (size_t w = 0; w < samples.size(); ++w) {
    const Polyline& target = modelSamples[size_t(modelOf[w])];
    samples[w] = InModelsWay(std::move(samples[w]), target);
    const size_t n = std::min(samples[w].size(), target.size());
    for (size_t i = 0; i < n; ++i) {
      from.push_back(samples[w][i]);
      to.push_back(target[i]);
    }
  }
  const AffineMap refit = FitAffine(from, to, std::vector<double>(from.size(), 1.0), kFitStiffness);
  for (Polyline& stroke : samples) stroke = Mapped(stroke, refit);
  return samples;
}

std::vector<int> ByNumber(size_t count) {
  std::vector<int> modelOf(count);
  for (size_t s = 0; s < count; ++s) modelOf[s] = int(s);
  return modelOf;
}

// Each written stroke's squared gap from the model stroke of its number.
std::vector<double> DistancesByNumber(const std::vector<Polyline>& modelSamples,
                                      const std::vector<Polyline>& writtenSamples) {
  std::vector<double> distances;
  for (size_t s = 0; s < modelSamples.size(); ++s) distances.push_back(SquaredGap(writtenSamples[s], modelSamples[s]));
  return distances;
}

// The strokes' mean squared gap from the model's, each taken for
// whichever model stroke makes the least sum, refitted by those: a
// writing of the model's kanji in another order lies near it too (while
// the child writes, with strokes of any number: one written ahead).
double LeastGapInAnyOrder(const std::vector<Polyline>& modelSamples, const std::vector<Polyline>& boxFitted) {
  const size_t m = modelSamples.size();
  // Rows for strokes not written yet cost nothing anywhere.
  auto costs = [&](const std::vector<Polyline>& samples) {
    std::vector<std::vector<double>> cost(m, std::vector<double>(m, 0.0));
    for (size_t w = 0; w < samples.size(); ++w)
      for (size_t s = 0; s < m; ++s) cost[w][s] = SquaredGap(samples[w], modelSamples[s]);
    return cost;
  };
  std::vector<int> modelOf = LeastCostAssignment(costs(boxFitted));
  modelOf.resize(boxFitted.size());
  const auto cost = costs(Refitted(modelSamples, boxFitted, modelOf));
  const std::vector<int> columnOf = LeastCostAssignment(cost);
  double sum = 0;
  for (size_t w = 0; w < boxFitted.size(); ++w) sum += cost[w][size_t(columnOf[w])];
  return boxFitted.empty() ? 0 : sum / double(boxFitted.size());
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / double(values.size());
}

// Whether each stroke of `other`, fitted by its number onto the model's,
// has the model stroke's form; its size may differ, as the part it
// belongs to is narrower or wider in the other kanji.
bool FormsOnto(const std::vector<Polyline>& model, const std::vector<Polyline>& other) {
  const ModelShapes shapes(model);
  const Fitted byNumber = FitByNumber(shapes, other, 1);
  for (size_t s = 0; s < model.size(); ++s) {
    const Polyline samples = InModelsWay(Resample(byNumber.writtenStrokes[s], kSamplesPerStroke), shapes.samples[s]);
    if (CompareForms(samples, shapes.samples[s]).share > kByNumberFormShare) return false;
  }
  return true;
}

}  // namespace

bool LooksAlike(const std::vector<Polyline>& model, const std::vector<Polyline>& other) {
  if (model.empty() || model.size() != other.size()) return false;
  for (size_t s = 0; s < model.size(); ++s)
    if (model[s].size() < 2 || other[s].size() < 2) return false;
  return FormsOnto(model, other) && FormsOnto(other, model);
}

std::optional<LookAlikeMatch> NearerLookAlike(const std::vector<Polyline>& model, const std::vector<Polyline>& written,
                                           double boxWidth, const std::vector<const LookAlike*>& lookAlikes) {
  if (lookAlikes.empty() || written.empty() || written.size() > model.size()) return std::nullopt;
  for (const Polyline& stroke : written)
    if (stroke.empty()) return std::nullopt;
  const size_t n = written.size();
  // The strokes written so far, of each kanji.
  auto first = [n](const std::vector<Polyline>& strokes) {
    return std::vector<Polyline>(strokes.begin(), strokes.begin() + std::ptrdiff_t(n));
  };
  const std::vector<Polyline> modelSoFar = first(model);
  const std::vector<Polyline>& allSamples = ResampledModel(model);
  const std::vector<Polyline> modelSamples = first(allSamples);
  const std::vector<Polyline> boxFitted = BoxFitted(modelSoFar, written, boxWidth);
  const Box modelBox = BoundsOf(modelSoFar);
  const std::vector<Polyline> onModel = Refitted(modelSamples, boxFitted, ByNumber(n));
  const std::vector<double> toModel = DistancesByNumber(modelSamples, onModel);
  const double modelDistance = Mean(toModel);
  // The model's strokes in another order: a swap, not another kanji.
  double modelInAnyOrder = -1;
  std::optional<LookAlikeMatch> nearest;
  for (size_t k = 0; k < lookAlikes.size(); ++k) {
    if (lookAlikes[k]->strokes.size() != model.size()) continue;
    const std::vector<Polyline> other = first(lookAlikes[k]->strokes);
    // A look-alike of the model's own strokes changed shares the others,
    // and often the box.
    std::vector<Polyline> otherSamples;
    for (size_t s = 0; s < n; ++s)
      otherSamples.push_back(other[s] == modelSoFar[s] ? modelSamples[s] : Resample(other[s], kSamplesPerStroke));
    const bool sameBox = BoundsOf(other) == modelBox;
    const std::vector<double> toOther = DistancesByNumber(
        otherSamples,
        Refitted(otherSamples, sameBox ? boxFitted : BoxFitted(other, written, boxWidth), ByNumber(n)));
    const double otherDistance = Mean(toOther);
    if (otherDistance + kLookAlikeMargin >= modelDistance) continue;
    // Before the writing is finished, the newest stroke may be a stray
    // line or one written ahead: every stroke lies on the look-alike's.
    if (n < model.size() && *std::max_element(toOther.begin(), toOther.end()) > kLookAlikeSoFarStrokeGap) continue;
    if (modelInAnyOrder < 0) modelInAnyOrder = LeastGapInAnyOrder(allSamples, boxFitted);
    if (otherDistance + kLookAlikeMargin >= modelInAnyOrder) continue;
    if (nearest && otherDistance >= nearest->otherDistance) continue;
    LookAlikeMatch found;
    found.index = int(k);
    found.modelDistance = modelDistance;
    found.otherDistance = otherDistance;
    for (size_t s = 0; s < n; ++s)
      if (toModel[s] - toOther[s] >= kLookAlikeStrokeMargin) found.strokes.push_back(int(s) + 1);
    nearest = found;
  }
  return nearest;
}

}  // namespace strokecheck
