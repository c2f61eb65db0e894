// One written stroke over a run of consecutive model strokes, written
// without lifting the pen: when a stroke may stand for a run, and the move
// that offers it.
#include "strokecheck/core/Matcher.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

double Matcher::RunLengthShare(int w, int first, int count) {
  const double path = shapes_.RunLength(first, count);
  return path > 0 ? ArcLength(WrittenSamples(w, count)) / path : 0.0;
}

bool Matcher::Joinable(int w, int first, int count) {
  const double placed = Run(w, first, count).Best();
  if (placed >= kJoinedLooseDistance) return false;
  return Remembered(joinable_, StrokeAndRun(w, first, count), [&] {
    bool ok = RunLengthShare(w, first, count) >= kJoinedLeastLengthShare;
    // A joined stroke moved or turned a little as a whole lies further from
    // its run than each stroke from its own; it is still the run when its
    // form is the run's.
    if (ok && placed >= kJoinedDistance)
      ok = CompareForms(Resample(WrittenSamples(w, count), kSamplesPerStroke), shapes_.RunForm(first, count)).share <
           kShapeOffShare;
    return ok;
  });
}

bool Matcher::EndsNearRun(int w, int first, int count) const {
  const Polyline& stroke = written_[size_t(w)];
  const Polyline& from = shapes_.strokes[size_t(first)];
  const Polyline& to = shapes_.strokes[size_t(first + count - 1)];
  if (stroke.empty() || from.empty() || to.empty()) return false;
  const double along = Distance(stroke.front(), from.front()) + Distance(stroke.back(), to.back());
  const double against = Distance(stroke.front(), to.back()) + Distance(stroke.back(), from.front());
  return std::min(along, against) < kJoinedEndsDistance;
}

void Matcher::JoinCandidates(const std::vector<Unit>& units, const Consider& consider) {
  const int n = WrittenCount();
  const int m = ModelCount();
  for (int w = 0; w < n; ++w)
    for (int count = 2; count <= kLongestJoinedRun; ++count)
      for (int first = 0; first + count <= m; ++first) {
        if (!EndsNearRun(w, first, count)) continue;
        // As for single strokes: the mean distance is at least that of
        // the middles (taken here on fewer points of the written stroke,
        // near enough beside the limit).
        if (Distance(writtenMiddle_[size_t(w)], shapes_.RunMiddle(first, count)) >= kJoinedLooseDistance) continue;
        const double joinedFit = Run(w, first, count).Best();
        // The run must fit better than any one of its strokes alone, or
        // nearly as well with ink along the whole path; otherwise the
        // stroke is that one, next to a missing one.
        if (joinedFit >= kJoinedLooseDistance) continue;
        double alone = kImpossible;
        for (int s = first; s < first + count; ++s) alone = std::min(alone, Single(w, s).Best());
        const bool nearlyAsGood = joinedFit < alone + kJoinedNearlyAsGood &&
                                  joinedFit < kJoinedNearlyAsGoodFactor * alone &&
                                  RunLengthShare(w, first, count) >= kJoinedFullLengthShare;
        const bool better = joinedFit < alone || nearlyAsGood;
        if (!better || !Joinable(w, first, count)) continue;
        std::vector<Unit>& candidate = candidate_;
        candidate = units;
        for (int other = 0; other < n; ++other)
          for (int s : candidate[size_t(other)].models)
            if (s >= first && s < first + count) {
              candidate[size_t(other)].models.clear();
              break;
            }
        candidate[size_t(w)].models.clear();
        for (int s = first; s < first + count; ++s) candidate[size_t(w)].models.push_back(s);
        consider(candidate);
      }
}

}  // namespace strokecheck
