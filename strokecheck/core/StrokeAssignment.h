#pragma once
// Which model strokes each written stroke stands for. Written strokes are
// assigned to model strokes globally: a least-cost assignment of single
// strokes, where leaving a written stroke out (extra) or a model stroke out
// (missing) has a fixed price, then local moves while they lower the
// total: one written stroke over a run of consecutive model strokes
// (joined), two successive written strokes over one model stroke (split, or
// the stroke gone over twice), two strokes exchanging their model strokes.
// Among near-equal choices the one nearer the writing order wins. Fit and
// assignment are repeated a few times, the fit refined on the strokes
// matched so far.
#include "strokecheck/core/StrokeGeometry.h"
#include "strokecheck/core/Thresholds.h"
#include "strokecheck/core/WritingFit.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

namespace strokecheck {

inline constexpr double kImpossible = 1e9;

// The distance of a written curve from a model curve, in either direction.
struct CurveFit {
  double forward = kImpossible;
  double backward = kImpossible;
  double best() const { return std::min(forward, backward); }
  bool backwardBetter(double margin) const { return backward + margin < forward; }
};

// Mean distance of two resampled curves, both ways round; impossible when
// either is empty.
CurveFit compareCurves(const Polyline& writtenSamples, const Polyline& modelSamples);

// The model strokes and what is measured on them once per check.
struct ModelShapes {
  explicit ModelShapes(std::vector<Polyline> unitStrokes);
  // The strokes first .. first + count - 1 as one path, with the pen's way
  // from each to the next, resampled.
  const Polyline& run(int first, int count) const { return runShape(first, count).samples; }
  // The same on as few points as a single stroke, for comparing forms
  // (whose distance costs the square of their number).
  const Polyline& runForm(int first, int count) const;
  // The middle of the run's resampled points, and the length of its path.
  Point runMiddle(int first, int count) const { return runShape(first, count).middle; }
  double runLength(int first, int count) const { return runShape(first, count).length; }

  std::vector<Polyline> strokes;  // in widths of the model's square
  std::vector<Polyline> samples;
  std::vector<double> lengths;
  std::vector<Box> boxes;
  std::vector<Point> middles;  // of the resampled points

 private:
  struct RunShape {
    Polyline samples;
    Point middle;
    double length = 0;
  };
  const RunShape& runShape(int first, int count) const;
  mutable std::map<std::pair<int, int>, RunShape> runs_;
  mutable std::map<std::pair<int, int>, Polyline> runForms_;
};

// The model strokes one written stroke stands for: one, a joined run of at
// most kLongestJoinedRun, or none. Held in place (the local moves copy
// assignments by the thousand).
class ModelRun {
 public:
  ModelRun() = default;
  ModelRun(std::initializer_list<int> strokes) {
    for (int s : strokes) push_back(s);
  }
  void push_back(int s) {
    if (size_ < int(strokes_.size())) strokes_[size_t(size_++)] = s;
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_t(size_); }
  int operator[](size_t i) const { return strokes_[i]; }
  int front() const { return strokes_[0]; }
  int back() const { return strokes_[size_t(size_ - 1)]; }
  const int* begin() const { return strokes_.data(); }
  const int* end() const { return strokes_.data() + size_; }
  bool operator==(const ModelRun& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  std::array<int, limits::kLongestJoinedRun> strokes_{};
  int size_ = 0;
};

// What a written stroke is assigned to.
struct Unit {
  ModelRun models;  // 0-based model strokes: one, a joined run, or none (extra)
};

// Two successive written strokes over one model stroke: its two pieces (in
// either order), or the stroke written and gone over again.
struct SplitFit {
  double distance = kImpossible;  // per written stroke
  bool goneOverTwice = false;
};

// Everything the assignment needs, measured once per round of fitting on
// written strokes already fitted onto the model's square.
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

  int writtenCount() const { return int(written_.size()); }
  int modelCount() const { return int(shapes_.strokes.size()); }
  const CurveFit& single(int w, int s) const { return single_[size_t(w)][size_t(s)]; }
  double modelLength(int s) const { return shapes_.lengths[size_t(s)]; }
  // Written stroke w resampled for a run of `count` model strokes.
  const Polyline& writtenSamples(int w, int count);
  // A written stroke over the model strokes first .. first + count - 1,
  // with the pen's way from one to the next.
  const CurveFit& run(int w, int first, int count);
  const SplitFit& split(int w, int s);

