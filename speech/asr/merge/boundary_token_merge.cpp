#include "speech/asr/merge/boundary_token_merge.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "speech/app_logger.h"

namespace korvane::speech::BoundaryTokenMerge {

namespace {

// Frame tolerances of the merge: a decode restarted with a fresh state places tokens precisely,
// one carried over from the previous window may drift further.
constexpr int kResetTolerance = 10;
constexpr int kCarriedTolerance = 25;
constexpr int kMaxExactOverlap = 12;
constexpr int kMaxDuplicateLength = 15;

bool runMatches(std::span<const TimedToken> previous, int previousStart,
                std::span<const TimedToken> current, int currentStart, int length,
                const TokenMatcher& matches) {
    for (int i = 0; i < length; ++i) {
        if (!matches(previous[previousStart + i], current[currentStart + i]))
            return false;
    }
    return true;
}

template <class T>
void dropLeading(std::vector<T>& values, int count) {
    const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), values.size());
    values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

std::vector<TimedToken> makeTimedTokens(std::span<const std::int64_t> ids,
                                        std::optional<std::span<const std::int64_t>> timestamps) {
    const bool paired = timestamps && timestamps->size() == ids.size();
    std::vector<TimedToken> tokens;
    tokens.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        tokens.push_back({ids[i], paired ? (*timestamps)[i] : -1});
    return tokens;
}

bool tokensMatch(const TimedToken& a, const TimedToken& b, std::int64_t tolerance) {
    if (a.id != b.id)
        return false;
    if (a.timestamp < 0 || b.timestamp < 0)
        return true;
    return std::abs(a.timestamp - b.timestamp) <= tolerance;
}

std::optional<TokenOverlap> findExactSuffixPrefixOverlap(std::span<const TimedToken> previous,
                                                         std::span<const TimedToken> current,
                                                         int maxOverlap,
                                                         const TokenMatcher& matches) {
    const int p = static_cast<int>(previous.size());
    const int c = static_cast<int>(current.size());
    const int a = std::min(p, maxOverlap);
    const int b = std::min(c, maxOverlap);
    if (a < 2 || b < 2)
        return std::nullopt;
    for (int length = std::min(a, b); length >= 2; --length) {
        if (runMatches(previous, p - length, current, 0, length, matches))
            return TokenOverlap{p - length, 0, length};
    }
    return std::nullopt;
}

std::optional<TokenOverlap> findDuplicateSequence(std::span<const TimedToken> previous,
                                                  std::span<const TimedToken> current,
                                                  int maxLength, int searchLimit,
                                                  const TokenMatcher& matches) {
    const int p = static_cast<int>(previous.size());
    const int c = static_cast<int>(current.size());
    if (p < 2 || c < 2)
        return std::nullopt;
    for (int length = std::min(c, maxLength); length >= 2; --length) {
        for (int s = std::max(p - maxLength, 0); s <= p - length; ++s) {
            const int lastStart = std::min(searchLimit, c - length + 1);
            for (int t = 0; t < lastStart; ++t) {
                if (runMatches(previous, s, current, t, length, matches))
                    return TokenOverlap{s, t, length};
            }
        }
    }
    return std::nullopt;
}

WindowTokens mergeBoundaryTokens(std::span<const std::int64_t> previousTokens,
                                 std::optional<std::span<const std::int64_t>> previousFrames,
                                 WindowTokens current, std::int64_t globalFrameOffset,
                                 bool stateReset, const std::set<std::int64_t>& punctuationIds,
                                 int searchLimit, const AppLogger& logger) {
    if (previousTokens.empty() || current.tokens.empty())
        return current;

    // Without previous frames the current side counts as unknown too, so ids alone decide.
    std::optional<std::vector<std::int64_t>> currentGlobalFrames;
    if (previousFrames) {
        currentGlobalFrames.emplace();
        currentGlobalFrames->reserve(current.frames.size());
        for (const std::int64_t frame : current.frames)
            currentGlobalFrames->push_back(frame + globalFrameOffset);
    }
    const int tolerance = stateReset ? kResetTolerance : kCarriedTolerance;

    std::vector<std::int64_t> tokens = current.tokens;
    int removed = 0;
    if (previousTokens.back() == tokens.front() && punctuationIds.contains(tokens.front())) {
        tokens.erase(tokens.begin());
        if (currentGlobalFrames)
            dropLeading(*currentGlobalFrames, 1);
        removed = 1;
    }

    const auto previous = makeTimedTokens(previousTokens, previousFrames);
    const auto timed = makeTimedTokens(
        tokens, currentGlobalFrames
                    ? std::optional<std::span<const std::int64_t>>(*currentGlobalFrames)
                    : std::nullopt);
    const TokenMatcher matches = [tolerance](const TimedToken& a, const TimedToken& b) {
        return tokensMatch(a, b, tolerance);
    };

    if (const auto overlap =
            findExactSuffixPrefixOverlap(previous, timed, kMaxExactOverlap, matches)) {
        logger.debug("Found exact suffix-prefix overlap of length {}", overlap->length);
        removed += overlap->length;
    } else {
        const int maxLength =
            std::min(static_cast<int>(previousTokens.size()), kMaxDuplicateLength);
        if (const auto run =
                findDuplicateSequence(previous, timed, maxLength, searchLimit, matches)) {
            logger.debug("Found duplicate sequence length={} at currStart={} (boundarySearch={})",
                         run->length, run->currentStart, searchLimit);
            removed += run->currentStart + run->length;
        }
    }

    if (removed >= 1) {
        dropLeading(current.tokens, removed);
        dropLeading(current.frames, removed);
        dropLeading(current.confidences, removed);
    }
    return current;
}

}  // namespace korvane::speech::BoundaryTokenMerge
