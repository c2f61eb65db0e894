/*
 * Builds form test cases for the stroke check and counts their outcomes in tallies. Run takes one
 * kanji: it checks a correct child writing whole and after each pen-up, then alters the model
 * strokes for one clear relation of each kind and for its parts. Each altered model is written
 * through the kanji's `moved` and `distorted` functions, and the wanted finding must appear whole,
 * at its later stroke's pen-up and not before. RunPairs writes one kanji of a look-alike group for
 * another. Relations and parts are measured in widths of the model's square, and kUnit turns those
 * measures into model units before strokes are changed.
 */
#include "FormCases.h"

#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/FormRelations.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace strokecheck::eval {

namespace {

// Widths of the square times this give model units: a measure of 0.05 is 195 units.
constexpr double kUnit = 3900;  // the model files' box

// The centre of the line's bounding box; the line needs at least one point, since front() is read
// first.
Point BoxMiddle(const Polyline& line) {
  Point low = line.front(), high = line.front();
  for (Point p : line) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return 0.5 * (low + high);
}

// The line with `change` (model units) added at its end (its start when
// `atStart`): carried on along its last direction, or cut that much short.
Polyline ChangedEnd(Polyline line, bool atStart, double change) {
  // Reversing puts the end to change last, so one path serves both ends; the return reverses it
  // back, keeping the stroke's direction.
  if (atStart) line = Reversed(line);
  // About one point per 1% of the box, never fewer than 8: a 780-unit stroke gets 780 / 39 + 2 =
  // 22 points, so the cut and the end direction follow the curve.
  line = Resample(line, std::max(8, int(ArcLength(line) / (0.01 * kUnit)) + 2));
  if (change >= 0) {
    const Point end = line.back();
    // The direction runs from the point kEndDirectionShare back from the end, so a tiny bend at
    // the very end does not set it; if the two points coincide, nothing is added.
    const Point before = PointAlong(line, 1 - limits::kEndDirectionShare);
    const double d = Distance(end, before);
    if (d > 0) line.push_back(end + (change / d) * (end - before));
  } else {
    const double length = ArcLength(line);
    // Keeps the leading share of the length: length 1000 and change -200 keep 0.8. Callers keep
    // the cut under 0.8 of the length, so the share stays positive.
    if (length > 0) line = LeadingPart(line, (length + change) / length);
  }
  return atStart ? Reversed(line) : line;
}

bool Has(const StrokeCheck& c, const std::function<bool(const FormFinding&)>& wanted) {
  return std::any_of(c.form.begin(), c.form.end(), wanted);
}

// The tally's line for a case: kanji, case, findings in words, then each finding's model and
// written measure to two decimals.
QString Described(const QString& kanji, const QString& what, const StrokeCheck& c) {
  QString measures;
  for (const auto& f : c.form)
    measures += QStringLiteral(" [%1 %2]").arg(f.modelMeasure, 0, 'f', 2).arg(f.writtenMeasure, 0, 'f', 2);
  return kanji + QStringLiteral(" ") + what + QStringLiteral(": ") + FindingsInWords(c).join(QStringLiteral(" / ")) +
         measures;
}

}  // namespace

void PrintRelations(const QString& kanji, const std::vector<Polyline>& model, const Segments& segments) {
  const std::vector<Polyline> samples = ResampledStrokes(InWidthsOfItsSquare({model, kModelFileBoxWidth}));
  std::printf("%s:", kanji.toUtf8().constData());
  for (StrokeRelation r : ClearRelations(samples)) {
    // Only relations passing ClearAt at 1.0 for their own model state are printed, the same filter
    // Run uses.
    if (!ClearAt(r, 1.0, r.model)) continue;
    const char* kind = r.kind == FormKind::Length ? "length" : r.kind == FormKind::End ? "end" : "contact";
    const char* state = r.model == FormState::Longer      ? "longer"
                        : r.model == FormState::SticksOut ? "out"
                        : r.model == FormState::Touches   ? "touches"
                        : r.model == FormState::StopsAt   ? "stops"
                        : r.model == FormState::Crosses   ? "crosses"
                                                          : "apart";
    // Stroke numbers are 1-based; an end relation adds s or e for the first stroke's start or end,
    // e.g. " end 3e-2 out 0.12;".
    std::printf(" %s %d%s-%d %s %.2f;", kind, r.first + 1, r.kind == FormKind::End ? (r.atStart ? "s" : "e") : "",
                r.second + 1, state, r.modelMeasure);
  }
  for (const auto& p : ModelParts(samples, segments))
    std::printf(" part %d (%d-%d) at %.2f,%.2f mirror %.2f;", p.number, p.first + 1, p.last + 1, p.middle.x, p.middle.y,
                p.mirrorDistance);
  std::printf("\n");
}

