#include "strokecheck/core/MirroredParts.h"

#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/Thresholds.h"

#include "strokecheck/core/CurveComparison.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

namespace {

// How far the part's strokes turned left for right lie from the part's
// strokes, each from the nearest of them: a part whose mirror image is its
// own strokes in another order (the two of 八) mirrored is those strokes
// swapped, which the order check tells.
double MirrorFromAnyStroke(const std::vector<Polyline>& samples, const ModelPart& part) {
  double sum = 0;
  for (int s = part.first; s <= part.last; ++s) {
    Polyline turned = samples[size_t(s)];
    for (Point& p : turned) p.x = 2 * part.middle.x - p.x;
    double nearest = kImpossible;
    for (int t = part.first; t <= part.last; ++t)
      nearest = std::min(nearest, CompareCurves(turned, samples[size_t(t)]).Best());
    sum += nearest;
  }
  return sum / double(part.last - part.first + 1);
}

}  // namespace

std::vector<LookAlike> MirroredPartLookAlikes(const std::vector<Polyline>& model, const Segments& segments) {
  std::vector<LookAlike> mirrored;
  if (segments.Empty()) return mirrored;
  std::vector<Polyline> samples;
  for (const Polyline& stroke : model) samples.push_back(Resample(stroke, limits::kSamplesPerStroke));
  for (const ModelPart& part : ModelParts(samples, segments)) {
    if (part.last == part.first || part.mirrorDistance < limits::kMirrorClear) continue;
    if (MirrorFromAnyStroke(samples, part) < limits::kMirrorSwapShare * limits::kMirrorClear) continue;
    LookAlike lookAlike{QString(), model, part.number};
    for (int s = part.first; s <= part.last; ++s) {
      Polyline& stroke = lookAlike.strokes[size_t(s)];
      for (Point& p : stroke) p.x = 2 * part.middle.x - p.x;
      // A bar is still written from left to right.
      const Point d = stroke.back() - stroke.front();
      if (std::abs(d.x) > std::abs(d.y) && d.x < 0) stroke = Reversed(stroke);
    }
    mirrored.push_back(std::move(lookAlike));
  }
  return mirrored;
}

}  // namespace strokecheck
