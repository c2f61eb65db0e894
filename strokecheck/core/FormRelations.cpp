#include "strokecheck/core/FormRelations.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

using namespace limits;

namespace {

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

Point Unit(Point v) {
  const double length = std::sqrt(Dot(v, v));
  return length > 0 ? (1.0 / length) * v : Point{};
}

// Where the segments p0-p1 and q0-q1 cross: the share along each, or
// nothing.
std::optional<std::pair<double, double>> SegmentCrossing(Point p0, Point p1, Point q0, Point q1) {
  const Point r = p1 - p0, s = q1 - q0;
  const double denominator = Cross(r, s);
  if (denominator == 0) return std::nullopt;
  const Point qp = q0 - p0;
  const double t = Cross(qp, s) / denominator;
  const double u = Cross(qp, r) / denominator;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return std::make_pair(t, u);
}

// Where a ray from `from` along the unit `heading` first meets `line`, as
// a distance along the ray; nothing within `reach`.
std::optional<double> RayHit(Point from, Point heading, const Polyline& line, double reach) {
  std::optional<double> nearest;
  const Point far = from + reach * heading;
  for (size_t i = 1; i < line.size(); ++i) {
    const auto hit = SegmentCrossing(from, far, line[i - 1], line[i]);
    if (hit && (!nearest || hit->first * reach < *nearest)) nearest = hit->first * reach;
  }
  return nearest;
}

Box Widened(Box box, double margin) {
  box.left -= margin, box.top -= margin, box.right += margin, box.bottom += margin;
  return box;
}

// How far a point lies outside a box (0 inside it).
double OutsideBy(Point p, const Box& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

bool Overlap(const Box& a, const Box& b) {
  return !a.Empty() && !b.Empty() && a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The extent of a line along a unit direction.
std::pair<double, double> SpanAlong(const Polyline& line, Point direction) {
  double low = 0, high = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const double at = Dot(line[i], direction);
    if (i == 0 || at < low) low = at;
    if (i == 0 || at > high) high = at;
  }
  return {low, high};
}

double ExtentAlong(const Polyline& line, Point direction) {
  const auto [low, high] = SpanAlong(line, direction);
  return high - low;
}

// Whether a resampled line runs nearly straight: it strays from its chord
// by less than a fifth of the chord.
bool Straight(const Polyline& line) {
  if (line.size() < 2) return false;
  const Point a = line.front(), b = line.back();
  const double chord = Distance(a, b);
  if (chord <= 0) return false;
  double most = 0;
  for (Point p : line) most = std::max(most, std::abs(Cross(b - a, p - a)) / chord);
  return most < 0.2 * chord;
}

// The model's state of an end beside another stroke, when it is clear.
std::optional<FormState> ClearEndState(double reach, double slack) {
  if (reach >= slack + kEndMeetClear) return FormState::SticksOut;
  if (std::abs(reach) <= kEndMeetClear) return FormState::Touches;
  if (reach <= -slack - kEndMeetClear) return FormState::StopsAt;
  return std::nullopt;
}

}  // namespace

double EndSlack(double strokeLength) { return kEndSlack + kEndSlackShare * strokeLength; }

std::optional<double> EndReach(const Polyline& line, bool atStart, const Polyline& other, double nearShare) {
  if (line.size() < 2 || other.size() < 2) return std::nullopt;
  const Polyline toEnd = atStart ? Reversed(line) : line;
  const double total = ArcLength(toEnd);
  if (total <= 0) return std::nullopt;
  // Crossings near the end, the nearest to it first.
  double back = 0;
  for (size_t i = toEnd.size() - 1; i >= 1 && back <= nearShare * total; --i) {
    const Point from = toEnd[i - 1], to = toEnd[i];
    std::optional<double> best;
    for (size_t j = 1; j < other.size(); ++j) {
      const auto hit = SegmentCrossing(from, to, other[j - 1], other[j]);
      if (hit && (!best || hit->first > *best)) best = hit->first;
    }
    if (best) {
      const double beyond = back + (1 - *best) * Distance(from, to);
      if (beyond <= nearShare * total) return beyond;
      return std::nullopt;
    }
    back += Distance(from, to);
  }
  // No crossing near the end: where the end points.
  const Point end = toEnd.back();
  const Point before = PointAlong(toEnd, 1 - kEndDirectionShare);
  const Point heading = Unit(end - before);
  if (heading.x == 0 && heading.y == 0) return std::nullopt;
  const auto hit = RayHit(end, heading, other, kEndRayReach);
  if (hit) return -*hit;
  return std::nullopt;
}

std::optional<CrossingArms> CrossingArm(const Polyline& one, const Polyline& other) {
  const double oneTotal = ArcLength(one), otherTotal = ArcLength(other);
  double oneWalked = 0;
  for (size_t i = 1; i < one.size(); ++i) {
    const double oneStep = Distance(one[i - 1], one[i]);
    double otherWalked = 0;
    for (size_t j = 1; j < other.size(); ++j) {
      const double otherStep = Distance(other[j - 1], other[j]);
      if (const auto hit = SegmentCrossing(one[i - 1], one[i], other[j - 1], other[j])) {
        const double a = oneWalked + hit->first * oneStep, b = otherWalked + hit->second * otherStep;
        return CrossingArms{std::min(a, oneTotal - a), std::min(b, otherTotal - b)};
      }
      otherWalked += otherStep;
    }
    oneWalked += oneStep;
  }
  return std::nullopt;
}

double LeastDistance(const Polyline& one, const Polyline& other) {
  if (one.empty() || other.empty()) return 0;
  if (CrossingArm(one, other)) return 0;
  double least = DistanceToLine(one.front(), other);
  for (Point p : one) least = std::min(least, DistanceToLine(p, other));
  for (Point p : other) least = std::min(least, DistanceToLine(p, one));
  return least;
}

std::vector<StrokeRelation> ClearRelations(const std::vector<Polyline>& samples) {
  std::vector<StrokeRelation> relations;
  const int m = int(samples.size());
  std::vector<Box> boxes;
  std::vector<double> lengths;
  for (const auto& s : samples) {
    boxes.push_back(BoundsOf(s));
    lengths.push_back(ArcLength(s));
  }
  for (int i = 0; i < m; ++i)
    for (int j = i + 1; j < m; ++j) {
      const Polyline& a = samples[size_t(i)];
      const Polyline& b = samples[size_t(j)];
      if (a.size() < 2 || b.size() < 2) continue;
      // Lengths of two bars of one direction, stacked.
      if (lengths[size_t(i)] >= kLengthLeast && lengths[size_t(j)] >= kLengthLeast && Straight(a) && Straight(b)) {
        Point da = Unit(a.back() - a.front()), db = Unit(b.back() - b.front());
        if (Dot(da, db) < 0) db = -1.0 * db;
        if (Dot(da, db) >= kLengthParallelCosine) {
          const Point direction = Unit(da + db);
          const auto [aLow, aHigh] = SpanAlong(a, direction);
          const auto [bLow, bHigh] = SpanAlong(b, direction);
          const double overlap = std::min(aHigh, bHigh) - std::max(aLow, bLow);
          const double shorter = std::min(aHigh - aLow, bHigh - bLow);
          const double ratio = (aHigh - aLow) / std::max(bHigh - bLow, 1e-9);
          const Point across{-direction.y, direction.x};
          const double apart = std::abs(Dot(MiddleOf(a) - MiddleOf(b), across));
          if (overlap >= kLengthOverlapShare * shorter && apart <= kLengthNearDistance &&
              (ratio >= std::pow(kLengthClearRatio, kLeastLooseness) ||
               ratio <= 1 / std::pow(kLengthClearRatio, kLeastLooseness))) {
            StrokeRelation r;
            r.kind = FormKind::Length;
            r.first = ratio >= 1 ? i : j;
            r.second = ratio >= 1 ? j : i;
            r.model = FormState::Longer;
            r.modelMeasure = std::max(ratio, 1 / ratio);
            r.direction = direction;
            relations.push_back(r);
          }
        }
      }
      if (!Overlap(Widened(boxes[size_t(i)], kEndRayReach), boxes[size_t(j)])) continue;
      // Crossing clearly, or clearly apart.
      const auto arm = Overlap(boxes[size_t(i)], boxes[size_t(j)]) ? CrossingArm(a, b) : std::nullopt;
      // Each passes the other on both sides by more than its ends stray.
      if (arm && arm->one >= kLeastLooseness * std::max(kCrossArmClear, EndSlack(lengths[size_t(i)])) &&
          arm->other >= kLeastLooseness * std::max(kCrossArmClear, EndSlack(lengths[size_t(j)]))) {
        StrokeRelation r{FormKind::Contact, i, j, false, FormState::Crosses, std::min(arm->one, arm->other), {}};
        r.slack = EndSlack(lengths[size_t(i)]);
        r.otherSlack = EndSlack(lengths[size_t(j)]);
        r.arm = arm->one;
        r.otherArm = arm->other;
        relations.push_back(r);
        continue;
      }
      bool endRelation = false;
      // Each end of either stroke beside the other.
      for (int which = 0; which < 2; ++which) {
        const int s = which == 0 ? i : j, t = which == 0 ? j : i;
        for (bool atStart : {true, false}) {
          // An end further from the other stroke's box than a ray reaches
          // meets nothing of it (and a crossing near it lies in the box).
          const Point end = atStart ? samples[size_t(s)].front() : samples[size_t(s)].back();
          if (OutsideBy(end, boxes[size_t(t)]) > kEndRayReach) continue;
          const auto reach = EndReach(samples[size_t(s)], atStart, samples[size_t(t)], kEndNearShare);
          if (!reach) continue;
          endRelation = true;
          const double slack = EndSlack(lengths[size_t(s)]);
          if (const auto state = ClearEndState(*reach, kLeastLooseness * slack)) {
            const Polyline& other = samples[size_t(t)];
            const Point meets = NearestPointOn(other, end);
            const bool across = Distance(meets, other.front()) >= kEndCornerDistance &&
                                Distance(meets, other.back()) >= kEndCornerDistance;
            relations.push_back({FormKind::End, s, t, atStart, *state, *reach, {}, slack, across});
          }
        }
      }
      if (!arm && !endRelation) {
        const double apart = LeastDistance(a, b);
        if (apart >= kLeastLooseness * kApartClear) relations.push_back({FormKind::Contact, i, j, false, FormState::Apart, apart, {}});
      }
    }
  return relations;
}

const std::vector<StrokeRelation>& ClearRelationsOf(const std::vector<Polyline>& samples) {
  thread_local LastMade<std::vector<Polyline>, std::vector<StrokeRelation>> made;
  return made.For(samples, [&] { return ClearRelations(samples); });
}

bool ClearAt(const StrokeRelation& r, double looseness, FormState& state) {
  state = r.model;
  switch (r.kind) {
    case FormKind::Length:
      return r.modelMeasure >= std::pow(kLengthClearRatio, looseness);
    case FormKind::End:
      if (const auto clear = ClearEndState(r.modelMeasure, looseness * r.slack)) {
        state = *clear;
        return true;
      }
      return false;
    case FormKind::Contact:
      if (r.model == FormState::Crosses)
        return r.arm >= looseness * std::max(kCrossArmClear, r.slack) &&
               r.otherArm >= looseness * std::max(kCrossArmClear, r.otherSlack);
      return r.modelMeasure >= looseness * kApartClear;
    default:
      return false;
  }
}

std::optional<FormFinding> JudgeRelation(const StrokeRelation& given, const Polyline& first, const Polyline& second,
                                         double looseness) {
  StrokeRelation relation = given;
  if (!ClearAt(given, looseness, relation.model)) return std::nullopt;
  relation.slack = looseness * given.slack;
  FormFinding finding;
  finding.kind = relation.kind;
  finding.strokes = {relation.first + 1, relation.second + 1};
  finding.atStart = relation.atStart;
  finding.model = relation.model;
  finding.modelMeasure = relation.modelMeasure;
  switch (relation.kind) {
    case FormKind::Length: {
      const double ratio = ExtentAlong(first, relation.direction) / std::max(ExtentAlong(second, relation.direction), 1e-9);
      if (ratio > std::pow(kLengthFlippedRatio, looseness)) return std::nullopt;
      finding.written = FormState::NotLonger;
      finding.writtenMeasure = ratio;
      return finding;
    }
    case FormKind::End: {
      // A written end that passes the other stroke in the model may pass it
      // further along than the model's does; so may a straight one that
      // meets it or stops short of it in the model, made to stick out (a
      // bent one may cross the other stroke with its other arm).
      const bool further = relation.model == FormState::SticksOut || Straight(first);
      const auto reach = EndReach(first, relation.atStart, second, further ? kEndNearShare + kEndNearMargin : kEndNearShare);
      finding.writtenMeasure = reach ? *reach : -kEndRayReach;
      if (relation.model == FormState::SticksOut) {
        if (reach && *reach > kEndWrittenOut) return std::nullopt;
        finding.written = FormState::StopsAt;
        return finding;
      }
      // Meeting the other stroke in the model, or stopping short of it.
      if (reach && *reach >= relation.slack + kEndMeetClear) {
        finding.written = FormState::SticksOut;
        return finding;
      }
      if (relation.model == FormState::Touches) {
        // Apart: its end stays further from the other stroke than a
        // child's end strays.
        const Point end = relation.atStart ? first.front() : first.back();
        const double apart = DistanceToLine(end, second);
        if ((!reach || *reach < 0) && apart >= relation.slack + kEndMeetClear) {
          finding.kind = FormKind::Contact;
          finding.written = FormState::Apart;
          finding.writtenMeasure = -apart;
          return finding;
        }
      }
      return std::nullopt;
    }
    case FormKind::Contact: {
      // Strokes whose boxes lie apart cannot touch: the least distance of
      // the curves is measured only when it may be small.
      const bool mayTouch = Overlap(Widened(BoundsOf(first), kWrittenTouchDistance), BoundsOf(second));
      if (relation.model == FormState::Crosses) {
        if (mayTouch && CrossingArm(first, second)) return std::nullopt;
        const double apart = mayTouch ? LeastDistance(first, second) : kWrittenTouchDistance + 1;
        finding.written = apart <= kWrittenTouchDistance ? FormState::Touches : FormState::Apart;
        finding.writtenMeasure = mayTouch ? apart : 0;
        return finding;
      }
      if (!mayTouch) return std::nullopt;
      const double apart = LeastDistance(first, second);
      if (apart > kWrittenTouchDistance) return std::nullopt;
      finding.written = FormState::Touches;
      finding.writtenMeasure = apart;
      return finding;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace strokecheck
