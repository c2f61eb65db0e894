#include "strokecheck/core/StrokeCheck.h"

#include "strokecheck/core/ByNumberFit.h"
#include "strokecheck/core/CurveComparison.h"
#include "strokecheck/core/EndLookAlikes.h"
#include "strokecheck/core/FitRounds.h"
#include "strokecheck/core/FormRelations.h"
#include "strokecheck/core/LookAlikes.h"
#include "strokecheck/core/PartLookAlikes.h"
#include "strokecheck/core/StrokeShape.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

using namespace limits;

namespace {

std::vector<Polyline> WithoutEmptyStrokes(std::vector<Polyline> strokes) {
  strokes.erase(std::remove_if(strokes.begin(), strokes.end(), [](const Polyline& s) { return s.empty(); }),
                strokes.end());
  return strokes;
}

// The fit and assignment of a whole writing. Two first fits: by the spread
// of the ink (little moved by a short extra stroke or a missing one) and by
// the bounding boxes (exact for a whole writing); the one that ends with
// the cheaper assignment wins. When the first already pairs every stroke
// one to one, or its refined fit puts the writing where the second would
// start anyway, there is nothing for the second to mend.
Fitted FitNearest(const ModelShapes& shapes, const std::vector<Polyline>& written, double boxWidth) {
  const int m = int(shapes.strokes.size());
  Fitted byInk = FitAndAssign(shapes, written, InkSpreadFit(shapes.strokes, written, boxWidth));
  if (Departures(byInk.units, m) == 0) return byInk;
  const Box writingBox = BoundsOf(written);
  const AffineMap boxFit = BoundingBoxFit(BoundsOf(shapes.strokes), writingBox, boxWidth);
  if (LargestShift(byInk.fit, boxFit, writingBox) < kSameFitDistance) return byInk;
  Fitted byBox = FitAndAssign(shapes, written, boxFit);
  return byBox.price < byInk.price ? byBox : byInk;
}

// The nearest strokes, unless they make a tangle of a writing whose
// strokes, taken in their order, are each of the model stroke's kind
// (ByNumberFit.h).
Fitted FitWhole(const ModelShapes& shapes, const std::vector<Polyline>& written, double boxWidth) {
  Fitted nearest = FitNearest(shapes, written, boxWidth);
  if (!Tangled(nearest, int(shapes.strokes.size()))) return nearest;
  Fitted byNumber = FitByNumber(shapes, written, boxWidth);
  return KindsByNumber(shapes, byNumber) ? byNumber : nearest;
}

// The fit and assignment of a writing in progress. What is known: the
// strokes before the last were judged at their own pen-ups, so they are
// fitted onto the model strokes of their numbers and the last stroke is
// judged where that puts it; or all the strokes so far onto as many model
// strokes, the last one taken as the stroke of its number or as the next
// one (written ahead of its turn: both guesses fitted alike, so neither is
// favoured by a fit made for it); or, while a stroke or two are written,
// the strokes where they stand in the square written in. The cheapest
// assignment wins, a fit that puts the writing far from where children
// write in the box paying for it. A half-written kanji is never stretched
// over the whole model.
Fitted FitSoFar(const ModelShapes& shapes, const std::vector<Polyline>& written, double boxWidth) {
  const size_t k = written.size();
  // The first `count` written strokes onto the model strokes of their
  // numbers, the last of them onto model stroke `last` instead.
  auto fitFirst = [&](size_t count, size_t last) {
    std::vector<Polyline> model(shapes.strokes.begin(), shapes.strokes.begin() + (count - 1));
    model.push_back(shapes.strokes[last]);
    const std::vector<Polyline> writing(written.begin(), written.begin() + count);
    return BoundingBoxFit(BoundsOf(model), BoundsOf(writing), boxWidth);
  };
  std::vector<AffineMap> firstFits;
  if (k >= 2) firstFits.push_back(fitFirst(k - 1, k - 2));
  if (k >= 1) firstFits.push_back(fitFirst(k, k - 1));
  // The newest stroke written ahead of its turn is fitted as fairly as
  // the one of its number.
  if (k >= 1 && k < shapes.strokes.size()) firstFits.push_back(fitFirst(k, k));
  // Nothing written yet, or a stroke or two: the square written in tells
  // as much as the strokes.
  if ((boxWidth > 0 && k <= size_t(kSquareFitStrokes)) || firstFits.empty())
    firstFits.push_back(SquareFit(boxWidth));
  Fitted best;
  // A first fit that puts the writing where one tried already started or
  // ended would end where that one did.
  const Box writingBox = BoundsOf(written);
  std::vector<AffineMap> tried;
  for (const AffineMap& first : firstFits) {
    if (std::any_of(tried.begin(), tried.end(), [&](const AffineMap& other) {
          return LargestShift(first, other, writingBox) < kSameFitSoFarDistance;
        }))
      continue;
    Fitted fitted = FitAndAssign(shapes, written, first, true);
    fitted.price += kBoxDeparturePrice * DepartureFromBox(fitted.fit, boxWidth);
    tried.push_back(first);
    tried.push_back(fitted.fit);
    // The first is kept whatever it costs: a verdict needs one.
    if (best.units.size() != written.size() || fitted.price < best.price) best = std::move(fitted);
  }
  return best;
}

// Which of the keyed strokes lie outside some longest non-decreasing run:
// those are the ones written out of order. A swapped pair has two longest
// runs, one through each, so both are marked; a stroke moved far keeps the
// others in one longest run and is marked alone.
std::vector<bool> OutOfOrder(const std::vector<int>& keys) {
  const int n = int(keys.size());
  std::vector<int> endingAt(static_cast<size_t>(n), 1), startingAt(static_cast<size_t>(n), 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j)
      if (keys[size_t(j)] <= keys[size_t(i)])
        endingAt[size_t(i)] = std::max(endingAt[size_t(i)], endingAt[size_t(j)] + 1);
  for (int i = n - 1; i >= 0; --i)
    for (int j = i + 1; j < n; ++j)
      if (keys[size_t(i)] <= keys[size_t(j)])
        startingAt[size_t(i)] = std::max(startingAt[size_t(i)], startingAt[size_t(j)] + 1);
  int longest = 0;
  for (int i = 0; i < n; ++i) longest = std::max(longest, endingAt[size_t(i)]);
  // A stroke lies on every longest run when it lies on one and no other
  // stroke on a longest run takes the same place in it.
  std::vector<int> onLongestAtPlace(static_cast<size_t>(longest) + 1, 0);
  for (int i = 0; i < n; ++i)
    if (endingAt[size_t(i)] + startingAt[size_t(i)] - 1 == longest) ++onLongestAtPlace[size_t(endingAt[size_t(i)])];
  std::vector<bool> wrong(static_cast<size_t>(n), true);
  for (int i = 0; i < n; ++i)
    if (endingAt[size_t(i)] + startingAt[size_t(i)] - 1 == longest &&
        onLongestAtPlace[size_t(endingAt[size_t(i)])] == 1)
      wrong[size_t(i)] = false;
  return wrong;
}

// The order verdicts. A stroke written at its own number is never out of
// order (in a cycle of three it is the other two that moved). While the
// writing is in progress a stroke that skips ahead of a model stroke not
// yet written is out of order at once: it is not the stroke expected next.
void JudgeOrder(StrokeCheck& check) {
  std::vector<int> keys;
  std::vector<WrittenStroke*> keyed;
  for (auto& verdict : check.written)
    if (!verdict.modelStrokes.empty()) {
      keys.push_back(verdict.modelStrokes.front());
      keyed.push_back(&verdict);
    }
  const std::vector<bool> wrong = OutOfOrder(keys);
  int furthest = 0;  // the last model stroke reached by the strokes before
  for (size_t i = 0; i < keyed.size(); ++i) {
    WrittenStroke& verdict = *keyed[i];
    const bool skipsAhead = check.InProgress() && keys[i] > furthest + 1;
    verdict.wrongOrder = (wrong[i] || skipsAhead) && keys[i] != verdict.number;
    furthest = std::max(furthest, verdict.modelStrokes.back());
  }
}

// The writing judged against the model with a part or an end changed,
// which it lies nearer than the model: its order, direction and count as
// the changed model has them, and the change as its form findings; nothing
// when an end carried on is not passed by the written end after all.
std::optional<StrokeCheck> JudgedAsChanged(const LookAlike& changed, const LookAlikeMatch& nearer, const Writing& writing,
                                           const std::vector<Polyline>& written, Stage stage,
                                           const Segments& segments) {
  FormOptions orderOnly;
  orderOnly.judged = false;
  StrokeCheck asChanged = CheckWriting({changed.strokes, 1}, writing, stage, orderOnly);
  asChanged.formJudged = true;
  if (changed.change == FormKind::End) asChanged.form = EndsPassing(changed, written, asChanged.writingToModel);
  for (int part : changed.parts) {
    FormFinding finding;
    finding.kind = changed.change;
    finding.part = part;
    if (part <= segments.words.size()) finding.partWord = segments.words[part - 1];
    const int first = part == 1 ? 1 : segments.ends[size_t(part - 2)] + 1;
    for (int s = first; s <= segments.ends[size_t(part - 1)]; ++s) finding.strokes.push_back(s);
    finding.model = changed.change == FormKind::PartMirrored ? FormState::AsModel : FormState::Placed;
    finding.written = changed.change == FormKind::PartMirrored ? FormState::Mirrored : FormState::Moved;
    finding.modelMeasure = nearer.modelDistance;
    finding.writtenMeasure = nearer.otherDistance;
    finding.byLookAlike = true;
    asChanged.form.push_back(finding);
  }
  if (asChanged.form.empty()) return std::nullopt;
  return asChanged;
}

// The finding that the writing is another kanji of the same strokes.
FormFinding OtherKanjiFinding(const LookAlike& other, const LookAlikeMatch& nearer) {
  FormFinding finding;
  finding.kind = FormKind::LooksLike;
  finding.strokes = nearer.strokes;
  finding.otherKanji = other.kanji;
  finding.model = FormState::ModelKanji;
  finding.written = FormState::OtherKanji;
  finding.modelMeasure = nearer.modelDistance;
  finding.writtenMeasure = nearer.otherDistance;
  return finding;
}

// The verdicts on the writing judged against the model: fitted stroke by
// stroke by number when it is taken for another kanji of the same strokes
// (`asOther`, that finding first among the form's), else by the nearest
// fit. `check` comes with its counts and stage set.
StrokeCheck JudgedAgainstModel(StrokeCheck check, const ModelShapes& shapes, const std::vector<Polyline>& written,
                               double boxWidth, const FormOptions& form, const FormFinding* asOther) {
  const int n = int(written.size());
  const int m = int(shapes.strokes.size());
  const std::vector<Polyline>& modelStrokes = shapes.strokes;
  const Fitted chosen = check.InProgress() ? FitSoFar(shapes, written, boxWidth)
                        : asOther          ? FitByNumber(shapes, written, boxWidth)
                                           : FitWhole(shapes, written, boxWidth);
  check.writingToModel = chosen.fit;
  const std::vector<Unit>& units = chosen.units;
  const std::vector<Polyline>& fitted = chosen.writtenStrokes;

  // The verdicts, on the final fit.
  Matcher matcher(shapes, fitted, check.InProgress());
  const auto writers = WritersOf(units, m);
  for (int w = 0; w < n; ++w) {
    WrittenStroke verdict;
    verdict.number = w + 1;
    const auto& models = units[size_t(w)].models;
    for (int s : models) verdict.modelStrokes.push_back(s + 1);
    if (models.empty()) {
      check.extra.push_back(w + 1);
    } else if (models.size() == 1 && writers[size_t(models[0])].size() > 1) {
      // A piece of a split stroke, or one of a stroke gone over twice.
      const int s = models[0];
      verdict.distance = matcher.Split(writers[size_t(s)][0], s).distance;
      const Polyline& target = modelStrokes[size_t(s)];
      const Polyline& piece = fitted[size_t(w)];
      const double start = PositionAlong(target, piece.front());
      const double end = PositionAlong(target, piece.back());
      verdict.reversed = matcher.ModelLength(s) >= kDotLength && end + kSplitReversalShare < start;
    } else {
      const int first = models.front();
      const int count = int(models.size());
      const CurveFit fit = matcher.Run(w, first, count);
      verdict.distance = fit.Best();
      const bool backward = fit.BackwardBetter(kReversalMargin);
      verdict.reversed = backward && (count > 1 || matcher.ModelLength(first) >= kDotLength);
      const Polyline& samples = matcher.WrittenSamples(w, count);
      const FormComparison form =
          CompareForms(fit.backward < fit.forward ? Reversed(samples) : samples, shapes.Run(first, count),
                       shapes.MostFormTurn(first, count));
      verdict.form = form.share;
      verdict.bend = form.bend;
      verdict.shapeOff = count > 1 ? form.differentApartFromBend : form.different;
    }
    check.written.push_back(verdict);
  }

  for (int s = 0; s < m; ++s) {
    if (writers[size_t(s)].empty() && !check.InProgress()) check.missing.push_back(s + 1);
    if (writers[size_t(s)].size() > 1) {
      SplitStroke split;
      split.modelStroke = s + 1;
      for (int w : writers[size_t(s)]) split.writtenStrokes.push_back(w + 1);
      split.goneOverTwice = matcher.Split(writers[size_t(s)][0], s).goneOverTwice;
      check.split.push_back(split);
    }
  }
  JudgeOrder(check);

  // The form the strokes make, once the strokes are right in order,
  // direction and count (so far): the mistakes are then the findings, and
  // the fit of a writing with strokes joined, split, missing or out of
  // order is less sure.
  if (form.judged && n > 0 && m > 0 && !check.HasStrokeMistakes()) {
    check.formJudged = true;
    std::vector<Polyline> alone(static_cast<size_t>(m));
    std::vector<const Polyline*> writtenFor(static_cast<size_t>(m), nullptr);
    for (int w = 0; w < n; ++w) {
      const auto& models = units[size_t(w)].models;
      if (models.size() != 1 || writers[size_t(models[0])].size() != 1) continue;
      // Run the model's way, so that its start is the model stroke's.
      alone[size_t(models[0])] =
          InModelsWay(Resample(fitted[size_t(w)], kSamplesPerStroke), shapes.samples[size_t(models[0])]);
      writtenFor[size_t(models[0])] = &alone[size_t(models[0])];
    }
    std::vector<double> distances;
    for (const WrittenStroke& verdict : check.written)
      if (verdict.modelStrokes.size() == 1 && writtenFor[size_t(verdict.modelStrokes[0] - 1)])
        distances.push_back(verdict.distance);
    check.formLooseness = Looseness(distances);
    check.form = JudgeForm(shapes.samples, writtenFor, form.segments, check.formLooseness);
    if (asOther) check.form.insert(check.form.begin(), *asOther);
  }
  return check;
}

}  // namespace

