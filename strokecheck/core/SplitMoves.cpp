// Two successive written strokes over one model stroke: its two pieces (in
// either order), or the stroke written and gone over again. What tells
// them from a stroke and an extra one, and the move that offers them.
#include "strokecheck/core/Matcher.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/Thresholds.h"

#include <cmath>

namespace strokecheck {

using namespace limits;

const SplitFit& Matcher::Split(int w, int s) {
  return Remembered(splits_, StrokePair(w, s), [&] { return MeasureSplit(w, s); });
}

SplitFit Matcher::MeasureSplit(int w, int s) {
  SplitFit fit;
  const double length = shapes_.lengths[size_t(s)];
  const double first = writtenLength_[size_t(w)];
  const double second = writtenLength_[size_t(w + 1)];
  // Two pieces add up to about the stroke's length; a stroke gone over
  // twice is twice as long.
  const double together = (first + second) / std::max(length, 1e-9);
  // Both lie along the stroke, the quick test first.
  if (!Near(w, s) || !Near(w + 1, s) || !RunsAlong(w, s) || !RunsAlong(w + 1, s)) return fit;
  const bool twiceWorth = StrokesWorth(w, s) >= kGoneOverTwiceWorth;
  if (first >= kSplitPieceShare * length && second >= kSplitPieceShare * length &&
      together > kSplitLeastLengthFactor && together < kSplitLengthFactor && !twiceWorth && LiesOn(w + 1, s) &&
      LiesOn(w, s) && Covered(w, s) >= kSplitCoverShare && EndsAlong(w, s).Share() < kWholeStrokeCover &&
      EndsAlong(w + 1, s).Share() < kWholeStrokeCover) {
    const Polyline& target = shapes_.samples[size_t(s)];
    const Polyline& a = written_[size_t(w)];
    const Polyline& b = written_[size_t(w + 1)];
    for (const Polyline& path : {Joined(a, b), Joined(b, a), Joined(a, Reversed(b)), Joined(Reversed(a), b)}) {
      const double d = CompareCurves(Resample(path, kSamplesPerStroke), target).Best();
      if (d < fit.distance) fit.distance = d;
    }
    if (fit.distance >= kSplitDistance) fit.distance = kImpossible;
    // A short scrap beside a stroke that fits alone better than the two
    // together is a stroke of its own, not a piece.
    const double alone = std::min(Single(w, s).Best(), Single(w + 1, s).Best());
    if (alone < fit.distance && std::min(first, second) < kScrapShare * length) fit.distance = kImpossible;
    // Two that fit the stroke much worse together than one of them alone
    // are that one and a stroke of its own.
    if (fit.distance > kWorseTogetherFactor * alone) fit.distance = kImpossible;
  }
  // Gone over twice: each of the two about as long as the stroke and lying
  // along it, each point near the other curve both ways (so a piece of
  // it is not enough; an end a little short or long moves no other point).
  if (first >= kGoneOverTwiceLength * length && second >= kGoneOverTwiceLength * length && twiceWorth &&
      EndsAlong(w, s).Share() >= kGoneOverTwiceReach && EndsAlong(w + 1, s).Share() >= kGoneOverTwiceReach) {
    // The second stroke is measured only when the first lies near enough.
    const double once = AlongDistance(w, s);
    const double again = once < kGoneOverTwiceDistance ? AlongDistance(w + 1, s) : kImpossible;
    if (std::max(once, again) < kGoneOverTwiceDistance && (once + again) / 2 < fit.distance) {
      fit.distance = (once + again) / 2;
      fit.goneOverTwice = true;
    }
  }
  return fit;
}

double Matcher::AlongDistance(int w, int s) {
  double& known = alongDistance_[StrokePair(w, s)];
  if (known >= 0) return known;
  const Polyline& a = writtenSamples_[size_t(w)];
  const Polyline& b = shapes_.samples[size_t(s)];
  if (a.empty() || b.empty()) return known = kImpossible;
  const BoxedLine& toB = shapes_.boxedSamples[size_t(s)];
  const BoxedLine& toA = boxedWrittenSamples_[size_t(w)];
  // Summed until the mean can no longer stay below the limit: the mean of
  // the two ways stays below it only when this way's stays below twice it;
  // then the way back until the mean of both reaches it (the sums only
  // grow).
  const double most = 2 * kGoneOverTwiceDistance;
  double there = 0, back = 0;
  for (size_t i = 0; i < a.size() && there < most * double(a.size()); ++i) there += toB.DistanceTo(a[i]);
  if (there >= most * double(a.size())) return known = kImpossible;
  const double thereMean = there / double(a.size());
  for (Point p : b) {
    back += toA.DistanceTo(p);
    if ((thereMean + back / double(b.size())) / 2 >= kGoneOverTwiceDistance) return known = kImpossible;
  }
  return known = (thereMean + back / double(b.size())) / 2;
}

double Matcher::StrokesWorth(int w, int s) {
  double worth = 0;
  for (int piece : {w, w + 1})
    worth += smoothLength_[size_t(piece)] / std::max(shapes_.lengths[size_t(s)], 1e-9) + EndsAlong(piece, s).Share();
  return worth;
}

bool Matcher::RunsAlong(int w, int s) {
  const Polyline& target = shapes_.strokes[size_t(s)];
  const Polyline& stroke = written_[size_t(w)];
  if (stroke.size() < 2 || target.size() < 2) return false;
  // A model stroke of no length has no direction to follow; a short one
  // (a dot) has one, and a scrap drawn across it does not follow it.
  if (shapes_.lengths[size_t(s)] <= 0) return true;
  const Stretch& stretch = EndsAlong(w, s);
  const double from = stretch.start, to = stretch.end;
  const double coveredLength = stretch.Share() * shapes_.lengths[size_t(s)];
  if (coveredLength < kPieceAlongShare * writtenLength_[size_t(w)]) return false;
  const Point part = PointAlong(shapes_.samples[size_t(s)], to) - PointAlong(shapes_.samples[size_t(s)], from);
  const Point chord = stroke.back() - stroke.front();
  const double lengths = std::sqrt((part.x * part.x + part.y * part.y) * (chord.x * chord.x + chord.y * chord.y));
  return lengths > 0 && std::abs(part.x * chord.x + part.y * chord.y) >= kPieceTurnCosine * lengths;
}

const Matcher::Stretch& Matcher::EndsAlong(int w, int s) {
  Stretch& stretch = endsAlong_[StrokePair(w, s)];
  if (!stretch.known) {
    const Polyline& target = shapes_.strokes[size_t(s)];
    const Polyline& stroke = written_[size_t(w)];
    stretch.start = PositionAlong(target, stroke.front());
    stretch.end = PositionAlong(target, stroke.back());
    stretch.known = true;
  }
  return stretch;
}

double Matcher::Covered(int w, int s) {
  const Stretch& one = EndsAlong(w, s);
  const Stretch& other = EndsAlong(w + 1, s);
  const double overlap = std::max(0.0, std::min(one.To(), other.To()) - std::max(one.From(), other.From()));
  return one.Share() + other.Share() - overlap;
}

bool Matcher::Near(int w, int s) const {
  const Box& pieceBox = writtenBox_[size_t(w)];
  const Box& targetBox = shapes_.boxes[size_t(s)];
  const double slack = kNearMargin + kNearLengthShare * shapes_.lengths[size_t(s)];
  return pieceBox.left >= targetBox.left - slack && pieceBox.right <= targetBox.right + slack &&
         pieceBox.top >= targetBox.top - slack && pieceBox.bottom <= targetBox.bottom + slack;
}

bool Matcher::LiesOn(int w, int s) {
  return Remembered(liesOn_, StrokePair(w, s), [&] {
    const Polyline& piece = writtenSamples_[size_t(w)];
    const BoxedLine& target = shapes_.boxedSamples[size_t(s)];
    if (!Near(w, s)) return false;
    // Summed until it can no longer stay below the limit.
    const double most = kPieceOnStrokeDistance * double(piece.size());
    double sum = 0;
    for (size_t i = 0; i < piece.size() && sum < most; ++i) sum += target.DistanceTo(piece[i]);
    return !piece.empty() && sum < most;
  });
}

void Matcher::SplitCandidates(const std::vector<Unit>& units, const Consider& consider) {
  const int n = WrittenCount();
  const int m = ModelCount();
  for (int w = 0; w + 1 < n; ++w)
    for (int s = 0; s < m; ++s) {
      if (Split(w, s).distance >= kImpossible) continue;
      std::vector<Unit>& candidate = candidate_;
      candidate = units;
      for (int other = 0; other < n; ++other) {
        auto& models = candidate[size_t(other)].models;
        if (std::find(models.begin(), models.end(), s) != models.end()) models.clear();
      }
      candidate[size_t(w)].models = {s};
      candidate[size_t(w + 1)].models = {s};
      consider(candidate);
    }
}

}  // namespace strokecheck
