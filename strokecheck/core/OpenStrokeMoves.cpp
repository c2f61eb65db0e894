// A written stroke moved to a model stroke nobody took. While the writing
// is in progress a model stroke left out costs less after the last one
// reached (not written yet) than before it (missing), which the global
// assignment does not know: a stroke moves to a model stroke left open
// when that costs less.
#include "strokecheck/core/Matcher.h"

#include "strokecheck/core/Thresholds.h"

namespace strokecheck {

using namespace limits;

void Matcher::OpenStrokeCandidates(const std::vector<Unit>& units, const Consider& consider) {
  if (!soFar_) return;
  const int n = WrittenCount();
  const int m = ModelCount();
  const auto writers = WritersOf(units, m);
  for (int w = 0; w < n; ++w) {
    if (units[size_t(w)].models.size() > 1) continue;
    for (int s = 0; s < m; ++s) {
      if (!writers[size_t(s)].empty() || Single(w, s).Best() >= kAssignableDistance) continue;
      std::vector<Unit>& candidate = candidate_;
      candidate = units;
      candidate[size_t(w)].models = {s};
      consider(candidate);
    }
  }
}

}  // namespace strokecheck
