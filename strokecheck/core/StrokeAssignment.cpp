#include "strokecheck/core/StrokeAssignment.h"

#include "strokecheck/core/Assignment.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/Thresholds.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

using namespace limits;

namespace {

Polyline joined(const Polyline& first, const Polyline& second) {
  Polyline out = first;
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

// Pairs of assigned strokes written in the opposite order of their model
// strokes (keyed by the first model stroke each stands for).
int inversions(const std::vector<Unit>& units) {
  int count = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i].models.empty()) continue;
    for (size_t j = i + 1; j < units.size(); ++j)
      if (!units[j].models.empty() && units[j].models.front() < units[i].models.front()) ++count;
  }
  return count;
}

bool sameAssignment(const std::vector<Unit>& a, const std::vector<Unit>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].models != b[i].models) return false;
  return true;
}

}  // namespace

CurveFit compareCurves(const Polyline& writtenSamples, const Polyline& modelSamples) {
  const size_t n = std::min(writtenSamples.size(), modelSamples.size());
  if (n == 0) return {};
  double forward = 0, backward = 0;
  for (size_t i = 0; i < n; ++i) {
    forward += distance(writtenSamples[i], modelSamples[i]);
    backward += distance(writtenSamples[n - 1 - i], modelSamples[i]);
  }
  return {forward / double(n), backward / double(n)};
}

ModelShapes::ModelShapes(std::vector<Polyline> unitStrokes) : strokes(std::move(unitStrokes)) {
  for (const auto& stroke : strokes) {
    samples.push_back(resample(stroke, kSamplesPerStroke));
    lengths.push_back(arcLength(stroke));
    boxes.push_back(boundsOf(stroke));
    middles.push_back(middleOf(samples.back()));
  }
}

const ModelShapes::RunShape& ModelShapes::runShape(int first, int count) const {
  const auto key = std::make_pair(first, count);
  auto found = runs_.find(key);
  if (found != runs_.end()) return found->second;
  Polyline path;
  for (int s = first; s < first + count; ++s) path = joined(path, strokes[size_t(s)]);
  RunShape shape;
  shape.samples = count == 1 ? samples[size_t(first)] : resample(path, kSamplesPerStroke * count);
  shape.middle = middleOf(shape.samples);
  shape.length = arcLength(shape.samples);
  return runs_.emplace(key, std::move(shape)).first->second;
}

const Polyline& ModelShapes::runForm(int first, int count) const {
  if (count == 1) return samples[size_t(first)];
  const auto key = std::make_pair(first, count);
  auto found = runForms_.find(key);
  if (found != runForms_.end()) return found->second;
  return runForms_.emplace(key, resample(run(first, count), kSamplesPerStroke)).first->second;
}

Matcher::Matcher(const ModelShapes& model, const std::vector<Polyline>& written, bool soFar,
                 const Polyline& newestAsWritten)
    : shapes_(model), written_(written), soFar_(soFar) {
  const int n = int(written.size());
  const int m = modelCount();
  for (const auto& stroke : written) {
    writtenSamples_.push_back(resample(stroke, kSamplesPerStroke));
    writtenLength_.push_back(arcLength(stroke));
    writtenBox_.push_back(boundsOf(stroke));
    writtenMiddle_.push_back(middleOf(writtenSamples_.back()));
    smoothLength_.push_back(arcLength(writtenSamples_.back()));
  }
  if (soFar && n > 0)
    newestForm_ = newestAsWritten.empty() ? writtenSamples_.back() : resample(newestAsWritten, kSamplesPerStroke);
  endsAlong_.assign(size_t(n) * size_t(m), Stretch{});
  alongDistance_.assign(size_t(n) * size_t(m), -1.0);
  single_.assign(size_t(n), std::vector<CurveFit>(size_t(m)));
  for (int w = 0; w < n; ++w)
    for (int s = 0; s < m; ++s) {
      // The mean distance of two curves is at least that of their middles:
      // a pair whose middles lie too far apart to ever be assigned is not
      // compared point by point, the bound stands for both directions.
      const double apart = distance(writtenMiddle_[size_t(w)], shapes_.middles[size_t(s)]);
      single_[size_t(w)][size_t(s)] = apart >= kExtraPrice + kMissingPrice
                                          ? CurveFit{apart, apart}
                                          : compareCurves(writtenSamples_[size_t(w)], shapes_.samples[size_t(s)]);
    }
}

