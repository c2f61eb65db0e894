/*
 * Builds the changed-part look-alikes for one model, kept per thread by model strokes, segment
 * ends and words. Parts are found on the resampled model. Each clearly facing part gives a
 * mirrored copy. Each ordered pair of parts whose middles stand at least kPartShift apart gives a
 * copy with the first part moved onto the second's middle. Each unordered such pair also gives a
 * copy with the two exchanged.
 */
#include "strokecheck/core/PartLookAlikes.h"

#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/Memo.h"
#include "strokecheck/core/WritingFit.h"
#include "strokecheck/core/Thresholds.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

namespace {

// Every point of strokes first..last, inclusive, is shifted by the same vector.
void Move(std::vector<Polyline>& strokes, const ModelPart& part, Point by) {
  for (int s = part.first; s <= part.last; ++s)
    for (Point& p : strokes[size_t(s)]) p = p + by;
}

std::vector<LookAlike> ChangedParts(const std::vector<Polyline>& model, const Segments& segments) {
  std::vector<LookAlike> changed;
  if (segments.Empty()) return changed;
  const std::vector<ModelPart> parts = ModelParts(ResampledStrokes(model), segments);
  for (const ModelPart& part : parts) {
    if (!part.FacesClearly()) continue;
    // Reflected about x = part.middle.x; a stroke that is mostly horizontal and now runs leftward
    // is reversed.
    LookAlike mirrored{QString(), model, FormKind::PartMirrored, {part.number}, part.last + 1, {}};
    for (int s = part.first; s <= part.last; ++s) {
      Polyline& stroke = mirrored.strokes[size_t(s)];
      for (Point& p : stroke) p.x = 2 * part.middle.x - p.x;
      // A bar is still written from left to right.
      const Point d = stroke.back() - stroke.front();
      if (std::abs(d.x) > std::abs(d.y) && d.x < 0) stroke = Reversed(stroke);
    }
    changed.push_back(std::move(mirrored));
  }
  for (const ModelPart& part : parts)
    for (const ModelPart& other : parts) {
      if (other.number == part.number || Distance(part.middle, other.middle) < limits::kPartShift) continue;
      const int bothWritten = std::max(part.last, other.last) + 1;
      LookAlike moved{QString(), model, FormKind::PartPlace, {part.number}, bothWritten, {}};
      Move(moved.strokes, part, other.middle - part.middle);
      changed.push_back(std::move(moved));
      // Moves go for both orders of a pair, exchanges only for one: parts 1 and 2 give two moves
      // and one exchange.
      if (other.number < part.number) continue;
      LookAlike exchanged{QString(), model, FormKind::PartPlace, {part.number, other.number}, bothWritten, {}};
      Move(exchanged.strokes, part, other.middle - part.middle);
      Move(exchanged.strokes, other, part.middle - other.middle);
      changed.push_back(std::move(exchanged));
    }
  return changed;
}

}  // namespace

const std::vector<LookAlike>& PartLookAlikes(const std::vector<Polyline>& model, const Segments& segments) {
  // The window judges one model at every pen-up: its changed parts are
  // made once.
  thread_local LastMade<std::pair<std::vector<Polyline>, std::pair<std::vector<int>, QStringList>>,
                        std::vector<LookAlike>>
      made;
  // An equal key returns the kept vector without rebuilding. Its contents are replaced when this
  // thread next asks with a different key.
  return made.For({model, {segments.ends, segments.words}}, [&] { return ChangedParts(model, segments); });
}

}  // namespace strokecheck