// neat_ is read only by RunPairs, where it drops the per-stroke movement from the child kind.
FormCases::FormCases(bool neat) : neat_(neat) {}

// All fifteen tallies in a fixed order; unexpected_ collects from both Run and RunPairs.
std::vector<Tally*> FormCases::Tallies() {
  return {&correctWhole_, &correctSoFar_, &length_,      &stopsShort_,     &sticksOut_,  &sticksOutStill_, &uncrossed_,      &moved_,
          &mirrored_,     &atPenUp_,      &beforePenUp_, &pairsClean_,     &pairsDistorted_, &pairsChild_, &unexpected_};
}

void FormCases::Run(const FormKanji& k) {
  const Writing model{k.model, kModelFileBoxWidth};
  const FormOptions options{true, k.segments, k.lookAlikes};
  const int m = int(k.model.size());
  // Relations and parts are taken from these samples, so their measures and middles are in widths
  // of the square.
  const std::vector<Polyline> samples = ResampledStrokes(InWidthsOfItsSquare(model));
  // The relations clear for any writing, however loose.
  std::vector<StrokeRelation> relations;
  for (StrokeRelation r : ClearRelations(samples))
    if (ClearAt(r, 1.0, r.model)) relations.push_back(r);
  const auto parts = ModelParts(samples, k.segments);
  // With no count, the whole writing at Stage::Complete; with one, only the first `count` strokes
  // at Stage::InProgress, as at that pen-up. `count` must not exceed the strokes given.
  auto check = [&](const std::vector<Polyline>& strokes, int count = -1) {
    if (count < 0) return CheckWriting(model, {strokes, k.boxWidth}, Stage::Complete, options);
    return CheckWriting(model, {std::vector<Polyline>(strokes.begin(), strokes.begin() + count), k.boxWidth},
                        Stage::InProgress, options);
  };

  {
    // Case 40 seeds the correct writing; each synthetic case seeds with its own number, so each
    // writing comes out the same whatever the other cases draw.
    Random random = k.randomFor(40);
    const auto strokes = k.Written(random, k.model);
    const StrokeCheck whole = check(strokes);
    correctWhole_.Count(whole.form.empty(), Described(k.kanji, QStringLiteral("correct"), whole));
    // A correct writing cut after 1 to m - 1 strokes must also have no form finding.
    for (int count = 1; count < m; ++count) {
      const StrokeCheck soFar = check(strokes, count);
      correctSoFar_.Count(soFar.form.empty(), Described(k.kanji, QStringLiteral("cut after %1").arg(count), soFar));
    }
  }

  // One synthetic case: the model strokes changed, the finding wanted, and
  // the last stroke it needs (0-based).
  // `stillChanged`, when given, says of the strokes as the child moved
  // each whether the change is still there (counted on `stillOut`): a
  // case the child's own change took back is no such case.
  auto synthetic = [&](Tally& tally, int caseNumber, const std::vector<Polyline>& changed,
                       const std::function<bool(const FormFinding&)>& wanted, int later, const QString& what,
                       const std::function<bool(const std::vector<Polyline>&)>& stillChanged = {},
                       Tally* stillOut = nullptr) {
    Random random = k.randomFor(caseNumber);
    // `moved` draws before `distorted`, so one case number always gives one writing; stillChanged
    // judges the strokes before distortion. stillOut must be given whenever stillChanged is.
    const auto each = k.moved(random, changed);
    if (stillChanged) {
      const bool still = stillChanged(each);
      stillOut->Count(still, k.kanji + QStringLiteral(" ") + what);
      if (!still) return;
    }
    const auto strokes = k.distorted(random, each);
    const StrokeCheck whole = check(strokes);
    tally.Count(Has(whole, wanted), Described(k.kanji, what, whole));
    // Only the form was changed, so every synthetic case also counts whether no stroke mistake
    // appears.
    unexpected_.Count(!whole.HasStrokeMistakes(), Described(k.kanji, what, whole));
    // At the pen-up of its later stroke: the finding the whole writing has.
    if (Has(whole, wanted)) {
      // Cut after the later stroke: the first pen-up with both strokes of the finding written.
      const StrokeCheck at = check(strokes, later + 1);
      atPenUp_.Count(Has(at, wanted), Described(k.kanji, what + QStringLiteral(" cut after %1").arg(later + 1), at));
    }
    // With later 0 there is no earlier pen-up to test.
    if (later > 0) {
      const StrokeCheck before = check(strokes, later);
      beforePenUp_.Count(!Has(before, wanted),
                         Described(k.kanji, what + QStringLiteral(" cut after %1").arg(later), before));
    }
  };
  auto pick = [&](int caseNumber, const std::function<bool(const StrokeRelation&)>& which) -> const StrokeRelation* {
    std::vector<const StrokeRelation*> candidates;
    for (const auto& r : relations)
      if (which(r)) candidates.push_back(&r);
    if (candidates.empty()) return nullptr;
    // Seeded apart from the case's own number, so choosing a relation leaves the writing's draws
    // unchanged. The pointers point into `relations`, which outlives every case.
    Random random = k.randomFor(caseNumber + 100);
    return candidates[size_t(random.Below(int(candidates.size())))];
  };
  auto on = [](const StrokeRelation& r, FormKind kind, bool ordered) {
    return [=](const FormFinding& f) {
      // Findings name strokes 1-based, relations 0-based; with `ordered` false either order
      // matches.
      if (f.kind != kind || f.strokes.size() != 2) return false;
      if (f.strokes[0] == r.first + 1 && f.strokes[1] == r.second + 1) return true;
      return !ordered && f.strokes[0] == r.second + 1 && f.strokes[1] == r.first + 1;
    };
  };
  auto describe = [](const char* what, const StrokeRelation& r) {
    return QStringLiteral("%1 %2-%3").arg(QString::fromUtf8(what)).arg(r.first + 1).arg(r.second + 1);
  };

  if (const StrokeRelation* r = pick(41, [](const StrokeRelation& r) { return r.kind == FormKind::Length; })) {
    std::vector<Polyline> changed = k.model;
    // The longer stroke made shorter than the other by the model's ratio.
    Polyline& longer = changed[size_t(r->first)];
    const Point middle = BoxMiddle(longer);
    // The longer stroke is scaled about its box centre by 1 / measure²: a measure of 1.25 gives
    // 0.64, and 1.25 × 0.64 = 0.8 = 1 / 1.25, so the ratio is turned round while the stroke keeps
    // its place.
    const double factor = 1 / (r->modelMeasure * r->modelMeasure);
    for (Point& p : longer) p = middle + factor * (p - middle);
    // The later of the two strokes, since the finding needs both.
    synthetic(length_, 41, changed, on(*r, FormKind::Length, true), std::max(r->first, r->second),
              describe("length", *r));
  }
  if (const StrokeRelation* r = pick(42, [](const StrokeRelation& r) {
        return r.kind == FormKind::End && r.model == FormState::SticksOut;
      })) {
    std::vector<Polyline> changed = k.model;
    Polyline& stroke = changed[size_t(r->first)];
    // Stopping short of the other stroke by half a child's slack.
    const double cut = (r->modelMeasure + r->slack / 2) * kUnit;
    if (cut < 0.8 * ArcLength(stroke)) {
      stroke = ChangedEnd(stroke, r->atStart, -cut);
      synthetic(stopsShort_, 42, changed, on(*r, FormKind::End, true), std::max(r->first, r->second),
                describe("stops short", *r));
    }
  }
  if (const StrokeRelation* r = pick(43, [](const StrokeRelation& r) {
        return r.kind == FormKind::End && r.model != FormState::SticksOut && r.acrossOther;
      })) {
    std::vector<Polyline> changed = k.model;
    Polyline& stroke = changed[size_t(r->first)];
    // Passing the other stroke by more than a child's end strays.
    stroke = ChangedEnd(stroke, r->atStart, (-r->modelMeasure + r->slack + 0.05) * kUnit);
    // The child's own change of the stroke may take most of that back: the
    // end then passes the other stroke by no more than a child's stray
    // past the model's end, as in a writing of the model itself, which the
    // check must leave alone.
    auto stillSticksOut = [&](const std::vector<Polyline>& each) {
      // Measured on the moved strokes in widths, as the relation was; when EndReach finds no
      // reach, the end counts as not still out.
      const std::vector<Polyline> eachSamples = ResampledStrokes(InWidthsOfItsSquare({each, kModelFileBoxWidth}));
      const auto reach = EndReach(eachSamples[size_t(r->first)], r->atStart, eachSamples[size_t(r->second)],
                                  limits::kEndNearShare + limits::kEndNearMargin);
      return reach && *reach - r->modelMeasure > r->slack;
    };
    synthetic(sticksOut_, 43, changed, on(*r, FormKind::End, true), std::max(r->first, r->second),
              describe("sticks out", *r), stillSticksOut, &sticksOutStill_);
  }
  if (const StrokeRelation* r = pick(44, [](const StrokeRelation& r) {
        return r.kind == FormKind::Contact && r.model == FormState::Crosses;
      })) {
    std::vector<Polyline> changed = k.model;
    // The first stroke cut back from its end nearer the crossing to short
    // of the other stroke.
    const Polyline& a = samples[size_t(r->first)];
    const Polyline& b = samples[size_t(r->second)];
    // Reaches from both ends of the first stroke toward the second, over its whole length; the
    // smaller reach picks the end nearer the crossing. With neither, reach stays 0 and the case is
    // skipped.
    const auto fromStart = EndReach(a, true, b, 1.0), fromEnd = EndReach(a, false, b, 1.0);
    const bool atStart = fromStart && (!fromEnd || *fromStart < *fromEnd);
    const double reach = atStart ? *fromStart : (fromEnd ? *fromEnd : 0);
    Polyline& stroke = changed[size_t(r->first)];
    // reach and EndSlack come from the sample in widths; the 0.8 bound compares against the stroke
    // in model units.
    const double cut = (reach + EndSlack(ArcLength(a)) / 2) * kUnit;
    if (reach > 0 && cut < 0.8 * ArcLength(stroke)) {
      stroke = ChangedEnd(stroke, atStart, -cut);
      synthetic(uncrossed_, 44, changed, on(*r, FormKind::Contact, false), std::max(r->first, r->second),
                describe("uncrossed", *r));
    }
  }
  if (parts.size() >= 2) {
    Random random = k.randomFor(145);
    const ModelPart& part = parts[size_t(random.Below(int(parts.size())))];
    // Draws among the first n - 1 parts, and a draw with `part`'s number becomes the last part, so
    // `other` is any other part with equal chance: with three parts and part 1 chosen, a draw of 1
    // becomes part 2.
    const ModelPart* other = &parts[size_t(random.Below(int(parts.size()) - 1))];
    if (other->number == part.number) other = &parts.back();
    // Middles are in widths; this shift in model units carries the part's middle onto the other's,
    // moving every stroke from part.first to part.last.
    const Point shift = kUnit * (other->middle - part.middle);
    std::vector<Polyline> changed = k.model;
    for (int s = part.first; s <= part.last; ++s)
      for (Point& p : changed[size_t(s)]) p = p + shift;
    // Parts whose middles lie closer than kPartShift give no case.
    const int number = part.number, standing = other->number;
    // The two parts' places beside each other are what changed: either may
    // be named as the one out of place, and it shows once both are written
    // (a part written alone stands where the fit puts it).
    if (Distance(other->middle, part.middle) >= limits::kPartShift)
      synthetic(moved_, 45, changed,
                [number, standing](const FormFinding& f) {
                  return f.kind == FormKind::PartPlace && (f.part == number || f.part == standing);
                },
                std::max(part.last, other->last), QStringLiteral("part %1 moved").arg(number));
    std::vector<const ModelPart*> mirrorable;
    for (const auto& p : parts)
      if (p.FacesClearly()) mirrorable.push_back(&p);
    if (!mirrorable.empty()) {
      // `random` continues from the draws above; only parts that FacesClearly can be drawn.
      const ModelPart& mirroredPart = *mirrorable[size_t(random.Below(int(mirrorable.size())))];
      std::vector<Polyline> mirrored = k.model;
      // Mirrored about the vertical line through the part's middle: a point 100 units left of it
      // lands 100 units right.
      const double axis = mirroredPart.middle.x * kUnit;
      for (int s = mirroredPart.first; s <= mirroredPart.last; ++s) {
        Polyline& stroke = mirrored[size_t(s)];
        for (Point& p : stroke) p.x = 2 * axis - p.x;
        // Written the way a child writes such a stroke: a bar from left to
        // right.
        const Point d = stroke.back() - stroke.front();
        // Only mostly horizontal strokes now running right to left are reversed; other strokes
        // keep their mirrored direction.
        if (std::abs(d.x) > std::abs(d.y) && d.x < 0) stroke = Reversed(stroke);
      }
      const int n = mirroredPart.number;
      synthetic(mirrored_, 46, mirrored,
                [n](const FormFinding& f) { return f.kind == FormKind::PartMirrored && f.part == n; },
                mirroredPart.last, QStringLiteral("part %1 mirrored").arg(n));
    }
  }
}

