#include "strokecheck/core/Assignment.h"

#include <cstddef>
#include <limits>

namespace strokecheck {

std::vector<int> LeastCostAssignment(const std::vector<std::vector<double>>& cost) {
  // Shortest augmenting paths with row and column potentials; rows and
  // columns count from 1 inside, 0 being the virtual start column.
  const int n = int(cost.size());
  const double infinity = std::numeric_limits<double>::infinity();
  std::vector<double> rowPotential(size_t(n) + 1, 0), columnPotential(size_t(n) + 1, 0);
  std::vector<int> rowOfColumn(size_t(n) + 1, 0), previous(size_t(n) + 1, 0);
  // Per row: the least reduced cost reaching each column, and the columns
  // on the path so far (bytes, not bits: read in the innermost loop).
  std::vector<double> least(size_t(n) + 1);
  std::vector<char> used(size_t(n) + 1);
  for (int row = 1; row <= n; ++row) {
    rowOfColumn[0] = row;
    int column = 0;
    least.assign(size_t(n) + 1, infinity);
    used.assign(size_t(n) + 1, false);
    do {
      used[size_t(column)] = true;
      const int r = rowOfColumn[size_t(column)];
      const std::vector<double>& costOfRow = cost[size_t(r - 1)];
      const double potentialOfRow = rowPotential[size_t(r)];
      double delta = infinity;
      int next = 0;
      for (int c = 1; c <= n; ++c) {
        if (used[size_t(c)]) continue;
        const double reduced = costOfRow[size_t(c - 1)] - potentialOfRow - columnPotential[size_t(c)];
        if (reduced < least[size_t(c)]) {
          least[size_t(c)] = reduced;
          previous[size_t(c)] = column;
        }
        if (least[size_t(c)] < delta) {
          delta = least[size_t(c)];
          next = c;
        }
      }
      for (int c = 0; c <= n; ++c) {
        if (used[size_t(c)]) {
          rowPotential[size_t(rowOfColumn[size_t(c)])] += delta;
          columnPotential[size_t(c)] -= delta;
        } else {
          least[size_t(c)] -= delta;
        }
      }
      column = next;
    } while (rowOfColumn[size_t(column)] != 0);
    do {
      const int before = previous[size_t(column)];
      rowOfColumn[size_t(column)] = rowOfColumn[size_t(before)];
      column = before;
    } while (column != 0);
  }
  std::vector<int> columnOfRow(size_t(n), -1);
  for (int c = 1; c <= n; ++c)
    if (rowOfColumn[size_t(c)] > 0) columnOfRow[size_t(rowOfColumn[size_t(c)] - 1)] = c - 1;
  return columnOfRow;
}

}  // namespace strokecheck
