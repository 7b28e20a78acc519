#include "speech/asr/merge/merge_overlapping_tokens.h"

#include <algorithm>

namespace korvane::speech {

std::vector<std::int64_t> mergeOverlappingTokens(std::span<const std::int64_t> first,
                                                 std::span<const std::int64_t> second,
                                                 int maxOverlap, int minMatch) {
    if (first.empty())
        return {second.begin(), second.end()};
    if (second.empty())
        return {first.begin(), first.end()};
    const std::size_t window = static_cast<std::size_t>(std::max(maxOverlap, 0));
    const std::span<const std::int64_t> tail = first.last(std::min(window, first.size()));
    const std::span<const std::int64_t> head = second.first(std::min(window, second.size()));

    // Longest common contiguous run, one row of run lengths per tail position.
    std::vector<int> previous(head.size() + 1, 0);
    std::vector<int> current(head.size() + 1, 0);
    int bestLength = 0;
    std::size_t bestHeadEnd = 0;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        for (std::size_t j = 0; j < head.size(); ++j) {
            current[j + 1] = tail[i] == head[j] ? previous[j] + 1 : 0;
            if (current[j + 1] > bestLength) {
                bestLength = current[j + 1];
                bestHeadEnd = j + 1;
            }
        }
        std::swap(previous, current);
    }

    std::vector<std::int64_t> merged(first.begin(), first.end());
    const std::size_t dropped = bestLength >= minMatch && bestLength > 0 ? bestHeadEnd : 0;
    merged.insert(merged.end(), second.begin() + static_cast<std::ptrdiff_t>(dropped),
                  second.end());
    return merged;
}

}  // namespace korvane::speech
