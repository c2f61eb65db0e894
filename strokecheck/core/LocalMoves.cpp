// Finding the assignment: a least-cost assignment of single strokes (the
// Hungarian method, Assignment.h), then rounds of local moves, each round
// taking the cheapest assignment one move away while that lowers the price.
#include "strokecheck/core/Assignment.h"
#include "strokecheck/core/Matcher.h"
#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

namespace {

// Single strokes only: each written stroke onto one model stroke, or left
// out (extra), each model stroke left out (missing) at its price.
std::vector<Unit> LeastCostSingles(const Matcher& matcher) {
  const int n = matcher.WrittenCount();
  const int m = matcher.ModelCount();
  std::vector<Unit> units(static_cast<size_t>(n));
  if (n == 0 || m == 0) return units;
  const int size = n + m;
  std::vector<std::vector<double>> prices(size_t(size), std::vector<double>(size_t(size), 0.0));
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      double& c = prices[size_t(row)][size_t(column)];
      if (row < n && column < m)
        // A stroke on the model stroke of its own number is preferred
        // among near-equal choices.
        c = std::min(matcher.Single(row, column).Best() + (row == column ? 0.0 : kOwnNumberPreference),
                     kFarPairPrice);
      else if (row < n)
        c = kExtraPrice;
      else if (column < m)
        c = kMissingPrice;
    }
  const auto columnOf = LeastCostAssignment(prices);
  for (int w = 0; w < n; ++w)
    if (columnOf[size_t(w)] < m && matcher.Single(w, columnOf[size_t(w)]).Best() < kAssignableDistance)
      units[size_t(w)].models = {columnOf[size_t(w)]};
  return units;
}

}  // namespace

std::vector<Unit> Matcher::Assign() {
  const int n = WrittenCount();
  const int m = ModelCount();
  std::vector<Unit> units = LeastCostSingles(*this);
  double current = Price(units);
  for (int round = 0; round < kLocalMoveRoundsPerStroke * (n + m); ++round) {
    double bestPrice = current - kLeastImprovement;
    std::vector<Unit> best;
    const Consider consider = [&](const std::vector<Unit>& candidate) {
      const double p = Price(candidate);
      if (p < bestPrice) {
        bestPrice = p;
        best = candidate;
      }
    };
    JoinCandidates(units, consider);
    SplitCandidates(units, consider);
    OpenStrokeCandidates(units, consider);
    SwapCandidates(units, consider);
    ExtraCandidates(units, consider);
    if (best.empty()) break;
    units = std::move(best);
    current = bestPrice;
  }
  return units;
}

}  // namespace strokecheck
