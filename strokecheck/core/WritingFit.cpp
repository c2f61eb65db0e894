/*
 * Builds affine maps that carry a child's writing onto the model's unit square before any stroke
 * is matched. The maps come from bounding boxes, from the length-weighted ink spread, or from the
 * box width alone. ScalesPerAxis turns extents into one scale per axis, and ScaledOnto adds the
 * shift that takes the writing's centre onto the model's. InkSpreadFit falls back to
 * BoundingBoxFit when either side has no spread. LargestShift and DepartureFromBox measure fits
 * against each other and against the natural scale.
 */
#include "strokecheck/core/WritingFit.h"

#include "strokecheck/core/Thresholds.h"

#include <algorithm>
#include <cmath>

namespace strokecheck {

using namespace limits;

Box BoundsOf(const Polyline& stroke) {
  Box box;
  for (Point p : stroke) box.Add(p);
  return box;
}

Box BoundsOf(const std::vector<Polyline>& strokes) {
  Box box;
  for (const auto& stroke : strokes)
    for (Point p : stroke) box.Add(p);
  return box;
}

Polyline Mapped(const Polyline& line, const AffineMap& map) {
  Polyline out;
  out.reserve(line.size());
  for (Point p : line) out.push_back(map.Apply(p));
  return out;
}

std::vector<Polyline> ResampledStrokes(const std::vector<Polyline>& strokes, const AffineMap& map) {
  std::vector<Polyline> out;
  out.reserve(strokes.size());
  for (const Polyline& stroke : strokes) out.push_back(Resample(Mapped(stroke, map), kSamplesPerStroke));
  return out;
}

namespace {

// Scales per axis from the extents of model and writing; a flat axis takes
// the other's, and a known box keeps both near the natural scale.
struct AxisScales {
  double x = 1, y = 1;
};

// For example, with boxWidth 0, model extents 0.8 by 0.8 and writing 200 by 100, and neither axis
// flat, x gets 0.8/200 = 0.004 and y gets 0.8/100 = 0.008.
AxisScales ScalesPerAxis(double modelX, double modelY, double writingX, double writingY, double boxWidth) {
  const double writingSize = std::max(writingX, writingY);
  const double modelSize = std::max(modelX, modelY);
  const bool flatX = writingX < kFlatAxisShare * writingSize || modelX < kFlatAxisShare * modelSize;
  const bool flatY = writingY < kFlatAxisShare * writingSize || modelY < kFlatAxisShare * modelSize;
  double uniform = writingSize > 0 ? modelSize / writingSize : 1.0;
  // Writing with no extent, such as a single dot, has no ratio to give, so a known box supplies
  // the natural scale instead.
  if (boxWidth > 0 && writingSize <= 0) uniform = 1.0 / boxWidth;
  AxisScales scales;
  scales.x = flatX || writingX <= 0 ? uniform : modelX / writingX;
  scales.y = flatY || writingY <= 0 ? uniform : modelY / writingY;
  if (boxWidth > 0) {
    const double natural = 1.0 / boxWidth;
    // With boxWidth 400 the natural scale is 0.0025, and each axis stays within a factor
    // kScaleRangeFactor of it whatever the extents say.
    scales.x = std::clamp(scales.x, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
    scales.y = std::clamp(scales.y, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
  }
  return scales;
}

AffineMap ScaledOnto(AxisScales scales, Point from, Point to) {
  AffineMap map;
  map.a = scales.x;
  map.e = scales.y;
  // The offset is chosen so that a·from.x + c = to.x, which puts `from` exactly on `to`.
  map.c = to.x - scales.x * from.x;
  map.f = to.y - scales.y * from.y;
  return map;
}

// Mean and spread of the ink along each axis, every piece of line
// weighing by its length.
struct InkSpread {
  Point mean;
  double spreadX = 0, spreadY = 0;
};

InkSpread SpreadOfInk(const std::vector<Polyline>& strokes) {
  double total = 0;
  Point sum, squares;
  for (const auto& stroke : strokes)
    for (size_t i = 1; i < stroke.size(); ++i) {
      const double w = Distance(stroke[i - 1], stroke[i]);
      const Point mid = 0.5 * (stroke[i - 1] + stroke[i]);
      total += w;
      sum = sum + w * mid;
      // A piece's own extent counts too (a long straight piece is not a
      // point at its middle): its second moment about its middle is d²/12.
      const Point d = stroke[i] - stroke[i - 1];
      squares = squares + Point{w * (mid.x * mid.x + d.x * d.x / 12), w * (mid.y * mid.y + d.y * d.y / 12)};
    }
  InkSpread spread;
  // No piece has any length here (no strokes, or only single points), so the zero spreads are
  // returned and InkSpreadFit takes them as the cue to fall back.
  if (total <= 0) return spread;
  spread.mean = (1.0 / total) * sum;
  // The variance is E[x²] − mean². The max keeps rounding from making it slightly negative before
  // the square root.
  spread.spreadX = std::sqrt(std::max(0.0, squares.x / total - spread.mean.x * spread.mean.x));
  spread.spreadY = std::sqrt(std::max(0.0, squares.y / total - spread.mean.y * spread.mean.y));
  return spread;
}

}  // namespace

AffineMap BoundingBoxFit(const Box& model, const Box& writing, double boxWidth) {
  // Either side having no points leaves the default map.
  if (model.Empty() || writing.Empty()) return {};
  return ScaledOnto(ScalesPerAxis(model.Width(), model.Height(), writing.Width(), writing.Height(), boxWidth),
                    writing.Centre(), model.Centre());
}

AffineMap InkSpreadFit(const std::vector<Polyline>& model, const std::vector<Polyline>& writing,
                       double boxWidth) {
  const InkSpread to = SpreadOfInk(model);
  const InkSpread from = SpreadOfInk(writing);
  if (std::max(from.spreadX, from.spreadY) <= 0 || std::max(to.spreadX, to.spreadY) <= 0)
    return BoundingBoxFit(BoundsOf(model), BoundsOf(writing), boxWidth);
  return ScaledOnto(ScalesPerAxis(to.spreadX, to.spreadY, from.spreadX, from.spreadY, boxWidth), from.mean,
                    to.mean);
}

AffineMap SquareFit(double boxWidth) {
  AffineMap map;
  // An unknown box width leaves the default map.
  if (boxWidth > 0) map.a = map.e = 1.0 / boxWidth;
  return map;
}


double LargestShift(const AffineMap& one, const AffineMap& other, const Box& box) {
  if (box.Empty()) return 0;
  double largest = 0;
  // The two maps differ by an affine map, so the greatest distance over the box lies at one of its
  // corners.
  for (Point corner : {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom},
                       Point{box.right, box.bottom}})
    largest = std::max(largest, Distance(one.Apply(corner), other.Apply(corner)));
  return largest;
}

double DepartureFromBox(const AffineMap& fit, double boxWidth) {
  if (boxWidth <= 0) return 0;
  // A fit that matches the box exactly sends its centre to (0.5, 0.5) and has sqrt(area)·boxWidth
  // = 1, so both terms are 0. Doubling that scale gives a scale term of log 2 / log
  // kCommonScaleFactor.
  const Point centre = fit.Apply({boxWidth / 2, boxWidth / 2});
  const double shift = Distance(centre, {0.5, 0.5}) / kCommonShift;
  const double area = std::abs(fit.a * fit.e - fit.b * fit.d);
  // A map whose determinant is zero has no finite log scale, so only the shift counts.
  if (area <= 0) return shift * shift;
  const double scale = std::log(std::sqrt(area) * boxWidth) / std::log(kCommonScaleFactor);
  return shift * shift + scale * scale;
}

}  // namespace strokecheck