const Polyline& Matcher::writtenSamples(int w, int count) {
  if (count == 1) return writtenSamples_[size_t(w)];
  const auto key = std::make_pair(w, count);
  auto found = writtenRunSamples_.find(key);
  if (found != writtenRunSamples_.end()) return found->second;
  return writtenRunSamples_.emplace(key, resample(written_[size_t(w)], kSamplesPerStroke * count)).first->second;
}

const CurveFit& Matcher::run(int w, int first, int count) {
  const auto key = std::make_tuple(w, first, count);
  auto found = runs_.find(key);
  if (found != runs_.end()) return found->second;
  CurveFit fit = compareCurves(writtenSamples(w, count), shapes_.run(first, count));
  return runs_.emplace(key, fit).first->second;
}

const SplitFit& Matcher::split(int w, int s) {
  const auto key = std::make_pair(w, s);
  auto found = splits_.find(key);
  if (found != splits_.end()) return found->second;
  SplitFit fit;
  const double length = shapes_.lengths[size_t(s)];
  const double first = writtenLength_[size_t(w)];
  const double second = writtenLength_[size_t(w + 1)];
  // Two pieces add up to about the stroke's length; a stroke gone over
  // twice is twice as long.
  const double together = (first + second) / std::max(length, 1e-9);
  // Both lie along the stroke, the quick test first.
  if (!near(w, s) || !near(w + 1, s) || !runsAlong(w, s) || !runsAlong(w + 1, s))
    return splits_.emplace(key, fit).first->second;
  const bool twiceWorth = strokesWorth(w, s) >= kGoneOverTwiceWorth;
  if (first >= kSplitPieceShare * length && second >= kSplitPieceShare * length && together > 0.6 &&
      together < kSplitLengthFactor && !twiceWorth && liesOn(w + 1, s) && liesOn(w, s) &&
      covered(w, s) >= kSplitCoverShare && endsAlong(w, s).share() < kWholeStrokeCover &&
      endsAlong(w + 1, s).share() < kWholeStrokeCover) {
    const Polyline& target = shapes_.samples[size_t(s)];
    const Polyline& a = written_[size_t(w)];
    const Polyline& b = written_[size_t(w + 1)];
    for (const Polyline& path : {joined(a, b), joined(b, a), joined(a, reversed(b)), joined(reversed(a), b)}) {
      const double d = compareCurves(resample(path, kSamplesPerStroke), target).best();
      if (d < fit.distance) fit.distance = d;
    }
    if (fit.distance >= kSplitDistance) fit.distance = kImpossible;
    // A short scrap beside a stroke that fits alone better than the two
    // together is a stroke of its own, not a piece.
    const double alone = std::min(single(w, s).best(), single(w + 1, s).best());
    if (alone < fit.distance && std::min(first, second) < kScrapShare * length) fit.distance = kImpossible;
    // Two that fit the stroke much worse together than one of them alone
    // are that one and a stroke of its own.
    if (fit.distance > kWorseTogetherFactor * alone) fit.distance = kImpossible;
  }
  // Gone over twice: each of the two about as long as the stroke and lying
  // along it, each point near the other curve both ways (so a piece of
  // it is not enough; an end a little short or long moves no other point).
  if (first >= kGoneOverTwiceLength * length && second >= kGoneOverTwiceLength * length && twiceWorth &&
      endsAlong(w, s).share() >= kGoneOverTwiceReach && endsAlong(w + 1, s).share() >= kGoneOverTwiceReach) {
    const double once = alongDistance(w, s), again = alongDistance(w + 1, s);
    if (std::max(once, again) < kGoneOverTwiceDistance && (once + again) / 2 < fit.distance) {
      fit.distance = (once + again) / 2;
      fit.goneOverTwice = true;
    }
  }
  return splits_.emplace(key, fit).first->second;
}

