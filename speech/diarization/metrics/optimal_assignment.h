#pragma once

// Optimal one-to-one assignment of a matrix's rows to its columns: the Hungarian (Kuhn-Munkres)
// algorithm in its O(n^3) form with row and column potentials, in integer arithmetic. Both of its
// comparisons are strict, so among columns of equal reduced cost the lowest index is taken and
// rows are settled in row order: a given matrix always gets the same answer. The score form
// turns real scores into integer costs (millionths below the best finite score; a non-finite
// score counts as just worse than the worst real one) and pads to a square. Pure functions.
//
// Preconditions of the callers, not reported: every score row is as long as the first, and
// the converted costs and the sums of potentials fit 64-bit integers.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

// The solver's infinity, 2^61 - 1.
inline constexpr std::int64_t kAssignmentInfinity = 2305843009213693951;

// For a row-major n x n cost list, the column of each row minimising the total cost; empty
// for n = 0.
std::vector<std::int64_t> hungarianAssignment(std::span<const std::int64_t> costs, std::size_t n);

// For R rows of C scores, the column of each row maximising the total score over real
// columns, -1 for a row left without one; empty for no rows, all -1 for no columns.
std::vector<std::int64_t> maximumScoreAssignment(const std::vector<std::vector<double>>& scores);

}  // namespace korvane::speech
