#include "speech/diarization/metrics/optimal_assignment.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

std::vector<std::int64_t> hungarianAssignment(std::span<const std::int64_t> costs,
                                              std::size_t n) {
    if (n == 0)
        return {};
    // Rows and columns count from 1 inside; index 0 is the unmatched sentinel.
    std::vector<std::int64_t> u(n + 1, 0), v(n + 1, 0), minv(n + 1, 0);
    std::vector<std::size_t> p(n + 1, 0), way(n + 1, 0);
    std::vector<bool> used(n + 1, false);
    for (std::size_t i = 1; i <= n; ++i) {
        p[0] = i;
        std::fill(minv.begin(), minv.end(), kAssignmentInfinity);
        std::fill(used.begin(), used.end(), false);
        std::size_t j0 = 0;
        do {
            used[j0] = true;
            const std::size_t i0 = p[j0];
            std::int64_t delta = kAssignmentInfinity;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                if (used[j])
                    continue;
                const std::int64_t cur = costs[(i0 - 1) * n + (j - 1)] - u[i0] - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= n; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const std::size_t j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<std::int64_t> assignment(n, -1);
    for (std::size_t j = 1; j <= n; ++j) {
        if (p[j] != 0)
            assignment[p[j] - 1] = static_cast<std::int64_t>(j - 1);
    }
    return assignment;
}

std::vector<std::int64_t> maximumScoreAssignment(const std::vector<std::vector<double>>& scores) {
    const std::size_t rows = scores.size();
    if (rows == 0)
        return {};
    const std::size_t columns = scores.front().size();
    if (columns == 0)
        return std::vector<std::int64_t>(rows, -1);
    bool anyFinite = false;
    double best = 0, worst = 0;
    for (const auto& row : scores) {
        for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
            if (!std::isfinite(row[c]))
                continue;
            best = anyFinite ? std::max(best, row[c]) : row[c];
            worst = anyFinite ? std::min(worst, row[c]) : row[c];
            anyFinite = true;
        }
    }
    const double top = anyFinite ? best : 0;
    const double fill = anyFinite ? worst - 1 : -1;
    const std::size_t n = std::max(rows, columns);
    std::vector<std::int64_t> costs(n * n, 0);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns && c < scores[r].size(); ++c) {
            const double score = std::isfinite(scores[r][c]) ? scores[r][c] : fill;
            costs[r * n + c] = static_cast<std::int64_t>(std::round((top - score) * 1'000'000));
        }
    }
    const auto solved = hungarianAssignment(costs, n);
    std::vector<std::int64_t> assignment(rows, -1);
    for (std::size_t r = 0; r < rows; ++r) {
        if (solved[r] >= 0 && static_cast<std::size_t>(solved[r]) < columns)
            assignment[r] = solved[r];
    }
    return assignment;
}

}  // namespace korvane::speech