void FormCases::RunPairs(const std::function<bool(const QString&, FormKanji&)>& load, uint64_t seed, int samples) {
  // Every ordered pair of two different kanji in a group is tried, so 土士工 gives six pairs.
  const QStringList groups{QStringLiteral("土士工"), QStringLiteral("人入八"), QStringLiteral("刀力"),
                           QStringLiteral("未末"),   QStringLiteral("天夫"),   QStringLiteral("失矢"),
                           QStringLiteral("午牛"),   QStringLiteral("田由"),   QStringLiteral("友反"),
                           QStringLiteral("史央"),   QStringLiteral("太犬"),   QStringLiteral("星昨"),
                           QStringLiteral("圧左"),   QStringLiteral("味果")};
  int pairNumber = 0;
  for (const QString& group : groups)
    for (int i = 0; i < group.size(); ++i)
      for (int j = 0; j < group.size(); ++j) {
        if (i == j) continue;
        // Counted before loading, so a pair that fails to load does not shift the seeds of later
        // pairs.
        ++pairNumber;
        FormKanji a, b;
        // `a` is the model, `b` the kanji written for it.
        if (!load(group.mid(i, 1), a) || !load(group.mid(j, 1), b)) continue;
        const Writing model{a.model, kModelFileBoxWidth};
        const FormOptions options{true, a.segments, a.lookAlikes};
        for (int kind = 0; kind < 3; ++kind)
          for (int sample = 0; sample < samples; ++sample) {
            // Mixes the run's seed, the pair number times an odd multiplier, and kind and sample
            // shifted to the top bits; kind * 1000 + sample stays distinct while samples is at
            // most 1000.
            Random random(seed ^ (uint64_t(pairNumber) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(kind * 1000 + sample) << 40));
            StrokeMovement movement = kind == 2 && !neat_ ? StrokeMovement() : StrokeMovement::None();
            Distortion distortion;
            // Kind 0 removes scaling, shift, rotation and shake, yet ChildWriting still resamples
            // at uneven steps and rounds to pixels; kind 1 keeps the default Distortion.
            if (kind == 0) {
              distortion.minScale = distortion.maxScale = 1;
              distortion.maxShift = 0;
              distortion.maxRotationDegrees = 0;
              distortion.shake = 0;
            }
            const auto strokes = ChildWriting(MovedStrokes(b.model, movement, random), a.boxWidth, distortion, random);
            const StrokeCheck c = CheckWriting(model, {strokes, a.boxWidth}, Stage::Complete, options);
            Tally& tally = kind == 0 ? pairsClean_ : kind == 1 ? pairsDistorted_ : pairsChild_;
            const QString what = b.kanji + QStringLiteral(" for ") + a.kanji;
            // Found only with some form finding and no stroke mistake.
            tally.Count(!c.form.empty() && !c.HasStrokeMistakes(), Described(a.kanji, what, c));
            unexpected_.Count(!c.HasStrokeMistakes(), Described(a.kanji, what, c));
          }
      }
}

}  // namespace strokecheck::eval
