#include "strokecheck/core/FitRounds.h"

#include "strokecheck/core/Thresholds.h"

#include <cmath>

namespace strokecheck {

using namespace limits;

Fitted FitAndAssign(const ModelShapes& model, const std::vector<Polyline>& written, AffineMap fit, bool soFar) {
  Fitted best;
  std::vector<Unit> previous;
  // The newest stroke as written: scaled as the first fit scales the
  // writing, and neither turned nor sheared, by it or by the refits.
  Polyline newestAsWritten;
  if (soFar && !written.empty()) {
    const double scale = std::sqrt(std::abs(fit.a * fit.e - fit.b * fit.d));
    for (Point p : written.back()) newestAsWritten.push_back(scale * p);
  }
  for (int round = 0; round < kFitRounds; ++round) {
    Fitted result;
    for (const auto& stroke : written) result.writtenStrokes.push_back(Mapped(stroke, fit));
    Matcher matcher(model, result.writtenStrokes, soFar, newestAsWritten);
    result.units = matcher.Assign();
    result.fit = fit;
    result.price = matcher.Price(result.units);
    // The refit moved nothing from one stroke to another: it has settled.
    const bool settled = round > 0 && SameAssignment(result.units, previous);
    std::vector<Point> from, to;
    std::vector<double> weights;
    if (!settled && round + 1 < kFitRounds) matcher.Correspondences(result.units, from, to, weights);
    previous = result.units;
    // A refit on a few strokes may carry the others away: the round with
    // the cheapest assignment is kept.
    if (result.price < best.price || best.units.empty()) best = std::move(result);
    if (from.empty()) break;
    fit = fit.Then(FitAffine(from, to, weights, kFitStiffness));
  }
  return best;
}

}  // namespace strokecheck
