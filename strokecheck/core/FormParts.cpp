/*
 * Measures each model part once, then judges the written parts against those measures. ModelParts
 * cuts the strokes at the segment ends and, for each part, keeps the mean of its points, its box
 * size, and how far its strokes lie from their own mirror image. JudgeParts takes only parts whose
 * strokes are all written, each on its own. A moved part yields only a place finding; otherwise
 * its size is checked, and then, for a part that faces clearly, whether it was written left for
 * right. Place and size are judged only when enough other strokes are written.
 */
#include "strokecheck/core/FormParts.h"

#include "strokecheck/core/CurveComparison.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strokecheck {

using namespace limits;

namespace {

// The middle of the points of strokes first .. last.
template <typename StrokeAt>
Point MiddleOfStrokes(int first, int last, StrokeAt strokeAt) {
  // Every point counts once, so a stroke with more points pulls the middle further; with no points
  // the middle is the default Point.
  Point sum;
  int count = 0;
  for (int s = first; s <= last; ++s)
    for (Point p : strokeAt(s)) {
      sum = sum + p;
      ++count;
    }
  return count ? (1.0 / count) * sum : Point{};
}

template <typename StrokeAt>
Box BoxOfStrokes(int first, int last, StrokeAt strokeAt) {
  Box box;
  for (int s = first; s <= last; ++s)
    for (Point p : strokeAt(s)) box.Add(p);
  return box;
}

// The mean distance of two curves from each other, each point to the
// nearest point of the other, whichever way they run.
double CurveGap(const Polyline& a, const Polyline& b) {
  // Going both ways and halving keeps the gap the same whichever curve comes first; an empty curve
  // gives 0.
  if (a.empty() || b.empty()) return 0;
  double there = 0, back = 0;
  for (Point p : a) there += DistanceToLine(p, b);
  for (Point p : b) back += DistanceToLine(p, a);
  return (there / double(a.size()) + back / double(b.size())) / 2;
}

// The stroke about `middle`, turned left for right when `mirrored`.
Polyline AboutMiddle(const Polyline& stroke, Point middle, bool mirrored) {
  Polyline out;
  out.reserve(stroke.size());
  for (Point p : stroke) {
    // Only x is negated, so the turn is about the vertical line through the middle. With middle
    // (0.5, 0.5), the point (0.7, 0.2) becomes (0.2, -0.3), and turned, (-0.2, -0.3). The points
    // are not moved back from the middle.
    const Point d = p - middle;
    out.push_back({mirrored ? -d.x : d.x, d.y});
  }
  return out;
}

}  // namespace

bool ModelPart::FacesClearly() const {
  // A one-stroke part never faces clearly, and neither does one whose mirror image lies near some
  // of its own strokes.
  return last > first && mirrorDistance >= kMirrorClear && mirrorFromAnyStroke >= kMirrorSwapShare * kMirrorClear;
}

std::vector<ModelPart> ModelParts(const std::vector<Polyline>& samples, const Segments& segments) {
  std::vector<ModelPart> parts;
  const int m = int(samples.size());
  int first = 0;
  for (size_t k = 0; k < segments.ends.size(); ++k) {
    const int end = segments.ends[k];
    // A segment end that does not rise, or lies past the last stroke, drops that segment and every
    // one after it.
    if (end <= first || end > m) break;
    ModelPart part;
    part.number = int(k) + 1;
    part.first = first;
    part.last = end - 1;
    // Words are optional; a part without one keeps an empty word.
    if (k < size_t(segments.words.size())) part.word = segments.words[qsizetype(k)];
    auto strokeAt = [&](int s) -> const Polyline& { return samples[size_t(s)]; };
    part.middle = MiddleOfStrokes(part.first, part.last, strokeAt);
    const Box box = BoxOfStrokes(part.first, part.last, strokeAt);
    part.width = box.Empty() ? 0 : box.Width();
    part.height = box.Empty() ? 0 : box.Height();
    double mirror = 0;
    for (int s = part.first; s <= part.last; ++s)
      mirror += CurveGap(AboutMiddle(samples[size_t(s)], part.middle, false),
                         AboutMiddle(samples[size_t(s)], part.middle, true));
    // Since end > first here, the part has at least one stroke, so the division is never by zero.
    part.mirrorDistance = mirror / double(part.last - part.first + 1);
    double fromAny = 0;
    for (int s = part.first; s <= part.last; ++s) {
      const Polyline turned = AboutMiddle(samples[size_t(s)], part.middle, true);
      double nearest = std::numeric_limits<double>::max();
      for (int t = part.first; t <= part.last; ++t)
        nearest = std::min(nearest, CompareCurves(turned, AboutMiddle(samples[size_t(t)], part.middle, false)).Best());
      fromAny += nearest;
    }
    part.mirrorFromAnyStroke = fromAny / double(part.last - part.first + 1);
    parts.push_back(part);
    first = end;
  }
  // A single part has nothing to stand beside, so no parts are judged.
  if (parts.size() < 2) return {};
  return parts;
}

