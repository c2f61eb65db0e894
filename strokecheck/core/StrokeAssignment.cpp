/*
 * Counts what a stroke assignment gets wrong. WritersOf turns each written stroke's model run into
 * a list of writers for each model stroke, and Departures reads both views. Inversions counts
 * written pairs whose first model strokes run backwards, and SameAssignment compares two
 * assignments unit by unit.
 */
#include "strokecheck/core/StrokeAssignment.h"

namespace strokecheck {

std::vector<std::vector<int>> WritersOf(const std::vector<Unit>& units, int modelCount) {
  std::vector<std::vector<int>> writers(static_cast<size_t>(std::max(modelCount, 0)));
  for (size_t w = 0; w < units.size(); ++w)
    for (int s : units[w].models) writers[size_t(s)].push_back(int(w));
  return writers;
}

int Departures(const std::vector<Unit>& units, int modelCount) {
  const auto writers = WritersOf(units, modelCount);
  int count = 0;
  // Example: with 3 model strokes and units {0},{0},{}, the writer lists are [0,1],[],[], giving
  // 1+1+1 here; the empty unit adds 1 more below, for 4.
  for (const auto& by : writers) count += by.empty() ? 1 : int(by.size()) - 1;  // missing, split
  for (const Unit& unit : units) count += unit.models.empty() ? 1 : int(unit.models.size()) - 1;  // extra, joined
  return count;
}

int Inversions(const std::vector<Unit>& units) {
  int count = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i].models.empty()) continue;
    for (size_t j = i + 1; j < units.size(); ++j)
      if (!units[j].models.empty() && units[j].models.front() < units[i].models.front()) ++count;
  }
  return count;
}

bool SameAssignment(const std::vector<Unit>& a, const std::vector<Unit>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].models != b[i].models) return false;
  return true;
}

}  // namespace strokecheck
