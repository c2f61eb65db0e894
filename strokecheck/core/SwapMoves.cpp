// Two single strokes written against the model's order exchange their
// model strokes when that costs less than the order it puts right.
#include "strokecheck/core/Matcher.h"

namespace strokecheck {

void Matcher::SwapCandidates(const std::vector<Unit>& units, const Consider& consider) {
  const int n = WrittenCount();
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const auto& ma = units[size_t(a)].models;
      const auto& mb = units[size_t(b)].models;
      if (ma.size() != 1 || mb.size() != 1 || ma[0] < mb[0]) continue;
      std::vector<Unit>& candidate = candidate_;
      candidate = units;
      std::swap(candidate[size_t(a)].models, candidate[size_t(b)].models);
      consider(candidate);
    }
}

}  // namespace strokecheck