double Matcher::alongDistance(int w, int s) {
  double& known = alongDistance_[size_t(w) * size_t(modelCount()) + size_t(s)];
  if (known >= 0) return known;
  const Polyline& a = writtenSamples_[size_t(w)];
  const Polyline& b = shapes_.samples[size_t(s)];
  if (a.empty() || b.empty()) return known = kImpossible;
  // Summed until the mean can no longer stay below the limit.
  const double most = 2 * kGoneOverTwiceDistance;
  double there = 0, back = 0;
  for (size_t i = 0; i < a.size() && there < most * double(a.size()); ++i) there += distanceToLine(a[i], b);
  if (there >= most * double(a.size())) return known = kImpossible;
  for (Point p : b) back += distanceToLine(p, a);
  return known = (there / double(a.size()) + back / double(b.size())) / 2;
}

double Matcher::strokesWorth(int w, int s) {
  double worth = 0;
  for (int piece : {w, w + 1})
    worth += smoothLength_[size_t(piece)] / std::max(shapes_.lengths[size_t(s)], 1e-9) + endsAlong(piece, s).share();
  return worth;
}

bool Matcher::runsAlong(int w, int s) {
  const Polyline& target = shapes_.strokes[size_t(s)];
  const Polyline& stroke = written_[size_t(w)];
  if (stroke.size() < 2 || target.size() < 2) return false;
  // A model stroke of no length has no direction to follow; a short one
  // (a dot) has one, and a scrap drawn across it does not follow it.
  if (shapes_.lengths[size_t(s)] <= 0) return true;
  const Stretch& stretch = endsAlong(w, s);
  const double from = stretch.start, to = stretch.end;
  const double covered = stretch.share() * shapes_.lengths[size_t(s)];
  if (covered < kPieceAlongShare * writtenLength_[size_t(w)]) return false;
  const Point part = pointAlong(shapes_.samples[size_t(s)], to) - pointAlong(shapes_.samples[size_t(s)], from);
  const Point chord = stroke.back() - stroke.front();
  const double lengths = std::sqrt((part.x * part.x + part.y * part.y) * (chord.x * chord.x + chord.y * chord.y));
  return lengths > 0 && std::abs(part.x * chord.x + part.y * chord.y) >= kPieceTurnCosine * lengths;
}

const Matcher::Stretch& Matcher::endsAlong(int w, int s) {
  Stretch& stretch = endsAlong_[size_t(w) * size_t(modelCount()) + size_t(s)];
  if (!stretch.known) {
    const Polyline& target = shapes_.strokes[size_t(s)];
    const Polyline& stroke = written_[size_t(w)];
    stretch.start = positionAlong(target, stroke.front());
    stretch.end = positionAlong(target, stroke.back());
    stretch.known = true;
  }
  return stretch;
}

double Matcher::covered(int w, int s) {
  const Stretch& one = endsAlong(w, s);
  const Stretch& other = endsAlong(w + 1, s);
  const double overlap = std::max(0.0, std::min(one.to(), other.to()) - std::max(one.from(), other.from()));
  return one.share() + other.share() - overlap;
}

bool Matcher::near(int w, int s) const {
  const Box& pieceBox = writtenBox_[size_t(w)];
  const Box& targetBox = shapes_.boxes[size_t(s)];
  const double slack = kNearMargin + kNearLengthShare * shapes_.lengths[size_t(s)];
  return pieceBox.left >= targetBox.left - slack && pieceBox.right <= targetBox.right + slack &&
         pieceBox.top >= targetBox.top - slack && pieceBox.bottom <= targetBox.bottom + slack;
}

bool Matcher::liesOn(int w, int s) {
  const auto key = std::make_pair(w, s);
  auto found = liesOn_.find(key);
  if (found != liesOn_.end()) return found->second;
  const Polyline& piece = writtenSamples_[size_t(w)];
  const Polyline& target = shapes_.samples[size_t(s)];
  if (!near(w, s)) return liesOn_.emplace(key, false).first->second;
  // Summed until it can no longer stay below the limit.
  const double most = kPieceOnStrokeDistance * double(piece.size());
  double sum = 0;
  for (size_t i = 0; i < piece.size() && sum < most; ++i) sum += distanceToLine(piece[i], target);
  const bool on = !piece.empty() && sum < most;
  return liesOn_.emplace(key, on).first->second;
}

double Matcher::runLengthShare(int w, int first, int count) {
  const double path = shapes_.runLength(first, count);
  return path > 0 ? arcLength(writtenSamples(w, count)) / path : 0.0;
}