std::vector<FormFinding> JudgeParts(const std::vector<ModelPart>& parts, const std::vector<Polyline>& modelSamples,
                                    const std::vector<const Polyline*>& written, double looseness) {
  std::vector<FormFinding> findings;
  for (const ModelPart& part : parts) {
    bool whole = true;
    // A part with any stroke unwritten is skipped until its last stroke comes.
    for (int s = part.first; s <= part.last; ++s) whole = whole && written[size_t(s)] != nullptr;
    if (!whole) continue;
    // Its place and size are judged beside other strokes: a part written
    // alone stands where, and as large as, the fit makes it.
    int others = 0;
    for (size_t s = 0; s < written.size(); ++s)
      if (written[s] && (int(s) < part.first || int(s) > part.last)) ++others;
    const bool besideOthers = others >= kPlaceLeastOthers;
    auto writtenAt = [&](int s) -> const Polyline& { return *written[size_t(s)]; };
    FormFinding finding;
    finding.part = part.number;
    finding.partWord = part.word;
    for (int s = part.first; s <= part.last; ++s) finding.strokes.push_back(s + 1);
    const Point middle = MiddleOfStrokes(part.first, part.last, writtenAt);
    const double shift = Distance(middle, part.middle);
    // A moved part stops here: its size and facing are not judged.
    if (besideOthers && shift >= looseness * kPartShift) {
      FormFinding place = finding;
      place.kind = FormKind::PartPlace;
      place.model = FormState::Placed;
      place.written = FormState::Moved;
      place.writtenMeasure = shift;
      findings.push_back(place);
      continue;
    }
    const Box box = BoxOfStrokes(part.first, part.last, writtenAt);
    // A part of one stroke is as large as the stroke is long: the stroke
    // relations judge that.
    double grown = 1;
    // The ratio further from 1 on a log scale wins. Model width 0.4 written 0.6 gives 1.5; model
    // height 0.3 written 0.25 gives 0.83; |log 1.5| > |log 0.83|, so 1.5 is kept. Sides under
    // kPartSizeLeast are not compared.
    if (part.last > part.first)
    for (auto [model, now] : {std::pair{part.width, box.Width()}, std::pair{part.height, box.Height()}}) {
      if (model < kPartSizeLeast) continue;
      const double ratio = now / model;
      if (std::abs(std::log(ratio)) > std::abs(std::log(grown))) grown = ratio;
    }
    // A looseness below 1 draws the factor toward 1: a factor of 1.5 at looseness 0.5 becomes
    // about 1.22.
    const double sizeFactor = std::pow(kPartSizeFactor, looseness);
    if (besideOthers && (grown >= sizeFactor || grown <= 1 / sizeFactor)) {
      FormFinding size = finding;
      size.kind = FormKind::PartSize;
      size.model = FormState::Sized;
      size.written = grown > 1 ? FormState::Larger : FormState::Smaller;
      size.modelMeasure = 1;
      size.writtenMeasure = grown;
      findings.push_back(size);
    }
    if (part.FacesClearly()) {
      double asModel = 0, mirrored = 0;
      for (int s = part.first; s <= part.last; ++s) {
        // Each side is taken about its own part's middle, so a shift of the part does not count
        // against its facing.
        const Polyline stroke = AboutMiddle(*written[size_t(s)], middle, false);
        asModel += CurveGap(stroke, AboutMiddle(modelSamples[size_t(s)], part.middle, false));
        mirrored += CurveGap(stroke, AboutMiddle(modelSamples[size_t(s)], part.middle, true));
      }
      const double count = double(part.last - part.first + 1);
      // The mirrored fit must beat the model's fit by kMirrorMargin per stroke, so near ties do
      // not count.
      if (mirrored / count + kMirrorMargin < asModel / count) {
        FormFinding mirror = finding;
        mirror.kind = FormKind::PartMirrored;
        mirror.model = FormState::AsModel;
        mirror.written = FormState::Mirrored;
        mirror.modelMeasure = part.mirrorDistance;
        mirror.writtenMeasure = asModel / count - mirrored / count;
        findings.push_back(mirror);
      }
    }
  }
  return findings;
}

}  // namespace strokecheck
