#pragma once
// The stroke check: a child's writing of a kanji compared with the model
// trace, stroke by stroke. It tells the teacher which strokes were written
// in the wrong order or direction, which are missing, extra, joined into
// one or split in two, and which are far from the model's shape. It never
// scores: it is a hint for the teacher's eye.
//
// How it works:
// 1. The model is measured in widths of its own square (0 to 1). The
//    writing is fitted onto it: first by the bounding boxes, axis by axis
//    (children write small, large, narrow and off-centre), then by an affine
//    fit on the strokes matched so far, which also takes out a slant.
// 2. Written strokes are assigned to model strokes globally, with no regard
//    to order: a least-cost assignment of single strokes, where leaving a
//    written stroke out (extra) or a model stroke out (missing) has a fixed
//    price, then local moves while they lower the total: one written stroke
//    over a run of consecutive model strokes (joined), two successive
//    written strokes over one model stroke (split, or the stroke gone over
//    twice). Fit and assignment are repeated a few times.
// 3. Each assigned stroke is judged: order (is it out of the longest run of
//    strokes written in model order?), direction (does it fit the model
//    better run backwards? never for a dot) and shape (mean distance
//    between the evenly resampled curves).
#include "strokecheck/core/StrokeGeometry.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace strokecheck {

// Every threshold of the check, in widths of the model's square unless
// said otherwise.
namespace limits {
// Points each stroke is resampled to before curves are compared.
inline constexpr int kSamplesPerStroke = 24;
// A written stroke is left unassigned (extra) for this price...
inline constexpr double kExtraPrice = 0.16;
// ...and a model stroke left without a written stroke (missing) for this.
// A single stroke is assigned only when its distance is below their sum.
inline constexpr double kMissingPrice = 0.16;
// Longest run of model strokes that one written stroke may join.
inline constexpr int kLongestJoinedRun = 3;
// A written stroke is taken as a joined run only when it follows the run's
// path (the pen's way between the strokes included) this closely; a looser
// fit is a stroke of its own next to a missing one.
inline constexpr double kJoinedDistance = 0.07;
// Each piece of a split stroke lies on the model stroke: the mean distance
// of its points from the model curve stays below this.
inline constexpr double kPieceOnStrokeDistance = 0.04;
// Mean distance above which a stroke's shape is called off the model's.
inline constexpr double kShapeOffDistance = 0.10;
// A model stroke shorter than this is a dot: its direction is not judged.
inline constexpr double kDotLength = 0.10;
// Running a stroke backwards must fit the model better by this much before
// the stroke is called reversed (shaky lines make both directions wobble).
inline constexpr double kReversalMargin = 0.02;
// For the pieces of a split stroke: the end must lie this far (as a share
// of the model stroke's length) before the start along the model stroke.
inline constexpr double kSplitReversalShare = 0.25;
// The pieces of a split stroke together are at most this many times the
// model stroke's length (twice that for a stroke gone over twice).
inline constexpr double kSplitLengthFactor = 1.6;
// Each piece of a split stroke covers at least this share of the model
// stroke's length.
inline constexpr double kSplitPieceShare = 0.15;
// A stroke counts as gone over twice only when each of the two written
// strokes follows the whole model stroke this closely.
inline constexpr double kGoneOverTwiceDistance = 0.035;
// An axis whose extent is below this share of the other axis's is flat (a
// single horizontal stroke); it takes the other axis's scale.
inline constexpr double kFlatAxisShare = 0.25;
// When the writing box's width is known, the first fit's scale stays
// within this factor of writing that fills the box like the model.
inline constexpr double kScaleRangeFactor = 2.2;
// Only strokes matched closer than this are used to refine the fit.
inline constexpr double kFitTrustDistance = 0.12;
// Each matched point counts 1 / (1 + (d / this)²) in the refined fit,
// d being its stroke's distance: closely matched strokes lead the fit.
inline constexpr double kFitTrustScale = 0.03;
// Pull of the refined fit toward the first one (weight of the identity
// against the matched points, each of which counts 1).
inline constexpr double kFitStiffness = 0.3;
// Rounds of fitting and assigning.
inline constexpr int kFitRounds = 3;
}  // namespace limits

// Strokes as point lists, in the pixels of the square they were drawn in.
struct Writing {
  std::vector<Polyline> strokes;
  double boxWidth = 0;  // width of that square; 0 when not known
};

// The verdict on one written stroke.
struct WrittenStroke {
  int number = 0;                 // place in the writing order, from 1
  std::vector<int> modelStrokes;  // model numbers from 1: one, a joined run, or none (extra)
  bool wrongOrder = false;
  bool reversed = false;
  bool shapeOff = false;
  double distance = 0;  // mean distance from the model curve after fitting; 0 when extra
};

// One model stroke written as several written strokes (in two pieces, or
// gone over twice).
struct SplitStroke {
  int modelStroke = 0;
  std::vector<int> writtenStrokes;
  bool goneOverTwice = false;  // each piece covers the whole stroke
};

struct StrokeCheck {
  int modelStrokeCount = 0;
  int writtenStrokeCount = 0;
  std::vector<WrittenStroke> written;
  std::vector<int> missing;  // model numbers
  std::vector<int> extra;    // written numbers
  std::vector<SplitStroke> split;
  // Where the writing was fitted: box pixels to widths of the model's
  // square (the model itself is divided by its box width).
  AffineMap writingToModel;
  // Findings for the teacher, the most important first.
  QStringList messages;

  // No finding at all: order, direction, count and shape as the model's.
  bool allGood() const;
  // The model numbers of each joined run, in order.
  std::vector<std::vector<int>> joinedRuns() const;
};

// The model's strokes in widths of its square (0 to 1), as the check and
// its drawings measure them; a model of unknown box width is measured by
// its own extent.
std::vector<Polyline> inWidthsOfItsSquare(const Writing& model);

// The check of `written` against `model`. Either may be empty.
StrokeCheck checkWriting(const Writing& model, const Writing& written);

// The one line shown when nothing is wrong.
QString allGoodMessage();

}  // namespace strokecheck