bool StrokeCheck::CountDiffers() const { return !InProgress() && writtenStrokeCount != modelStrokeCount; }

bool StrokeCheck::HasStrokeMistakes() const {
  if (CountDiffers() || !missing.empty() || !extra.empty() || !split.empty()) return true;
  return std::any_of(written.begin(), written.end(), [](const WrittenStroke& w) {
    return w.wrongOrder || w.reversed || w.modelStrokes.size() != 1;
  });
}

bool StrokeCheck::AllGood() const {
  if (writtenStrokeCount == 0 || modelStrokeCount == 0 || HasStrokeMistakes() || !form.empty()) return false;
  return std::none_of(written.begin(), written.end(), [](const WrittenStroke& w) { return w.shapeOff; });
}

std::vector<std::vector<int>> StrokeCheck::JoinedRuns() const {
  std::vector<std::vector<int>> runs;
  for (const auto& stroke : written)
    if (stroke.modelStrokes.size() > 1) runs.push_back(stroke.modelStrokes);
  std::sort(runs.begin(), runs.end());
  return runs;
}

std::vector<Polyline> InWidthsOfItsSquare(const Writing& model) {
  const Box modelRawBox = BoundsOf(model.strokes);
  double modelWidth = model.boxWidth;
  if (modelWidth <= 0 && !modelRawBox.Empty()) modelWidth = std::max({modelRawBox.Width(), modelRawBox.Height(), 1.0});
  if (modelWidth <= 0) modelWidth = 1;
  AffineMap toUnit;
  toUnit.a = toUnit.e = 1.0 / modelWidth;
  std::vector<Polyline> strokes;
  for (const auto& stroke : model.strokes) strokes.push_back(Mapped(stroke, toUnit));
  return strokes;
}

