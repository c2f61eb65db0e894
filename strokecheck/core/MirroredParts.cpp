/*
 * Resamples each model stroke, finds the parts on those samples, and for each part that faces
 * clearly copies the model with that part's strokes reflected left for right about the part's
 * middle.
 */
#include "strokecheck/core/MirroredParts.h"

#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/Thresholds.h"

#include <cmath>

namespace strokecheck {

std::vector<LookAlike> MirroredPartLookAlikes(const std::vector<Polyline>& model, const Segments& segments) {
  std::vector<LookAlike> mirrored;
  if (segments.Empty()) return mirrored;
  std::vector<Polyline> samples;
  for (const Polyline& stroke : model) samples.push_back(Resample(stroke, limits::kSamplesPerStroke));
  for (const ModelPart& part : ModelParts(samples, segments)) {
    if (!part.FacesClearly()) continue;
    LookAlike lookAlike{QString(), model, part.number};
    for (int s = part.first; s <= part.last; ++s) {
      Polyline& stroke = lookAlike.strokes[size_t(s)];
      // A reflection about the vertical line through the part's middle: with middle x 0.4, a point
      // at 0.3 goes to 0.5.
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