bool Matcher::otherForm(int w, int s) {
  const auto key = std::make_pair(w, s);
  auto found = otherForm_.find(key);
  if (found != otherForm_.end()) return found->second;
  const bool other = compareForms(writtenSamples_[size_t(w)], shapes_.samples[size_t(s)]).different;
  return otherForm_.emplace(key, other).first->second;
}

double Matcher::newestFormDistance(int first, int count) {
  const auto key = std::make_pair(first, count);
  auto found = newestFormDistance_.find(key);
  if (found != newestFormDistance_.end()) return found->second;
  return newestFormDistance_.emplace(key, compareForms(newestForm_, shapes_.runForm(first, count)).share)
      .first->second;
}

bool Matcher::joinable(int w, int first, int count) {
  const double placed = run(w, first, count).best();
  if (placed >= kJoinedLooseDistance) return false;
  const auto key = std::make_tuple(w, first, count);
  auto found = joinable_.find(key);
  if (found != joinable_.end()) return found->second;
  bool ok = runLengthShare(w, first, count) >= kJoinedLeastLengthShare;
  // A joined stroke moved or turned a little as a whole lies further from
  // its run than each stroke from its own; it is still the run when its
  // form is the run's.
  if (ok && placed >= kJoinedDistance)
    ok = compareForms(resample(writtenSamples(w, count), kSamplesPerStroke), shapes_.runForm(first, count)).share <
         kShapeOffShare;
  return joinable_.emplace(key, ok).first->second;
}

bool Matcher::endsNearRun(int w, int first, int count) const {
  const Polyline& stroke = written_[size_t(w)];
  const Polyline& from = shapes_.strokes[size_t(first)];
  const Polyline& to = shapes_.strokes[size_t(first + count - 1)];
  if (stroke.empty() || from.empty() || to.empty()) return false;
  const double along = distance(stroke.front(), from.front()) + distance(stroke.back(), to.back());
  const double against = distance(stroke.front(), to.back()) + distance(stroke.back(), from.front());
  return std::min(along, against) < 4 * kJoinedDistance;
}

std::vector<std::vector<int>> writersOf(const std::vector<Unit>& units, int modelCount) {
  std::vector<std::vector<int>> writers(static_cast<size_t>(std::max(modelCount, 0)));
  for (size_t w = 0; w < units.size(); ++w)
    for (int s : units[w].models) writers[size_t(s)].push_back(int(w));
  return writers;
}

double Matcher::price(const std::vector<Unit>& units) {
  const int n = writtenCount();
  const int m = modelCount();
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
  double total = 0;
  for (int s = 0; s < m; ++s) {
    const int count = writerCount_[size_t(s)];
    const auto& by = firstWriters_[size_t(s)];
    if (count == 0) {
      if (!soFar_ || s < reachedBefore) total += kMissingPrice;
      else if (s < reached) total += kSkipPrice;  // the newest stroke skipped ahead of it
      else if (s < n) total += kMissingPrice;     // fewer model strokes than written ones so far
    } else if (count == 2) {
      // Only two successive single strokes may share a model stroke.
      if (by[1] != by[0] + 1 || units[size_t(by[0])].models.size() != 1 ||
          units[size_t(by[1])].models.size() != 1)
        return kImpossible;
      // Both written strokes are priced, as two strokes assigned are.
      const double d = split(by[0], s).distance;
      if (d >= kImpossible) return kImpossible;
      total += 2 * d;
    }
  }
  for (int w = 0; w < n; ++w) {
    const auto& models = units[size_t(w)].models;
    if (models.empty()) {
      total += kExtraPrice;
    } else if (models.size() == 1) {
      if (writerCount_[size_t(models[0])] == 1) total += single(w, models[0]).best();
    } else {
      const double d = run(w, models.front(), int(models.size())).best();
      if (!joinable(w, models.front(), int(models.size()))) return kImpossible;
      total += d;
    }
    // While the writing is in progress the newest stroke's form tells
    // which stroke it is as much as where its first fit puts it.
    if (soFar_ && w + 1 == n && !models.empty() && writerCount_[size_t(models[0])] == 1) {
      total += kNewestFormPrice * newestFormDistance(models.front(), int(models.size()));
      if (models.size() == 1 && otherForm(w, models[0])) total += kOtherFormPrice;
    }
  }
  // While the writing is in progress the newest stroke is expected to be a
  // stroke of its own: taken as joined to the next one or as the second
  // of two on one model stroke, it costs as much as skipping ahead.
  if (soFar_ && n > 0) {
    const auto& newest = units[size_t(n - 1)].models;
    if (newest.size() > 1 || (newest.size() == 1 && writerCount_[size_t(newest[0])] > 1)) total += kSkipPrice;
  }
  return total + kOrderPreference * inversions(units);
}

