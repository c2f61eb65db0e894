#include "strokecheck/core/ByNumberFit.h"

#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/StrokeShape.h"

namespace strokecheck {

using namespace limits;

Fitted FitByNumber(const ModelShapes& shapes, const std::vector<Polyline>& written, double boxWidth) {
  Fitted result;
  const size_t m = shapes.strokes.size();
  if (written.size() != m) return result;
  // The box fit alone: a refit would bend the writing toward the model's
  // form, which is what is judged.
  const AffineMap fit = BoundingBoxFit(BoundsOf(shapes.strokes), BoundsOf(written), boxWidth);
  result.fit = fit;
  for (const auto& stroke : written) result.writtenStrokes.push_back(Mapped(stroke, fit));
  for (size_t s = 0; s < m; ++s) result.units.push_back(Unit{ModelRun{int(s)}});
  Matcher matcher(shapes, result.writtenStrokes);
  result.price = matcher.Price(result.units);
  return result;
}

bool Tangled(const Fitted& nearest, int modelCount) {
  if (int(nearest.units.size()) != modelCount) return false;
  if (Departures(nearest.units, modelCount) > 0) return true;
  int moved = 0;
  for (int w = 0; w < modelCount; ++w) {
    const auto& models = nearest.units[size_t(w)].models;
    if (models.size() != 1 || models[0] != w) ++moved;
  }
  return moved >= kByNumberLeastMoved;
}

bool KindsByNumber(const ModelShapes& shapes, const Fitted& byNumber) {
  if (byNumber.writtenStrokes.size() != shapes.strokes.size()) return false;
  for (size_t s = 0; s < shapes.strokes.size(); ++s) {
    const Polyline samples = InModelsWay(Resample(byNumber.writtenStrokes[s], kSamplesPerStroke), shapes.samples[s]);
    // Lenient: the part a stroke belongs to may be narrower or wider in
    // the other kanji, which stretches its strokes.
    const FormComparison form = CompareForms(samples, shapes.samples[s]);
    if (form.share > kByNumberFormShare || form.sizeRatio > kShapeSizeFactor || form.sizeRatio < 1 / kShapeSizeFactor)
      return false;
  }
  return true;
}

}  // namespace strokecheck
