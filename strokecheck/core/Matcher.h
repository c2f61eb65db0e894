#pragma once
// Everything the assignment of written strokes to model strokes needs,
// measured once per round of fitting on written strokes already fitted
// onto the model's square, and remembered: how each written stroke lies on
// each model stroke and run of them, whether two strokes are the pieces of
// one (SplitMoves.cpp) and whether one is a joined run (JoinMoves.cpp), and
// the price of an assignment (AssignmentPrice.cpp). Assign() finds the
// assignment (LocalMoves.cpp).
#include "strokecheck/core/BoxedLine.h"
#include "strokecheck/core/CurveComparison.h"
#include "strokecheck/core/ModelShapes.h"
#include "strokecheck/core/StrokeAssignment.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace strokecheck {

// Two successive written strokes over one model stroke: its two pieces (in
// either order), or the stroke written and gone over again.
struct SplitFit {
  double distance = kImpossible;  // per written stroke
  bool goneOverTwice = false;
};

class Matcher {
 public:
  // `soFar`: the writing is in progress (model strokes after the last one
  // reached are not yet written, not missing). `newestAsWritten`: for a
  // writing in progress, the newest stroke as the child wrote it, scaled
  // like the writing but neither turned nor sheared by the fit (a fit on
  // few strokes bends a stroke onto whichever model stroke it is taken
  // for): its own form. When empty, the fitted stroke stands for it.
  Matcher(const ModelShapes& model, const std::vector<Polyline>& written, bool soFar = false,
          const Polyline& newestAsWritten = {});

  int WrittenCount() const { return int(written_.size()); }
  int ModelCount() const { return int(shapes_.strokes.size()); }
  const CurveFit& Single(int w, int s) const { return single_[size_t(w)][size_t(s)]; }
  double ModelLength(int s) const { return shapes_.lengths[size_t(s)]; }
  // Written stroke w resampled for a run of `count` model strokes.
  const Polyline& WrittenSamples(int w, int count);
  // A written stroke over the model strokes first .. first + count - 1
  // (count at most kLongestJoinedRun), with the pen's way from one to the
  // next.
  const CurveFit& Run(int w, int first, int count);
  // Written strokes w and w + 1 over model stroke s (SplitMoves.cpp).
  const SplitFit& Split(int w, int s);

  // Total price of an assignment; kImpossible when it is not a valid one
  // (AssignmentPrice.cpp).
  double Price(const std::vector<Unit>& units);
  // The least-cost assignment of single strokes, then the local moves
  // (LocalMoves.cpp).
  std::vector<Unit> Assign();
  // Point pairs (writing -> model) of the well-matched strokes, for
  // refining the fit.
  void Correspondences(const std::vector<Unit>& units, std::vector<Point>& from, std::vector<Point>& to,
                       std::vector<double>& weights);

 private:
  // --- The local moves: each offers every assignment one move away from
  // `units` to `consider`, which keeps a copy of the cheapest
  // (LocalMoves.cpp); each move builds its candidates in one scratch
  // assignment, `candidate_`.
  using Consider = std::function<void(const std::vector<Unit>&)>;
  // One written stroke over a run of model strokes (JoinMoves.cpp).
  void JoinCandidates(const std::vector<Unit>& units, const Consider& consider);
  // Two successive written strokes over one model stroke (SplitMoves.cpp).
  void SplitCandidates(const std::vector<Unit>& units, const Consider& consider);
  // A stroke moved to a model stroke nobody took (OpenStrokeMoves.cpp).
  void OpenStrokeCandidates(const std::vector<Unit>& units, const Consider& consider);
  // Two strokes exchanging their model strokes (SwapMoves.cpp).
  void SwapCandidates(const std::vector<Unit>& units, const Consider& consider);
  // The newest stroke left out, in progress, when it fits no model stroke
  // left (ExtraMoves.cpp).
  void ExtraCandidates(const std::vector<Unit>& units, const Consider& consider);
  // Whether the newest stroke lies near a model stroke that no stroke
  // before it took and is about as long as it (ExtraMoves.cpp).
  bool NewestFitsAStrokeLeft(const std::vector<Unit>& units);
  // Whether written stroke w is model stroke s, a bar, written too short:
  // nearly straight along it, its middle at the bar's.
  bool ShortBarOf(int w, int s) const;