std::vector<Unit> Matcher::assign() {
  const int n = writtenCount();
  const int m = modelCount();
  std::vector<Unit> units(static_cast<size_t>(n));
  if (n > 0 && m > 0) {
    const int size = n + m;
    std::vector<std::vector<double>> prices(size_t(size), std::vector<double>(size_t(size), 0.0));
    for (int row = 0; row < size; ++row)
      for (int column = 0; column < size; ++column) {
        double& c = prices[size_t(row)][size_t(column)];
        if (row < n && column < m)
          // A stroke on the model stroke of its own number is preferred
          // among near-equal choices.
          c = std::min(single(row, column).best() + (row == column ? 0.0 : kOrderPreference / 2),
                       kExtraPrice + kMissingPrice + 1.0);
        else if (row < n)
          c = kExtraPrice;
        else if (column < m)
          c = kMissingPrice;
      }
    const auto columnOf = leastCostAssignment(prices);
    for (int w = 0; w < n; ++w)
      if (columnOf[size_t(w)] < m && single(w, columnOf[size_t(w)]).best() < kExtraPrice + kMissingPrice)
        units[size_t(w)].models = {columnOf[size_t(w)]};
  }
  double current = price(units);
  for (int round = 0; round < 2 * (n + m); ++round) {
    double bestPrice = current - 1e-9;
    std::vector<Unit> best;
    auto consider = [&](std::vector<Unit> candidate) {
      const double p = price(candidate);
      if (p < bestPrice) {
        bestPrice = p;
        best = std::move(candidate);
      }
    };
    for (int w = 0; w < n; ++w)
      for (int count = 2; count <= kLongestJoinedRun; ++count)
        for (int first = 0; first + count <= m; ++first) {
          if (!endsNearRun(w, first, count)) continue;
          // As for single strokes: the mean distance is at least that of
          // the middles (taken here on fewer points of the written stroke,
          // near enough beside the limit).
          if (distance(writtenMiddle_[size_t(w)], shapes_.runMiddle(first, count)) >= kJoinedLooseDistance)
            continue;
          const double joinedFit = run(w, first, count).best();
          // The run must fit better than any one of its strokes alone, or
          // nearly as well with ink along the whole path; otherwise the
          // stroke is that one, next to a missing one.
          if (joinedFit >= kJoinedLooseDistance) continue;
          double alone = kImpossible;
          for (int s = first; s < first + count; ++s) alone = std::min(alone, single(w, s).best());
          const bool nearlyAsGood = joinedFit < alone + kJoinedNearlyAsGood &&
                                    joinedFit < kJoinedNearlyAsGoodFactor * alone &&
                                    runLengthShare(w, first, count) >= kJoinedFullLengthShare;
          const bool better = joinedFit < alone || nearlyAsGood;
          if (!better || !joinable(w, first, count)) continue;
          std::vector<Unit> candidate = units;
          for (int other = 0; other < n; ++other)
            for (int s : candidate[size_t(other)].models)
              if (s >= first && s < first + count) {
                candidate[size_t(other)].models.clear();
                break;
              }
          candidate[size_t(w)].models.clear();
          for (int s = first; s < first + count; ++s) candidate[size_t(w)].models.push_back(s);
          consider(std::move(candidate));
        }
    for (int w = 0; w + 1 < n; ++w)
      for (int s = 0; s < m; ++s) {
        if (split(w, s).distance >= kImpossible) continue;
        std::vector<Unit> candidate = units;
        for (int other = 0; other < n; ++other) {
          auto& models = candidate[size_t(other)].models;
          if (std::find(models.begin(), models.end(), s) != models.end()) models.clear();
        }
        candidate[size_t(w)].models = {s};
        candidate[size_t(w + 1)].models = {s};
        consider(std::move(candidate));
      }
    // While the writing is in progress a model stroke left out costs
    // less after the last one reached (not written yet) than before it
    // (missing), which the global assignment does not know: a stroke moves
    // to a model stroke nobody took when that costs less.
    if (soFar_) {
      const auto writers = writersOf(units, m);
      for (int w = 0; w < n; ++w) {
        if (units[size_t(w)].models.size() > 1) continue;
        for (int s = 0; s < m; ++s) {
          if (!writers[size_t(s)].empty() || single(w, s).best() >= kExtraPrice + kMissingPrice) continue;
          std::vector<Unit> candidate = units;
          candidate[size_t(w)].models = {s};
          consider(std::move(candidate));
        }
      }
    }
    // Two single strokes written against the model's order exchange their
    // model strokes when that costs less than the order it puts right.
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        const auto& ma = units[size_t(a)].models;
        const auto& mb = units[size_t(b)].models;
        if (ma.size() != 1 || mb.size() != 1 || ma[0] < mb[0]) continue;
        std::vector<Unit> candidate = units;
        std::swap(candidate[size_t(a)].models, candidate[size_t(b)].models);
        consider(std::move(candidate));
      }
    if (best.empty()) break;
    units = std::move(best);
    current = bestPrice;
  }
  return units;
}