StrokeCheck CheckWriting(const Writing& model, const Writing& writing, Stage stage, const FormOptions& form) {
  const std::vector<Polyline> modelStrokes = WithoutEmptyStrokes(InWidthsOfItsSquare(model));
  const std::vector<Polyline> written = WithoutEmptyStrokes(writing.strokes);
  // A box narrower than a pixel (or no number at all) is no known box.
  const double boxWidth = std::isfinite(writing.boxWidth) && writing.boxWidth >= 1 ? writing.boxWidth : 0;
  StrokeCheck check;
  const int n = int(written.size());
  const int m = int(modelStrokes.size());
  check.modelStrokeCount = m;
  check.writtenStrokeCount = n;
  check.stage = n < m ? stage : Stage::Complete;

  const ModelShapes shapes(modelStrokes);
  // A finished writing of another kanji of the same strokes: the strokes
  // written in order, each of its kind, standing as that kanji's.
  // Or the model with a part changed (mirrored, moved, exchanged with
  // another): then the strokes are judged as the changed model has them (a
  // bar still runs left to right), and the parts are what differs. Or the
  // model with an end carried on past the stroke it meets: the end sticks
  // out, where the written end passes that stroke. While the child writes,
  // a part is told changed once its strokes are written, an end once its
  // stroke and those it meets are; another kanji, once the writing is
  // finished. (The check against the changed model judges no form, so the
  // look-alikes made for this model stay as they are.)
  std::optional<LookAlikeMatch> lookAlike;
  std::vector<const LookAlike*> candidates;
  if (form.judged && n > 0 && (n == m || check.InProgress())) {
    if (!check.InProgress())
      for (const LookAlike& other : form.lookAlikes) candidates.push_back(&other);
    for (const auto* changes : {&PartLookAlikes(modelStrokes, form.segments), &EndLookAlikes(modelStrokes)})
      for (const LookAlike& changed : *changes)
        if (!check.InProgress() || changed.strokesNeeded <= n) candidates.push_back(&changed);
    lookAlike = NearerLookAlike(modelStrokes, written, boxWidth, candidates);
  }
  // A look-alike explains a writing right in every other way: a writing
  // with strokes out of order, reversed, joined, split, missing or extra
  // has those for its findings, and is judged as the model has it (a
  // joined stroke runs on past the stroke its first part meets; a child's
  // own changes of a kanji with a stroke reversed may lie nearer another
  // kanji by chance).
  if (lookAlike && candidates[size_t(lookAlike->index)]->change != FormKind::LooksLike) {
    auto asChanged = JudgedAsChanged(*candidates[size_t(lookAlike->index)], *lookAlike, writing, written, stage,
                                     form.segments);
    if (asChanged && !asChanged->HasStrokeMistakes()) return *asChanged;
    lookAlike.reset();
  }
  if (!lookAlike) return JudgedAgainstModel(check, shapes, written, boxWidth, form, nullptr);
  const FormFinding otherKanji = OtherKanjiFinding(*candidates[size_t(lookAlike->index)], *lookAlike);
  StrokeCheck judged = JudgedAgainstModel(check, shapes, written, boxWidth, form, &otherKanji);
  if (judged.HasStrokeMistakes()) judged = JudgedAgainstModel(check, shapes, written, boxWidth, form, nullptr);
  return judged;
}

}  // namespace strokecheck