  // --- Pieces along a model stroke (SplitMoves.cpp).
  SplitFit MeasureSplit(int w, int s);
  bool LiesOn(int w, int s);
  // Whether written stroke w lies within model stroke s's box and a margin:
  // the quick test before either of the two above.
  bool Near(int w, int s) const;
  // Where the ends of written stroke w lie along model stroke s (shares
  // of its length, 0 to 1), and the stretch between them.
  struct Stretch {
    double start = 0, end = 0;
    bool known = false;
    double From() const { return std::min(start, end); }
    double To() const { return std::max(start, end); }
    double Share() const { return To() - From(); }
  };
  const Stretch& EndsAlong(int w, int s);
  // The share of model stroke s covered by written strokes w and w + 1
  // together, between their ends' places along it.
  double Covered(int w, int s);
  // Whether written stroke w runs along model stroke s: the part of it
  // between the places of w's ends is long enough for w and turned the
  // same way (either direction), not across it or beyond its end.
  bool RunsAlong(int w, int s);
  // How many of model stroke s written strokes w and w + 1 make: their
  // lengths (resampled, so that the shake of the pen adds nothing) and the
  // stretches of s they cover, each as a share of s, summed.
  double StrokesWorth(int w, int s);
  // The mean distance of written stroke w and model stroke s from each
  // other, each point to the nearest point of the other curve; kImpossible
  // once it is sure to reach kGoneOverTwiceDistance.
  double AlongDistance(int w, int s);

  // --- Joined runs (JoinMoves.cpp).
  // Whether the ends of written stroke w lie near the ends of the run
  // first .. first + count - 1: the quick test of a joined candidate.
  bool EndsNearRun(int w, int first, int count) const;
  // The length of written stroke w (resampled, so that the shake of the
  // pen adds little) as a share of the path of the run first ..
  // first + count - 1, the pen's way from each stroke to the next included.
  double RunLengthShare(int w, int first, int count);
  // Whether written stroke w may stand for the joined run first ..
  // first + count - 1.
  bool Joinable(int w, int first, int count);

  // --- Forms.
  // Whether written stroke w is another kind of stroke than model stroke s
  // (StrokeShape.h; a dot's slant is not its kind).
  bool OtherForm(int w, int s);
  // How far the newest stroke's own form lies from that of the model
  // strokes first .. first + count - 1 (StrokeShape.h's share).
  double NewestFormDistance(int first, int count);

  // Places in the tables below: of written stroke w and model stroke s;
  // of written stroke w and the run first .. first + count - 1.
  size_t StrokePair(int w, int s) const { return size_t(w) * size_t(ModelCount()) + size_t(s); }
  size_t StrokeAndRun(int w, int first, int count) const {
    return StrokePair(w, first) * size_t(limits::kLongestJoinedRun) + size_t(count - 1);
  }

  const ModelShapes& shapes_;
  const std::vector<Polyline>& written_;
  bool soFar_ = false;
  std::vector<Polyline> writtenSamples_;
  std::vector<BoxedLine> boxedWrittenSamples_;  // the same, for distances to them
  std::vector<double> writtenLength_;
  std::vector<Box> writtenBox_;
  std::vector<Point> writtenMiddle_;
  std::vector<double> smoothLength_;  // of the resampled strokes
  std::vector<Stretch> endsAlong_;    // by StrokePair
  std::vector<double> alongDistance_;  // the same; negative until measured
  std::vector<std::optional<Polyline>> writtenRunSamples_;  // by written stroke and count
  std::vector<std::vector<CurveFit>> single_;
  // Made when first asked for: by written stroke and run of model strokes
  // (StrokeAndRun)...
  std::vector<std::optional<CurveFit>> runs_;
  std::vector<std::optional<bool>> joinable_;
  // ...by written and model stroke (StrokePair)...
  std::vector<std::optional<SplitFit>> splits_;
  std::vector<std::optional<bool>> liesOn_;
  std::vector<std::optional<bool>> otherForm_;
  Polyline newestForm_;  // resampled
  // ...by run of model strokes (first stroke and count).
  std::vector<std::optional<double>> newestFormDistance_;
  // Scratch of Price(): the written strokes on each model stroke.
  std::vector<int> writerCount_;
  std::vector<std::array<int, 2>> firstWriters_;
  std::vector<bool> taken_;  // scratch of NewestFitsAStrokeLeft()
  std::vector<Unit> candidate_;  // scratch of the local moves
};

}  // namespace strokecheck
