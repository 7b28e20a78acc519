#pragma once

// mergeOverlappingTokens: joins the token ids of two overlapping audio windows. The longest run
// of ids that the last `maxOverlap` ids of the first list and the first `maxOverlap` ids of the
// second list share is taken for the audio both windows heard: when it is at least `minMatch`
// ids long, the second list loses its ids up to and including the end of that run before it is
// appended; otherwise (a short or no shared run) the whole second list is appended. Of equally
// long runs, the one ending earliest in the first list's tail wins, then the one ending earliest
// in the second list's head. The run need not touch either list's edge, so ids around it stay.
// Pure function, any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

std::vector<std::int64_t> mergeOverlappingTokens(std::span<const std::int64_t> first,
                                                 std::span<const std::int64_t> second,
                                                 int maxOverlap, int minMatch);

}  // namespace korvane::speech
