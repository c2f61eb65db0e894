#include "strokecheck/core/StrokeCheck.h"

#include "strokecheck/core/Assignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace strokecheck {

using namespace limits;

namespace {

constexpr double kImpossible = 1e9;

struct Box {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();
  void add(Point p) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  bool empty() const { return left > right; }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

Box boundsOf(const std::vector<Polyline>& strokes) {
  Box box;
  for (const auto& stroke : strokes)
    for (Point p : stroke) box.add(p);
  return box;
}

// The first fit: the writing's bounding box onto the model's, axis by axis.
AffineMap boundingBoxFit(const Box& model, const Box& writing, double boxWidth) {
  if (model.empty() || writing.empty()) return {};
  const double writingSize = std::max(writing.width(), writing.height());
  const double modelSize = std::max(model.width(), model.height());
  const bool flatX = writing.width() < kFlatAxisShare * writingSize ||
                     model.width() < kFlatAxisShare * modelSize;
  const bool flatY = writing.height() < kFlatAxisShare * writingSize ||
                     model.height() < kFlatAxisShare * modelSize;
  double uniform = writingSize > 0 ? modelSize / writingSize : 1.0;
  if (boxWidth > 0 && writingSize <= 0) uniform = 1.0 / boxWidth;
  double scaleX = flatX || writing.width() <= 0 ? uniform : model.width() / writing.width();
  double scaleY = flatY || writing.height() <= 0 ? uniform : model.height() / writing.height();
  if (boxWidth > 0) {
    const double natural = 1.0 / boxWidth;
    scaleX = std::clamp(scaleX, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
    scaleY = std::clamp(scaleY, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
  }
  const Point from = writing.centre();
  const Point to = model.centre();
  AffineMap map;
  map.a = scaleX;
  map.e = scaleY;
  map.c = to.x - scaleX * from.x;
  map.f = to.y - scaleY * from.y;
  return map;
}

// Mean and spread of the ink along each axis, every piece of line
// weighing by its length.
struct InkSpread {
  Point mean;
  double spreadX = 0, spreadY = 0;
};

InkSpread inkSpread(const std::vector<Polyline>& strokes) {
  double total = 0;
  Point sum, squares;
  for (const auto& stroke : strokes)
    for (size_t i = 1; i < stroke.size(); ++i) {
      const double w = distance(stroke[i - 1], stroke[i]);
      const Point mid = 0.5 * (stroke[i - 1] + stroke[i]);
      total += w;
      sum = sum + w * mid;
      // A piece's own extent counts too (a long straight piece is not a
      // point at its middle): its second moment about its middle is d²/12.
      const Point d = stroke[i] - stroke[i - 1];
      squares = squares + Point{w * (mid.x * mid.x + d.x * d.x / 12), w * (mid.y * mid.y + d.y * d.y / 12)};
    }
  InkSpread spread;
  if (total <= 0) return spread;
  spread.mean = (1.0 / total) * sum;
  spread.spreadX = std::sqrt(std::max(0.0, squares.x / total - spread.mean.x * spread.mean.x));
  spread.spreadY = std::sqrt(std::max(0.0, squares.y / total - spread.mean.y * spread.mean.y));
  return spread;
}

// The first fit by the ink's spread, axis by axis.
AffineMap inkSpreadFit(const std::vector<Polyline>& model, const std::vector<Polyline>& writing,
                       double boxWidth) {
  const InkSpread to = inkSpread(model);
  const InkSpread from = inkSpread(writing);
  const double fromSize = std::max(from.spreadX, from.spreadY);
  const double toSize = std::max(to.spreadX, to.spreadY);
  if (fromSize <= 0 || toSize <= 0) return boundingBoxFit(boundsOf(model), boundsOf(writing), boxWidth);
  const bool flatX = from.spreadX < kFlatAxisShare * fromSize || to.spreadX < kFlatAxisShare * toSize;
  const bool flatY = from.spreadY < kFlatAxisShare * fromSize || to.spreadY < kFlatAxisShare * toSize;
  const double uniform = toSize / fromSize;
  double scaleX = flatX ? uniform : to.spreadX / from.spreadX;
  double scaleY = flatY ? uniform : to.spreadY / from.spreadY;
  if (boxWidth > 0) {
    const double natural = 1.0 / boxWidth;
    scaleX = std::clamp(scaleX, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
    scaleY = std::clamp(scaleY, natural / kScaleRangeFactor, natural * kScaleRangeFactor);
  }
  AffineMap map;
  map.a = scaleX;
  map.e = scaleY;
  map.c = to.mean.x - scaleX * from.mean.x;
  map.f = to.mean.y - scaleY * from.mean.y;
  return map;
}

Polyline mapped(const Polyline& line, const AffineMap& map) {
  Polyline out;
  out.reserve(line.size());
  for (Point p : line) out.push_back(map.apply(p));
  return out;
}

Polyline joined(const Polyline& first, const Polyline& second) {
  Polyline out = first;
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

// The distance of a written curve from a model curve, in either direction.
struct CurveFit {
  double forward = kImpossible;
  double backward = kImpossible;
  double best() const { return std::min(forward, backward); }
};

CurveFit compareCurves(const Polyline& writtenSamples, const Polyline& modelSamples) {
  const size_t n = std::min(writtenSamples.size(), modelSamples.size());
  if (n == 0) return {0, 0};
  double forward = 0, backward = 0;
  for (size_t i = 0; i < n; ++i) {
    forward += distance(writtenSamples[i], modelSamples[i]);
    backward += distance(writtenSamples[n - 1 - i], modelSamples[i]);
  }
  return {forward / double(n), backward / double(n)};
}

// The model strokes and what is measured on them once per check.
struct ModelShapes {
  explicit ModelShapes(std::vector<Polyline> unitStrokes) : strokes(std::move(unitStrokes)) {
    for (const auto& stroke : strokes) {
      samples.push_back(resample(stroke, kSamplesPerStroke));
      lengths.push_back(arcLength(stroke));
      boxes.push_back(boundsOf({stroke}));
    }
  }
  // The strokes first .. first + count - 1 as one path, with the pen's way
  // from each to the next, resampled.
  const Polyline& run(int first, int count) const {
    if (count == 1) return samples[size_t(first)];
    const auto key = std::make_pair(first, count);
    auto found = runs.find(key);
    if (found != runs.end()) return found->second;
    Polyline path;
    for (int s = first; s < first + count; ++s) path = joined(path, strokes[size_t(s)]);
    return runs.emplace(key, resample(path, kSamplesPerStroke * count)).first->second;
  }
  std::vector<Polyline> strokes;  // in widths of the model's square
  std::vector<Polyline> samples;
  std::vector<double> lengths;
  std::vector<Box> boxes;
  mutable std::map<std::pair<int, int>, Polyline> runs;
};

// What a written stroke is assigned to.
struct Unit {
  std::vector<int> models;  // 0-based model strokes; empty: extra
};

// Everything the assignment needs, measured once per round of fitting.
class Matcher {
 public:
  Matcher(const ModelShapes& model, const std::vector<Polyline>& written)
      : shapes_(model), model_(model.strokes), written_(written),
        modelSamples_(model.samples), modelLength_(model.lengths), modelBox_(model.boxes) {
    const int n = int(written.size());
    const int m = int(model_.size());
    for (const auto& stroke : written) {
      writtenSamples_.push_back(resample(stroke, kSamplesPerStroke));
      writtenLength_.push_back(arcLength(stroke));
      writtenBox_.push_back(boundsOf({stroke}));
    }
    single_.assign(size_t(n), std::vector<CurveFit>(size_t(m)));
    for (int w = 0; w < n; ++w)
      for (int s = 0; s < m; ++s) single_[size_t(w)][size_t(s)] = compareCurves(writtenSamples_[size_t(w)], modelSamples_[size_t(s)]);
  }

  // Written stroke w resampled for a run of `count` model strokes.
  const Polyline& writtenSamples(int w, int count) {
    if (count == 1) return writtenSamples_[size_t(w)];
    const auto key = std::make_pair(w, count);
    auto found = writtenRunSamples_.find(key);
    if (found != writtenRunSamples_.end()) return found->second;
    return writtenRunSamples_.emplace(key, resample(written_[size_t(w)], kSamplesPerStroke * count)).first->second;
  }

  int writtenCount() const { return int(written_.size()); }
  int modelCount() const { return int(model_.size()); }
  const CurveFit& single(int w, int s) const { return single_[size_t(w)][size_t(s)]; }
  double modelLength(int s) const { return modelLength_[size_t(s)]; }

  // A written stroke over the model strokes first .. first + count - 1,
  // with the pen's way from one to the next.
  const CurveFit& run(int w, int first, int count) {
    const auto key = std::make_tuple(w, first, count);
    auto found = runs_.find(key);
    if (found != runs_.end()) return found->second;
    CurveFit fit = compareCurves(writtenSamples(w, count), shapes_.run(first, count));
    return runs_.emplace(key, fit).first->second;
  }

  // Two successive written strokes over one model stroke: its two pieces
  // (in either order), or the stroke written and gone over again.
  struct SplitFit {
    double distance = kImpossible;
    bool goneOverTwice = false;
  };
  const SplitFit& split(int w, int s) {
    const auto key = std::make_pair(w, s);
    auto found = splits_.find(key);
    if (found != splits_.end()) return found->second;
    SplitFit fit;
    const double length = modelLength_[size_t(s)];
    const double first = writtenLength_[size_t(w)];
    const double second = writtenLength_[size_t(w + 1)];
    // Two pieces add up to about the stroke's length; a stroke gone over
    // twice is twice as long.
    const double together = (first + second) / std::max(length, 1e-9);
    if (first >= kSplitPieceShare * length && second >= kSplitPieceShare * length && together > 0.6 &&
        together < 2 * kSplitLengthFactor && liesOn(w + 1, s) && liesOn(w, s)) {
      const Polyline& target = modelSamples_[size_t(s)];
      const Polyline& a = written_[size_t(w)];
      const Polyline& b = written_[size_t(w + 1)];
      for (const Polyline& path : {joined(a, b), joined(b, a), joined(a, reversed(b)), joined(reversed(a), b)}) {
        const double d = compareCurves(resample(path, kSamplesPerStroke), target).best();
        if (d < fit.distance) fit.distance = d;
      }
      // Pieces must need each other: when one alone fits as well, the
      // other is a stroke of its own.
      if (fit.distance >= std::min(single(w, s).best(), single(w + 1, s).best())) fit.distance = kImpossible;
      const double again = std::max(single(w, s).best(), single(w + 1, s).best());
      if (again < kGoneOverTwiceDistance && again < fit.distance) {
        fit.distance = again;
        fit.goneOverTwice = true;
      }
      if (fit.distance >= kShapeOffDistance) fit = {};
    }
    return splits_.emplace(key, fit).first->second;
  }

  // Whether written stroke w lies along model stroke s (as a piece of it).
  bool liesOn(int w, int s) {
    const auto key = std::make_pair(w, s);
    auto found = liesOn_.find(key);
    if (found != liesOn_.end()) return found->second;
    const Polyline& piece = writtenSamples_[size_t(w)];
    const Polyline& target = modelSamples_[size_t(s)];
    const Box& pieceBox = writtenBox_[size_t(w)];
    const Box& targetBox = modelBox_[size_t(s)];
    const double slack = 3 * kPieceOnStrokeDistance;
    if (pieceBox.left < targetBox.left - slack || pieceBox.right > targetBox.right + slack ||
        pieceBox.top < targetBox.top - slack || pieceBox.bottom > targetBox.bottom + slack)
      return liesOn_.emplace(key, false).first->second;
    double sum = 0;
    for (Point p : piece) sum += distanceToLine(p, target);
    const bool on = !piece.empty() && sum / double(piece.size()) < kPieceOnStrokeDistance;
    return liesOn_.emplace(key, on).first->second;
  }

  // Whether the ends of written stroke w lie near the ends of the run
  // first .. first + count - 1, in either direction: a quick test before
  // the run is compared point by point.
  bool endsNearRun(int w, int first, int count) const {
    const Polyline& stroke = written_[size_t(w)];
    const Polyline& from = model_[size_t(first)];
    const Polyline& to = model_[size_t(first + count - 1)];
    if (stroke.empty() || from.empty() || to.empty()) return false;
    const double along = distance(stroke.front(), from.front()) + distance(stroke.back(), to.back());
    const double against = distance(stroke.front(), to.back()) + distance(stroke.back(), from.front());
    return std::min(along, against) < 4 * kJoinedDistance;
  }

  // Total price of an assignment; kImpossible when it is not a valid one.
  double price(const std::vector<Unit>& units) {
    const int n = writtenCount();
    const int m = modelCount();
    std::vector<std::vector<int>> writers(static_cast<size_t>(m));
    for (int w = 0; w < n; ++w)
      for (int s : units[size_t(w)].models) writers[size_t(s)].push_back(w);
    double total = 0;
    for (int s = 0; s < m; ++s) {
      const auto& by = writers[size_t(s)];
      if (by.empty()) {
        total += kMissingPrice;
      } else if (by.size() == 2) {
        // Only two successive single strokes may share a model stroke.
        if (by[1] != by[0] + 1 || units[size_t(by[0])].models.size() != 1 ||
            units[size_t(by[1])].models.size() != 1)
          return kImpossible;
        total += split(by[0], s).distance;
      } else if (by.size() > 2) {
        return kImpossible;
      }
    }
    for (int w = 0; w < n; ++w) {
      const auto& models = units[size_t(w)].models;
      if (models.empty()) {
        total += kExtraPrice;
      } else if (models.size() == 1) {
        if (writers[size_t(models[0])].size() == 1) total += single(w, models[0]).best();
      } else {
        const double d = run(w, models.front(), int(models.size())).best();
        if (d >= kJoinedDistance) return kImpossible;
        total += d;
      }
    }
    return total;
  }

  // The least-cost assignment of single strokes, then joins and splits
  // while they lower the total.
  std::vector<Unit> assign() {
    const int n = writtenCount();
    const int m = modelCount();
    std::vector<Unit> units(static_cast<size_t>(n));
    if (n > 0 && m > 0) {
      const int size = n + m;
      std::vector<std::vector<double>> cost(size_t(size), std::vector<double>(size_t(size), 0.0));
      for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
          double& c = cost[size_t(row)][size_t(column)];
          if (row < n && column < m)
            c = std::min(single(row, column).best(), kExtraPrice + kMissingPrice + 1.0);
          else if (row < n)
            c = kExtraPrice;
          else if (column < m)
            c = kMissingPrice;
        }
      const auto columnOf = leastCostAssignment(cost);
      for (int w = 0; w < n; ++w)
        if (columnOf[size_t(w)] < m &&
            single(w, columnOf[size_t(w)]).best() < kExtraPrice + kMissingPrice)
          units[size_t(w)].models = {columnOf[size_t(w)]};
    }
    double current = price(units);
    for (int round = 0; round < 2 * (n + m); ++round) {
      double bestPrice = current - 1e-9;
      std::vector<Unit> best;
      auto consider = [&](std::vector<Unit> candidate) {
        const double p = price(candidate);
        if (p < bestPrice) {
          bestPrice = p;
          best = std::move(candidate);
        }
      };
      for (int w = 0; w < n; ++w)
        for (int count = 2; count <= kLongestJoinedRun; ++count)
          for (int first = 0; first + count <= m; ++first) {
            if (!endsNearRun(w, first, count)) continue;
            // The run must fit better than any one of its strokes alone;
            // otherwise the stroke is that one, next to a missing one.
            const double joinedFit = run(w, first, count).best();
            bool better = joinedFit < kJoinedDistance;
            for (int s = first; better && s < first + count; ++s) better = joinedFit < single(w, s).best();
            if (!better) continue;
            std::vector<Unit> candidate = units;
            for (int other = 0; other < n; ++other)
              for (int s : candidate[size_t(other)].models)
                if (s >= first && s < first + count) {
                  candidate[size_t(other)].models.clear();
                  break;
                }
            candidate[size_t(w)].models.clear();
            for (int s = first; s < first + count; ++s) candidate[size_t(w)].models.push_back(s);
            consider(std::move(candidate));
          }
      for (int w = 0; w + 1 < n; ++w)
        for (int s = 0; s < m; ++s) {
          if (split(w, s).distance >= kImpossible) continue;
          std::vector<Unit> candidate = units;
          for (int other = 0; other < n; ++other) {
            auto& models = candidate[size_t(other)].models;
            if (std::find(models.begin(), models.end(), s) != models.end()) models.clear();
          }
          candidate[size_t(w)].models = {s};
          candidate[size_t(w + 1)].models = {s};
          consider(std::move(candidate));
        }
      if (best.empty()) break;
      units = std::move(best);
      current = bestPrice;
    }
    return units;
  }

  // Point pairs (writing -> model) of the well-matched strokes, for
  // refining the fit.
  void correspondences(const std::vector<Unit>& units, std::vector<Point>& from,
                       std::vector<Point>& to, std::vector<double>& weights) {
    std::vector<int> writers(size_t(modelCount()), 0);
    for (const Unit& unit : units)
      for (int s : unit.models) ++writers[size_t(s)];
    for (int w = 0; w < writtenCount(); ++w) {
      const auto& models = units[size_t(w)].models;
      if (models.empty() || writers[size_t(models[0])] != 1) continue;
      const int count = int(models.size());
      const Polyline& targetSamples = shapes_.run(models.front(), count);
      Polyline writtenSamples = this->writtenSamples(w, count);
      CurveFit fit = compareCurves(writtenSamples, targetSamples);
      if (fit.best() > kFitTrustDistance) continue;
      if (fit.backward < fit.forward) writtenSamples = reversed(writtenSamples);
      from.insert(from.end(), writtenSamples.begin(), writtenSamples.end());
      to.insert(to.end(), targetSamples.begin(), targetSamples.end());
      // A stroke far from its model stroke may be a shape the child got
      // wrong: it must not bend the fit toward itself.
      const double ratio = fit.best() / kFitTrustScale;
      weights.insert(weights.end(), writtenSamples.size(), 1.0 / (1.0 + ratio * ratio));
    }
  }

  const Polyline& modelSamples(int s) const { return modelSamples_[size_t(s)]; }

 private:
  const ModelShapes& shapes_;
  const std::vector<Polyline>& model_;
  const std::vector<Polyline>& written_;
  const std::vector<Polyline>& modelSamples_;
  const std::vector<double>& modelLength_;
  const std::vector<Box>& modelBox_;
  std::vector<Polyline> writtenSamples_;
  std::vector<double> writtenLength_;
  std::vector<Box> writtenBox_;
  std::map<std::pair<int, int>, Polyline> writtenRunSamples_;
  std::vector<std::vector<CurveFit>> single_;
  std::map<std::tuple<int, int, int>, CurveFit> runs_;
  std::map<std::pair<int, int>, SplitFit> splits_;
  std::map<std::pair<int, int>, bool> liesOn_;
};

struct Fitted {
  AffineMap fit;
  std::vector<Polyline> writtenStrokes;  // mapped by fit
  std::vector<Unit> units;
  double price = kImpossible;
};

// Whether every written stroke has a model stroke of its own and every
// model stroke a written one.
bool pairsOneToOne(const std::vector<Unit>& units, int modelCount) {
  if (int(units.size()) != modelCount) return false;
  std::vector<bool> taken(static_cast<size_t>(modelCount), false);
  for (const Unit& unit : units) {
    if (unit.models.size() != 1 || taken[size_t(unit.models[0])]) return false;
    taken[size_t(unit.models[0])] = true;
  }
  return true;
}

bool sameAssignment(const std::vector<Unit>& a, const std::vector<Unit>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].models != b[i].models) return false;
  return true;
}

// Rounds of assigning and refitting from a first fit.
Fitted fitAndAssign(const ModelShapes& modelStrokes, const std::vector<Polyline>& written,
                    AffineMap fit) {
  Fitted result;
  for (int round = 0; round < kFitRounds; ++round) {
    result.writtenStrokes.clear();
    for (const auto& stroke : written) result.writtenStrokes.push_back(mapped(stroke, fit));
    Matcher matcher(modelStrokes, result.writtenStrokes);
    std::vector<Unit> units = matcher.assign();
    // The refit moved nothing from one stroke to another: it has settled.
    const bool settled = round > 0 && sameAssignment(units, result.units);
    result.units = std::move(units);
    result.fit = fit;
    result.price = matcher.price(result.units);
    if (settled || round + 1 == kFitRounds) break;
    std::vector<Point> from, to;
    std::vector<double> weights;
    matcher.correspondences(result.units, from, to, weights);
    if (from.empty()) break;
    fit = fit.then(fitAffine(from, to, weights, kFitStiffness));
  }
  return result;
}

// Which of the keyed strokes lie outside some longest non-decreasing run:
// those are the ones written out of order. A swapped pair has two longest
// runs, one through each, so both are marked; a stroke moved far keeps the
// others in one longest run and is marked alone.
std::vector<bool> outOfOrder(const std::vector<int>& keys) {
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
    if (endingAt[size_t(i)] + startingAt[size_t(i)] - 1 == longest)
      ++onLongestAtPlace[size_t(endingAt[size_t(i)])];
  std::vector<bool> wrong(static_cast<size_t>(n), true);
  for (int i = 0; i < n; ++i)
    if (endingAt[size_t(i)] + startingAt[size_t(i)] - 1 == longest &&
        onLongestAtPlace[size_t(endingAt[size_t(i)])] == 1)
      wrong[size_t(i)] = false;
  return wrong;
}

QString numbered(int number) { return QStringLiteral("%1画目").arg(number); }

}  // namespace

QString allGoodMessage() { return QStringLiteral("書き順・向き・画数：よし"); }

bool StrokeCheck::allGood() const {
  return messages.size() == 1 && messages.front() == allGoodMessage();
}

std::vector<std::vector<int>> StrokeCheck::joinedRuns() const {
  std::vector<std::vector<int>> runs;
  for (const auto& stroke : written)
    if (stroke.modelStrokes.size() > 1) runs.push_back(stroke.modelStrokes);
  std::sort(runs.begin(), runs.end());
  return runs;
}

std::vector<Polyline> inWidthsOfItsSquare(const Writing& model) {
  const Box modelRawBox = boundsOf(model.strokes);
  double modelWidth = model.boxWidth;
  if (modelWidth <= 0 && !modelRawBox.empty())
    modelWidth = std::max({modelRawBox.width(), modelRawBox.height(), 1.0});
  if (modelWidth <= 0) modelWidth = 1;
  AffineMap toUnit;
  toUnit.a = toUnit.e = 1.0 / modelWidth;
  std::vector<Polyline> strokes;
  for (const auto& stroke : model.strokes) strokes.push_back(mapped(stroke, toUnit));
  return strokes;
}

StrokeCheck checkWriting(const Writing& model, const Writing& written) {
  StrokeCheck check;
  check.modelStrokeCount = int(model.strokes.size());
  check.writtenStrokeCount = int(written.strokes.size());

  const std::vector<Polyline> modelStrokes = inWidthsOfItsSquare(model);

  const int n = check.writtenStrokeCount;
  const int m = check.modelStrokeCount;
  // Two first fits: by the spread of the ink (little moved by a short
  // extra stroke or a missing one) and by the bounding boxes (exact for a
  // whole writing); the one that ends with the cheaper assignment wins.
  // When the first already pairs every stroke one to one, there is
  // nothing for the second to mend.
  const ModelShapes shapes(modelStrokes);
  const Fitted byInk = fitAndAssign(shapes, written.strokes,
                                    inkSpreadFit(modelStrokes, written.strokes, written.boxWidth));
  Fitted byBox;
  if (!pairsOneToOne(byInk.units, m))
    byBox = fitAndAssign(shapes, written.strokes,
                         boundingBoxFit(boundsOf(modelStrokes), boundsOf(written.strokes), written.boxWidth));
  const Fitted& chosen = byBox.price < byInk.price ? byBox : byInk;
  const AffineMap fit = chosen.fit;
  const std::vector<Unit>& units = chosen.units;
  const std::vector<Polyline>& writtenStrokes = chosen.writtenStrokes;

  check.writingToModel = fit;

  // The verdicts, on the final fit.
  Matcher matcher(shapes, writtenStrokes);
  std::vector<std::vector<int>> writers(static_cast<size_t>(m));
  for (int w = 0; w < n; ++w)
    for (int s : units[size_t(w)].models) writers[size_t(s)].push_back(w);

  for (int w = 0; w < n; ++w) {
    WrittenStroke verdict;
    verdict.number = w + 1;
    const auto& models = units[size_t(w)].models;
    for (int s : models) verdict.modelStrokes.push_back(s + 1);
    if (models.empty()) {
      check.extra.push_back(w + 1);
    } else if (models.size() > 1) {
      const CurveFit fit = matcher.run(w, models.front(), int(models.size()));
      verdict.distance = fit.best();
      verdict.reversed = fit.backward + kReversalMargin < fit.forward;
    } else if (writers[size_t(models[0])].size() > 1) {
      const int s = models[0];
      const int firstPiece = writers[size_t(s)][0];
      verdict.distance = matcher.split(firstPiece, s).distance;
      const Polyline& target = modelStrokes[size_t(s)];
      const Polyline& piece = writtenStrokes[size_t(w)];
      const double start = positionAlong(target, piece.front());
      const double end = positionAlong(target, piece.back());
      verdict.reversed = matcher.modelLength(s) >= kDotLength && end + kSplitReversalShare < start;
    } else {
      const int s = models[0];
      const CurveFit fit = matcher.single(w, s);
      verdict.distance = fit.best();
      verdict.reversed = matcher.modelLength(s) >= kDotLength && fit.backward + kReversalMargin < fit.forward;
    }
    verdict.shapeOff = !models.empty() && verdict.distance > kShapeOffDistance;
    check.written.push_back(verdict);
  }

  for (int s = 0; s < m; ++s) {
    if (writers[size_t(s)].empty()) check.missing.push_back(s + 1);
    if (writers[size_t(s)].size() > 1) {
      SplitStroke split;
      split.modelStroke = s + 1;
      for (int w : writers[size_t(s)]) split.writtenStrokes.push_back(w + 1);
      split.goneOverTwice = matcher.split(writers[size_t(s)][0], s).goneOverTwice;
      check.split.push_back(split);
    }
  }

  // Order: among the assigned strokes in writing order, keyed by the first
  // model stroke each stands for.
  std::vector<int> keys, keyed;
  for (const auto& verdict : check.written)
    if (!verdict.modelStrokes.empty()) {
      keys.push_back(verdict.modelStrokes.front());
      keyed.push_back(verdict.number);
    }
  const std::vector<bool> wrong = outOfOrder(keys);
  for (size_t i = 0; i < keyed.size(); ++i)
    check.written[size_t(keyed[i] - 1)].wrongOrder = wrong[i];

  // The findings, the most important first.
  QStringList& lines = check.messages;
  if (n == 0) {
    lines << QStringLiteral("まだ書いていません");
    return check;
  }
  if (m == 0) {
    lines << QStringLiteral("モデルがありません");
    return check;
  }
  for (const auto& verdict : check.written)
    if (verdict.wrongOrder)
      lines << QStringLiteral("%1：書き順がちがいます（%2に書く線です）")
                   .arg(numbered(verdict.number), numbered(verdict.modelStrokes.front()));
  for (const auto& verdict : check.written)
    if (verdict.reversed) lines << QStringLiteral("%1：向きが逆です").arg(numbered(verdict.number));
  for (int s : check.missing) lines << QStringLiteral("%1がありません").arg(numbered(s));
  for (const auto& run : check.joinedRuns()) {
    QStringList names;
    for (int s : run) names << numbered(s);
    lines << QStringLiteral("%1がつながっています").arg(names.join(QStringLiteral("と")));
  }
  for (const auto& split : check.split)
    lines << (split.goneOverTwice
                  ? QStringLiteral("%1を2回書いています").arg(numbered(split.modelStroke))
                  : QStringLiteral("%1が%2本に分かれています")
                        .arg(numbered(split.modelStroke))
                        .arg(split.writtenStrokes.size()));
  for (int w : check.extra) lines << QStringLiteral("%1：モデルにない線です").arg(numbered(w));
  if (n < m)
    lines << QStringLiteral("画数：%1画のうち%2画").arg(m).arg(n);
  else if (n > m)
    lines << QStringLiteral("画数：%1画のところ%2画").arg(m).arg(n);
  if (lines.isEmpty()) lines << allGoodMessage();
  for (const auto& verdict : check.written)
    if (verdict.shapeOff) lines << QStringLiteral("%1：形がちがいます").arg(numbered(verdict.number));
  return check;
}

}  // namespace strokecheck