void Matcher::correspondences(const std::vector<Unit>& units, std::vector<Point>& from, std::vector<Point>& to,
                              std::vector<double>& weights) {
  const auto writers = writersOf(units, modelCount());
  // A stroke far from its model stroke may be a shape the child got
  // wrong: it must not bend the fit toward itself.
  auto trust = [](double d) {
    const double ratio = d / kFitTrustScale;
    return 1.0 / (1.0 + ratio * ratio);
  };
  for (int w = 0; w < writtenCount(); ++w) {
    const auto& models = units[size_t(w)].models;
    if (models.empty()) continue;
    const auto& by = writers[size_t(models[0])];
    if (by.size() == 2) {
      // A piece of a split stroke, or one of a stroke gone over twice: each
      // of its points onto the nearest point of the model stroke.
      const double d = split(by[0], models[0]).distance;
      if (d > kFitTrustDistance) continue;
      const Polyline& target = shapes_.samples[size_t(models[0])];
      for (Point p : writtenSamples_[size_t(w)]) {
        from.push_back(p);
        to.push_back(nearestPointOn(target, p));
        weights.push_back(trust(d));
      }
      continue;
    }
    const int count = int(models.size());
    const Polyline& targetSamples = shapes_.run(models.front(), count);
    Polyline samples = writtenSamples(w, count);
    const CurveFit fit = compareCurves(samples, targetSamples);
    if (fit.best() > kFitTrustDistance) continue;
    if (fit.backward < fit.forward) samples = reversed(samples);
    from.insert(from.end(), samples.begin(), samples.end());
    to.insert(to.end(), targetSamples.begin(), targetSamples.end());
    weights.insert(weights.end(), samples.size(), trust(fit.best()));
  }
}

int departures(const std::vector<Unit>& units, int modelCount) {
  const auto writers = writersOf(units, modelCount);
  int count = 0;
  for (const auto& by : writers) count += by.empty() ? 1 : int(by.size()) - 1;  // missing, split
  for (const Unit& unit : units) count += unit.models.empty() ? 1 : int(unit.models.size()) - 1;  // extra, joined
  return count;
}

Fitted fitAndAssign(const ModelShapes& model, const std::vector<Polyline>& written, AffineMap fit, bool soFar) {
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
    for (const auto& stroke : written) result.writtenStrokes.push_back(mapped(stroke, fit));
    Matcher matcher(model, result.writtenStrokes, soFar, newestAsWritten);
    result.units = matcher.assign();
    result.fit = fit;
    result.price = matcher.price(result.units);
    // The refit moved nothing from one stroke to another: it has settled.
    const bool settled = round > 0 && sameAssignment(result.units, previous);
    std::vector<Point> from, to;
    std::vector<double> weights;
    if (!settled && round + 1 < kFitRounds) matcher.correspondences(result.units, from, to, weights);
    previous = result.units;
    // A refit on a few strokes may carry the others away: the round with
    // the cheapest assignment is kept.
    if (result.price < best.price || best.units.empty()) best = std::move(result);
    if (from.empty()) break;
    fit = fit.then(fitAffine(from, to, weights, kFitStiffness));
  }
  return best;
}

}  // namespace strokecheck
