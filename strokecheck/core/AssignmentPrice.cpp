// The price of an assignment: the distance of each written stroke from the
// model strokes it stands for, the price of each stroke left out, and the
// preference for the writing order; for a writing in progress, model
// strokes not yet written cost nothing (or little, skipped by the newest
// stroke), and the newest stroke's own form counts.
#include "strokecheck/core/Matcher.h"

#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

double Matcher::Price(const std::vector<Unit>& units) {
  const int n = WrittenCount();
  const int m = ModelCount();
  // The written strokes on each model stroke: how many, and the first two
  // (more than two make no valid assignment), kept between calls since the
  // local moves price many candidates; and, for a writing in progress, the
  // model strokes reached by the strokes before the newest and by all.
  writerCount_.assign(size_t(m), 0);
  firstWriters_.resize(size_t(m));
  int reachedBefore = 0, reached = 0, extraBefore = 0;
  for (int w = 0; w < n; ++w) {
    if (units[size_t(w)].models.empty() && w + 1 < n) ++extraBefore;
    for (int s : units[size_t(w)].models) {
      int& count = writerCount_[size_t(s)];
      if (count < 2) firstWriters_[size_t(s)][size_t(count)] = w;
      if (++count > 2) return kImpossible;
      reached = std::max(reached, s + 1);
      if (w + 1 < n) reachedBefore = std::max(reachedBefore, s + 1);
    }
  }
  // Each stroke before the newest stands for a model stroke of its own
  // unless it is extra: taking two of them as one model stroke (split, or
  // gone over twice) leaves the stroke after it missing, not merely
  // skipped by the newest.
  if (soFar_) reachedBefore = std::max(reachedBefore, std::min(m, n - 1 - extraBefore));
  const bool strayNewest = soFar_ && n > 0 && units[size_t(n - 1)].models.empty() && !NewestFitsAStrokeLeft(units);
  double total = 0;
  for (int s = 0; s < m; ++s) {
    const int count = writerCount_[size_t(s)];
    const auto& by = firstWriters_[size_t(s)];
    if (count == 0) {
      if (!soFar_ || s < reachedBefore) total += kMissingPrice;
      else if (s < reached) total += kSkipPrice;  // the newest stroke skipped ahead of it
      // Fewer model strokes covered than written ones so far; the newest
      // stroke left out as a stray (it fits no model stroke left) stands
      // for none.
      else if (s < n - (strayNewest ? 1 : 0)) total += kMissingPrice;
    } else if (count == 2) {
      // Only two successive single strokes may share a model stroke.
      if (by[1] != by[0] + 1 || units[size_t(by[0])].models.size() != 1 ||
          units[size_t(by[1])].models.size() != 1)
        return kImpossible;
      // Both written strokes are priced, as two strokes assigned are.
      const double d = Split(by[0], s).distance;
      if (d >= kImpossible) return kImpossible;
      total += 2 * d;
    }
  }
  for (int w = 0; w < n; ++w) {
    const auto& models = units[size_t(w)].models;
    if (models.empty()) {
      total += kExtraPrice;
    } else if (models.size() == 1) {
      if (writerCount_[size_t(models[0])] == 1) total += Single(w, models[0]).Best();
    } else {
      const double d = Run(w, models.front(), int(models.size())).Best();
      if (!Joinable(w, models.front(), int(models.size()))) return kImpossible;
      total += d;
    }
    // While the writing is in progress the newest stroke's form tells
    // which stroke it is as much as where its first fit puts it.
    if (soFar_ && w + 1 == n && !models.empty() && writerCount_[size_t(models[0])] == 1) {
      total += kNewestFormPrice * NewestFormDistance(models.front(), int(models.size()));
      if (models.size() == 1 && OtherForm(w, models[0])) total += kOtherFormPrice;
    }
  }
  // While the writing is in progress the newest stroke is expected to be a
  // stroke of its own: taken as joined to the next one or as the second
  // of two on one model stroke, it costs as much as skipping ahead.
  if (soFar_ && n > 0) {
    const auto& newest = units[size_t(n - 1)].models;
    if (newest.size() > 1 || (newest.size() == 1 && writerCount_[size_t(newest[0])] > 1)) total += kSkipPrice;
  }
  return total + kOrderPreference * Inversions(units);
}

}  // namespace strokecheck
