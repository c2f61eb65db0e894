/*
 * Builds model look-alikes, each with one stroke end carried on past the strokes it meets or stops
 * short of, and keeps only the findings a writing bears out. EndsCarriedOn groups the model's
 * clear End relations by stroke end and lengthens each end along its last direction. EndLookAlikes
 * keeps that result for the model it was last asked for. EndsPassing then measures each lengthened
 * end on the fitted writing.
 */
#include "strokecheck/core/EndLookAlikes.h"

#include "strokecheck/core/CurveComparison.h"
#include "strokecheck/core/FormRelations.h"
#include "strokecheck/core/Memo.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>

namespace strokecheck {

using namespace limits;

namespace {

std::vector<LookAlike> EndsCarriedOn(const std::vector<Polyline>& model) {
  const std::vector<Polyline> samples = ResampledStrokes(model);
  // One look-alike for each end: carried on past every stroke it meets
  // or stops short of (at a corner of two strokes, it passes both).
  struct CarriedEnd {
    int stroke;
    bool atStart;
    double by;
    LookAlike changed;
  };
  std::vector<CarriedEnd> ends;
  for (StrokeRelation r : ClearRelationsOf(samples)) {
    // Skipped relations: those that are not End relations, not across another stroke, or not
    // clear. An end that already sticks out in the model is skipped too.
    if (r.kind != FormKind::End || !r.acrossOther || !ClearAt(r, 1.0, r.model)) continue;
    if (r.model == FormState::SticksOut) continue;
    const double reach = kEndLookAlikeReach * r.slack;
    auto end = std::find_if(ends.begin(), ends.end(),
                            [&](const CarriedEnd& e) { return e.stroke == r.first && e.atStart == r.atStart; });
    if (end == ends.end()) {
      // The look-alike starts as the model's strokes unchanged, with an empty name.
      ends.push_back({r.first, r.atStart, 0, {QString(), model, FormKind::End, {}, 0, {}}});
      end = ends.end() - 1;
    }
    // The largest need is kept, so the end passes every stroke it relates to. For example, with a
    // reach of 0.05 and measures of 0.02 and -0.01, by is max(0.03, 0.06) = 0.06.
    end->by = std::max(end->by, reach - r.modelMeasure);
    // The highest 1-based number among the strokes involved.
    end->changed.strokesNeeded = std::max({end->changed.strokesNeeded, r.first + 1, r.second + 1});
    FormFinding finding;
    finding.kind = FormKind::End;
    finding.strokes = {r.first + 1, r.second + 1};
    finding.atStart = r.atStart;
    finding.model = r.model;
    finding.written = FormState::SticksOut;
    finding.modelMeasure = r.modelMeasure;
    finding.writtenMeasure = reach;
    end->changed.ends.push_back(finding);
  }
  std::vector<LookAlike> changed;
  for (CarriedEnd& end : ends) {
    // Along the direction the end points in, as EndReach takes it.
    const Polyline toEnd = end.atStart ? Reversed(samples[size_t(end.stroke)]) : samples[size_t(end.stroke)];
    const Point tip = toEnd.back();
    const Point before = PointAlong(toEnd, 1 - kEndDirectionShare);
    const double d = Distance(tip, before);
    // Tip and earlier point coincide, so there is no direction, and that end gets no look-alike.
    if (d <= 0) continue;
    Polyline& stroke = end.changed.strokes[size_t(end.stroke)];
    // Scaling by by/d makes the step from tip exactly `by` long, on the line from `before` through
    // the tip.
    const Point further = tip + (end.by / d) * (tip - before);
    if (end.atStart) {
      // At the start the new point goes first, because the stroke begins there.
      stroke.insert(stroke.begin(), further);
    } else {
      stroke.push_back(further);
    }
    changed.push_back(std::move(end.changed));
  }
  return changed;
}

}  // namespace

const std::vector<LookAlike>& EndLookAlikes(const std::vector<Polyline>& model) {
  // The window judges one model at every pen-up: its ends carried on are
  // made once.
  thread_local LastMade<std::vector<Polyline>, std::vector<LookAlike>> made;
  return made.For(model, [&] { return EndsCarriedOn(model); });
}

std::vector<FormFinding> EndsPassing(const LookAlike& changed, const std::vector<Polyline>& written,
                                     const AffineMap& fit) {
  // `number` is 1-based. The written stroke is mapped by the fit, resampled, and turned to run the
  // look-alike stroke's way, so atStart refers to the same end.
  auto samples = [&](int number) {
    return InModelsWay(Resample(Mapped(written[size_t(number - 1)], fit), kSamplesPerStroke),
                       Resample(changed.strokes[size_t(number - 1)], kSamplesPerStroke));
  };
  std::vector<FormFinding> passing;
  for (FormFinding end : changed.ends) {
    const auto reach =
        EndReach(samples(end.strokes[0]), end.atStart, samples(end.strokes[1]), kEndNearShare + kEndNearMargin);
    // A written end that reaches no further than kEndLookAlikeWrittenOut drops the finding. When
    // no reach is measured, the finding keeps the look-alike's reach as its written measure.
    if (reach && *reach <= kEndLookAlikeWrittenOut) continue;
    if (reach) end.writtenMeasure = *reach;
    passing.push_back(end);
  }
  return passing;
}

}  // namespace strokecheck
