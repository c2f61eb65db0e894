#pragma once
// The assignment problem: pair rows with columns at the least total cost.
#include <vector>

namespace strokecheck {

// For a square cost matrix (rows × rows), the column given to each row so
// that the sum of the chosen costs is least (Hungarian method, O(n³)).
std::vector<int> LeastCostAssignment(const std::vector<std::vector<double>>& cost);

}  // namespace strokecheck
