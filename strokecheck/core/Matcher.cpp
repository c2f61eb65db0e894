/*
 * Measures a writing against a model once per fitting round. The constructor resamples, measures
 * and boxes each written stroke, sizes every table, and compares every written stroke with every
 * model stroke. Runs, resampled runs, forms and the newest stroke's form distances are measured
 * only on first request through Remembered, then kept for the round. Correspondences turns an
 * assignment into weighted point pairs for refitting, each stroke trusted less the further it lies
 * from its model stroke.
 */
#include "strokecheck/core/Matcher.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

Matcher::Matcher(const ModelShapes& model, const std::vector<Polyline>& written, bool soFar,
                 const Polyline& newestAsWritten)
    : shapes_(model), written_(written), soFar_(soFar) {
  const int n = int(written.size());
  const int m = ModelCount();
  for (const auto& stroke : written) {
    writtenSamples_.push_back(Resample(stroke, kSamplesPerStroke));
    boxedWrittenSamples_.emplace_back(writtenSamples_.back());
    writtenLength_.push_back(ArcLength(stroke));
    writtenBox_.push_back(BoundsOf(stroke));
    writtenMiddle_.push_back(MiddleOf(writtenSamples_.back()));
    smoothLength_.push_back(ArcLength(writtenSamples_.back()));
  }
  // Only a writing in progress has a newest form; with no unfitted stroke given, the fitted
  // stroke's samples are used.
  if (soFar && n > 0)
    newestForm_ = newestAsWritten.empty() ? writtenSamples_.back() : Resample(newestAsWritten, kSamplesPerStroke);
  // Tables by stroke pair hold n·m slots and tables by stroke and run n·m·kLongestJoinedRun; for
  // example, 3 written and 5 model strokes with runs up to 3 give 15 and 45 slots.
  const size_t pairs = size_t(n) * size_t(m), runs = pairs * size_t(kLongestJoinedRun);
  endsAlong_.assign(pairs, Stretch{});
  alongDistance_.assign(pairs, -1.0);
  splits_.resize(pairs);
  liesOn_.resize(pairs);
  otherForm_.resize(pairs);
  runs_.resize(runs);
  joinable_.resize(runs);
  writtenRunSamples_.resize(size_t(n) * size_t(kLongestJoinedRun));
  newestFormDistance_.resize(size_t(m) * size_t(kLongestJoinedRun));
  single_.assign(size_t(n), std::vector<CurveFit>(size_t(m)));
  for (int w = 0; w < n; ++w)
    for (int s = 0; s < m; ++s) {
      // The mean distance of two curves is at least that of their middles:
      // a pair whose middles lie too far apart to ever be assigned is not
      // compared point by point, the bound stands for both directions.
      const double apart = Distance(writtenMiddle_[size_t(w)], shapes_.middles[size_t(s)]);
      single_[size_t(w)][size_t(s)] = apart >= kAssignableDistance
                                          ? CurveFit{apart, apart}
                                          : CompareCurves(writtenSamples_[size_t(w)], shapes_.samples[size_t(s)]);
    }
}

const Polyline& Matcher::WrittenSamples(int w, int count) {
  // A single stroke reuses the constructor's samples; a run of count strokes gets count times as
  // many samples, kept by w and count − 1.
  if (count == 1) return writtenSamples_[size_t(w)];
  return Remembered(writtenRunSamples_, size_t(w) * size_t(kLongestJoinedRun) + size_t(count - 1),
                    [&] { return Resample(written_[size_t(w)], kSamplesPerStroke * count); });
}

const CurveFit& Matcher::Run(int w, int first, int count) {
  return Remembered(runs_, StrokeAndRun(w, first, count),
                    [&] { return CompareCurves(WrittenSamples(w, count), shapes_.Run(first, count)); });
}

bool Matcher::OtherForm(int w, int s) {
  return Remembered(otherForm_, StrokePair(w, s), [&] {
    // The allowed turn is the model stroke's own MostFormTurn, so a dot's slant is not taken for a
    // different kind.
    return CompareForms(writtenSamples_[size_t(w)], shapes_.samples[size_t(s)], shapes_.MostFormTurn(s, 1)).different;
  });
}

double Matcher::NewestFormDistance(int first, int count) {
  return Remembered(newestFormDistance_, size_t(first) * size_t(kLongestJoinedRun) + size_t(count - 1), [&] {
    const Polyline& form = shapes_.RunForm(first, count);
    const double plain = CompareForms(newestForm_, form).share;
    const double turn = shapes_.MostFormTurn(first, count);
    // With no form turn for the run, the plain share is the answer; otherwise the two are blended:
    // with kDotSlantFreeShareSoFar at 0.5, shares 0.4 and 0.2 give 0.3.
    if (turn <= 0) return plain;
    const double slantFree = CompareForms(newestForm_, form, turn).share;
    return (1 - kDotSlantFreeShareSoFar) * plain + kDotSlantFreeShareSoFar * slantFree;
  });
}

void Matcher::Correspondences(const std::vector<Unit>& units, std::vector<Point>& from, std::vector<Point>& to,
                              std::vector<double>& weights) {
  // The writers of each model stroke, found from the assignment, tell a split or twice-drawn
  // stroke apart from a run.
  const auto writers = WritersOf(units, ModelCount());
  // A stroke far from its model stroke may be a shape the child got
  // wrong: it must not bend the fit toward itself.
  auto trust = [](double d) {
    // The weight falls as 1/(1 + (d/scale)²): 0.5 at d equal to kFitTrustScale, 0.2 at twice it.
    const double ratio = d / kFitTrustScale;
    return 1.0 / (1.0 + ratio * ratio);
  };
  for (int w = 0; w < WrittenCount(); ++w) {
    const auto& models = units[size_t(w)].models;
    if (models.empty()) continue;
    const auto& by = writers[size_t(models[0])];
    // Two writers on one model stroke make a split pair, or a stroke gone over twice; the pair's
    // fit is read under its first writer.
    if (by.size() == 2) {
      // A piece of a split stroke, or one of a stroke gone over twice: each
      // of its points onto the nearest point of the model stroke.
      const double d = Split(by[0], models[0]).distance;
      // A pair too far from its model stroke adds no points, so a wrong shape does not pull the
      // fit.
      if (d > kFitTrustDistance) continue;
      const Polyline& target = shapes_.samples[size_t(models[0])];
      for (Point p : writtenSamples_[size_t(w)]) {
        from.push_back(p);
        to.push_back(NearestPointOn(target, p));
        weights.push_back(trust(d));
      }
      continue;
    }
    const int count = int(models.size());
    const Polyline& targetSamples = shapes_.Run(models.front(), count);
    // A run's stroke is resampled to the run's sample count so that its points pair one to one
    // with the run's samples; it is copied because it may be reversed next.
    Polyline samples = WrittenSamples(w, count);
    const CurveFit fit = CompareCurves(samples, targetSamples);
    if (fit.Best() > kFitTrustDistance) continue;
    // A stroke written against the model's direction is reversed, so each point meets the model
    // point at the same place along the stroke.
    if (fit.backward < fit.forward) samples = Reversed(samples);
    from.insert(from.end(), samples.begin(), samples.end());
    to.insert(to.end(), targetSamples.begin(), targetSamples.end());
    // Every point of one stroke carries the same weight, taken from that stroke's best fit.
    weights.insert(weights.end(), samples.size(), trust(fit.Best()));
  }
}

}  // namespace strokecheck
