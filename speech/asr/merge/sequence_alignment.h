#pragma once

// Alignment of two token lists by their longest common subsequence, for joining overlapping
// chunk transcripts. Pure functions, safe from any thread.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace korvane::speech {

// One aligned run: left[leftStartIndex ..< +length] pairs with right[rightStartIndex ..< +length].
struct SequenceMatch {
    std::size_t leftStartIndex = 0;
    std::size_t rightStartIndex = 0;
    std::size_t length = 0;

    bool operator==(const SequenceMatch&) const = default;
};

// The longest common subsequence of `left` and `right` under `isMatch(leftElement, rightElement)`,
// as matches of length 1 in ascending order. Among equally long subsequences the trace-back prefers
// stepping left (dropping a right element) unless dropping the left element keeps strictly more,
// so the choice is deterministic. Empty when either list is empty. O(m x n) time and memory.
template <class L, class R, class Predicate>
std::vector<SequenceMatch> alignLongestCommonSubsequence(const std::vector<L>& left,
                                                         const std::vector<R>& right,
                                                         Predicate isMatch) {
    const std::size_t m = left.size();
    const std::size_t n = right.size();
    if (m == 0 || n == 0) {
        return {};
    }
    const std::size_t width = n + 1;
    std::vector<std::size_t> table((m + 1) * width, 0);
    // Keep each comparison's outcome so the trace-back does not call the predicate again.
    std::vector<char> matched(m * n, 0);
    for (std::size_t i = 1; i <= m; ++i) {
        for (std::size_t j = 1; j <= n; ++j) {
            if (isMatch(left[i - 1], right[j - 1])) {
                matched[(i - 1) * n + (j - 1)] = 1;
                table[i * width + j] = table[(i - 1) * width + (j - 1)] + 1;
            } else {
                table[i * width + j] =
                    std::max(table[(i - 1) * width + j], table[i * width + (j - 1)]);
            }
        }
    }
    std::vector<SequenceMatch> matches;
    std::size_t i = m;
    std::size_t j = n;
    while (i > 0 && j > 0) {
        if (matched[(i - 1) * n + (j - 1)]) {
            matches.push_back({i - 1, j - 1, 1});
            --i;
            --j;
        } else if (table[(i - 1) * width + j] > table[i * width + (j - 1)]) {
            --i;
        } else {
            --j;
        }
    }
    std::reverse(matches.begin(), matches.end());
    return matches;
}

}  // namespace korvane::speech