  // Total price of an assignment; kImpossible when it is not a valid one.
  double price(const std::vector<Unit>& units);
  // The least-cost assignment of single strokes, then the local moves.
  std::vector<Unit> assign();
  // Point pairs (writing -> model) of the well-matched strokes, for
  // refining the fit.
  void correspondences(const std::vector<Unit>& units, std::vector<Point>& from, std::vector<Point>& to,
                       std::vector<double>& weights);

 private:
  bool liesOn(int w, int s);
  // Whether written stroke w lies within model stroke s's box and a margin:
  // the quick test before either of the two above.
  bool near(int w, int s) const;
  // Where the ends of written stroke w lie along model stroke s (shares
  // of its length, 0 to 1), and the stretch between them.
  struct Stretch {
    double start = 0, end = 0;
    bool known = false;
    double from() const { return std::min(start, end); }
    double to() const { return std::max(start, end); }
    double share() const { return to() - from(); }
  };
  const Stretch& endsAlong(int w, int s);
  // The share of model stroke s covered by written strokes w and w + 1
  // together, between their ends' places along it.
  double covered(int w, int s);
  // Whether written stroke w runs along model stroke s: the part of it
  // between the places of w's ends is long enough for w and turned the
  // same way (either direction), not across it or beyond its end.
  bool runsAlong(int w, int s);
  // How many of model stroke s written strokes w and w + 1 make: their
  // lengths (resampled, so that the shake of the pen adds nothing) and the
  // stretches of s they cover, each as a share of s, summed.
  double strokesWorth(int w, int s);
  // The mean distance of written stroke w and model stroke s from each
  // other, each point to the nearest point of the other curve.
  double alongDistance(int w, int s);
  bool endsNearRun(int w, int first, int count) const;
  // Whether written stroke w is another kind of stroke than model stroke s
  // (StrokeShape.h).
  bool otherForm(int w, int s);
  // How far the newest stroke's own form lies from that of the model
  // strokes first .. first + count - 1 (StrokeShape.h's share).
  double newestFormDistance(int first, int count);
  // The length of written stroke w (resampled, so that the shake of the
  // pen adds little) as a share of the path of the run first ..
  // first + count - 1, the pen's way from each stroke to the next included.
  double runLengthShare(int w, int first, int count);
  // Whether written stroke w may stand for the joined run first ..
  // first + count - 1.
  bool joinable(int w, int first, int count);

  const ModelShapes& shapes_;
  const std::vector<Polyline>& written_;
  bool soFar_ = false;
  std::vector<Polyline> writtenSamples_;
  std::vector<double> writtenLength_;
  std::vector<Box> writtenBox_;
  std::vector<Point> writtenMiddle_;
  std::vector<double> smoothLength_;  // of the resampled strokes
  std::vector<Stretch> endsAlong_;    // per written and model stroke
  std::vector<double> alongDistance_;  // the same; negative until measured
  std::map<std::pair<int, int>, Polyline> writtenRunSamples_;
  std::vector<std::vector<CurveFit>> single_;
  std::map<std::tuple<int, int, int>, CurveFit> runs_;
  std::map<std::tuple<int, int, int>, bool> joinable_;
  std::map<std::pair<int, int>, SplitFit> splits_;
  std::map<std::pair<int, int>, bool> liesOn_;
  std::map<std::pair<int, int>, bool> otherForm_;
  Polyline newestForm_;  // resampled
  std::map<std::pair<int, int>, double> newestFormDistance_;
  // Scratch of price(): the written strokes on each model stroke.
  std::vector<int> writerCount_;
  std::vector<std::array<int, 2>> firstWriters_;
};

// For each model stroke, the written strokes assigned to it.
std::vector<std::vector<int>> writersOf(const std::vector<Unit>& units, int modelCount);

struct Fitted {
  AffineMap fit;
  std::vector<Polyline> writtenStrokes;  // mapped by fit
  std::vector<Unit> units;
  double price = kImpossible;
};

// Rounds of assigning and refitting from a first fit; `soFar` as for the
// Matcher.
Fitted fitAndAssign(const ModelShapes& model, const std::vector<Polyline>& written, AffineMap fit,
                    bool soFar = false);

// How many strokes the assignment leaves out or counts twice: missing and
// extra strokes, the second and later strokes of a joined run, the second
// piece of a split stroke. Never fewer than the difference in stroke count.
int departures(const std::vector<Unit>& units, int modelCount);

}  // namespace strokecheck
