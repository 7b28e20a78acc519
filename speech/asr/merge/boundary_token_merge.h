#pragma once

// Boundary token merge: when a new window overlaps audio already transcribed, its first tokens
// often repeat the last tokens of the accumulated text. mergeBoundaryTokens drops such repeated
// leading tokens from the new window: first an exact overlap (the end of the previous context
// equals the start of the window), else a repeated run a few positions into the window. Tokens
// match by id and, when both frames are known, by encoder frames lying close together. The
// previous context is never changed. Pure functions; the merge writes its debug lines to the
// caller's logger. The recogniser's sliding-window step (sliding_window_step.h) uses it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace korvane::speech {
class AppLogger;
}

namespace korvane::speech::BoundaryTokenMerge {

// A token id with its global encoder frame; -1 when the frame is unknown.
struct TimedToken {
    std::int64_t id = 0;
    std::int64_t timestamp = -1;

    bool operator==(const TimedToken&) const = default;
};

// A run of matching tokens: previous[previousStart + i] matches current[currentStart + i] for
// i < length.
struct TokenOverlap {
    int previousStart = 0;
    int currentStart = 0;
    int length = 0;

    bool operator==(const TokenOverlap&) const = default;
};

using TokenMatcher = std::function<bool(const TimedToken&, const TimedToken&)>;

// The current window's tokens with a window-local frame and a confidence each.
struct WindowTokens {
    std::vector<std::int64_t> tokens;
    std::vector<std::int64_t> frames;
    std::vector<float> confidences;

    bool operator==(const WindowTokens&) const = default;
};

// Pairs each id with its frame when there are exactly as many frames as ids, else with -1.
std::vector<TimedToken> makeTimedTokens(std::span<const std::int64_t> ids,
                                        std::optional<std::span<const std::int64_t>> timestamps);

// Equal ids, and either frame unknown (negative) or the frames at most `tolerance` apart.
bool tokensMatch(const TimedToken& a, const TimedToken& b, std::int64_t tolerance);

// The longest L in [2, maxOverlap] for which the last L previous tokens match the first L current
// tokens, as (previous size - L, 0, L). A single repeated token is never an overlap.
std::optional<TokenOverlap> findExactSuffixPrefixOverlap(std::span<const TimedToken> previous,
                                                         std::span<const TimedToken> current,
                                                         int maxOverlap,
                                                         const TokenMatcher& matches);

// The longest run (at least 2) of the last `maxLength` previous tokens that reappears in the
// current tokens starting at one of the first `searchLimit` positions; ties go to the earliest
// previous start, then the earliest current start. maxLength >= 2 and searchLimit >= 0.
std::optional<TokenOverlap> findDuplicateSequence(std::span<const TimedToken> previous,
                                                  std::span<const TimedToken> current,
                                                  int maxLength, int searchLimit,
                                                  const TokenMatcher& matches);

// Returns `current` with its repeated leading entries removed (the same number from tokens,
// frames and confidences, fewer where a list is shorter). `previousFrames` are global frames;
// current frames are window-local and become global by adding `globalFrameOffset`. Without
// previous frames both sides are compared by id alone. Frames must agree within 10 when the
// decoder state was reset for this window, else within 25. A repeated punctuation id at the seam
// is dropped whatever its frames. The returned frames stay window-local. Never fails.
WindowTokens mergeBoundaryTokens(std::span<const std::int64_t> previousTokens,
                                 std::optional<std::span<const std::int64_t>> previousFrames,
                                 WindowTokens current, std::int64_t globalFrameOffset,
                                 bool stateReset, const std::set<std::int64_t>& punctuationIds,
                                 int searchLimit, const AppLogger& logger);

}  // namespace korvane::speech::BoundaryTokenMerge
