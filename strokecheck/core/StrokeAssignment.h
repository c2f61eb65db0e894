#pragma once
// Which model strokes each written stroke stands for. Written strokes are
// assigned to model strokes globally: a least-cost assignment of single
// strokes, where leaving a written stroke out (extra) or a model stroke out
// (missing) has a fixed price, then local moves while they lower the
// total (LocalMoves.cpp): one written stroke over a run of consecutive model
// strokes (joined), two successive written strokes over one model stroke
// (split, or the stroke gone over twice), a stroke moved to a model stroke
// nobody took, two strokes exchanging their model strokes. Among near-equal
// choices the one nearer the writing order wins. Fit and assignment are
// repeated a few times, the fit refined on the strokes matched so far
// (FitRounds.h). What the assignment measures is in Matcher.h.
#include "strokecheck/core/Thresholds.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace strokecheck {

// The model strokes one written stroke stands for: one, a joined run of at
// most kLongestJoinedRun, or none. Held in place (the local moves copy
// assignments by the thousand). A container: it keeps the standard
// library's names, which range-for and the algorithms use.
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

// For each model stroke, the written strokes assigned to it.
std::vector<std::vector<int>> WritersOf(const std::vector<Unit>& units, int modelCount);

// How many strokes the assignment leaves out or counts twice: missing and
// extra strokes, the second and later strokes of a joined run, the second
// piece of a split stroke. Never fewer than the difference in stroke count.
int Departures(const std::vector<Unit>& units, int modelCount);

// Pairs of assigned strokes written in the opposite order of their model
// strokes (keyed by the first model stroke each stands for).
int Inversions(const std::vector<Unit>& units);

// Whether two assignments give every written stroke the same model strokes.
bool SameAssignment(const std::vector<Unit>& a, const std::vector<Unit>& b);

}  // namespace strokecheck
