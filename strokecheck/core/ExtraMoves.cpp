// The newest stroke left out (extra) while the writing is in progress. The
// first global assignment prices every model stroke left out as missing,
// which a model stroke not yet written is not, so a stray line is taken
// for whichever stroke left lies nearest. A stray fits no model stroke
// left: it lies near none that it is about as long as (a scrap beside a
// long stroke is not that stroke). Such a stroke is offered left out, and
// left out it stands for no model stroke (AssignmentPrice.cpp).
#include "strokecheck/core/Matcher.h"
#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

bool Matcher::NewestFitsAStrokeLeft(const std::vector<Unit>& units) {
  const int w = WrittenCount() - 1;
  if (w < 0) return false;
  taken_.assign(size_t(ModelCount()), false);
  for (int before = 0; before < w; ++before)
    for (int s : units[size_t(before)].models) taken_[size_t(s)] = true;
  for (int s = 0; s < ModelCount(); ++s)
    if (!taken_[size_t(s)] && Single(w, s).Best() < kAssignableDistance &&
        smoothLength_[size_t(w)] >= kStrayLengthShare * shapes_.lengths[size_t(s)])
      return true;
  // A bar written much too short is no stray when it is the next stroke
  // in order and stands where that stroke does, along it: a stray scrap
  // lies there only by chance.
  for (int s = 0; s < ModelCount(); ++s) {
    if (taken_[size_t(s)]) continue;
    if (ShortBarOf(w, s)) return true;
    break;
  }
  // ...nor a run of them written joined.
  for (int count = 2; count <= kLongestJoinedRun; ++count)
    for (int first = 0; first + count <= ModelCount(); ++first) {
      bool open = true;
      for (int s = first; s < first + count; ++s) open = open && !taken_[size_t(s)];
      // The cheap tests first: the length, then the middles (the mean
      // distance of two curves is at least that of their middles).
      if (open && smoothLength_[size_t(w)] >= kStrayLengthShare * shapes_.RunLength(first, count) &&
          Distance(writtenMiddle_[size_t(w)], shapes_.RunMiddle(first, count)) < kAssignableDistance &&
          Run(w, first, count).Best() < kAssignableDistance)
        return true;
    }
  return false;
}

bool Matcher::ShortBarOf(int w, int s) const {
  const Polyline& line = writtenSamples_[size_t(w)];
  const Polyline& bar = shapes_.samples[size_t(s)];
  const double barLength = shapes_.lengths[size_t(s)];
  if (line.size() < 2 || bar.size() < 2 || barLength < kShortBarModelLeast) return false;
  // The bar nearly straight; the written stroke's chord (a hook or a wave
  // weighs much on a short stroke's own length) long enough and along it,
  // either way round.
  const Point a = line.back() - line.front(), b = bar.back() - bar.front();
  const double chordA = Distance(line.front(), line.back()), chordB = Distance(bar.front(), bar.back());
  if (chordB < kShortBarStraight * barLength || chordA < kShortBarLeastShare * barLength) return false;
  if (Distance(writtenMiddle_[size_t(w)], shapes_.RunMiddle(s, 1)) >= kShortBarMiddleDistance) return false;
  return std::abs(a.x * b.x + a.y * b.y) >= kLengthParallelCosine * chordA * chordB;
}

void Matcher::ExtraCandidates(const std::vector<Unit>& units, const Consider& consider) {
  if (!soFar_) return;
  const int w = WrittenCount() - 1;
  if (w < 0 || units[size_t(w)].models.empty() || NewestFitsAStrokeLeft(units)) return;
  std::vector<Unit>& candidate = candidate_;
  candidate = units;
  candidate[size_t(w)].models.clear();
  consider(candidate);
}

}  // namespace strokecheck
