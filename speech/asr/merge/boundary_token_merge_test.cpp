#include "speech/asr/merge/boundary_token_merge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/logger.h"
#include "core/testing/log_capture.h"
#include "speech/app_logger.h"

namespace korvane::speech::BoundaryTokenMerge {
namespace {

using ::testing::ElementsAre;

TokenMatcher withTolerance(int tolerance) {
    return [tolerance](const TimedToken& a, const TimedToken& b) {
        return tokensMatch(a, b, tolerance);
    };
}

std::vector<TimedToken> idsOnly(std::vector<std::int64_t> ids) {
    return makeTimedTokens(ids, std::nullopt);
}

TEST(BoundaryTokenMergeTest, TimedTokensPairFramesOnlyWhenCountsAgree) {
    const std::vector<std::int64_t> ids{4, 9, 7};
    const std::vector<std::int64_t> frames{100, 104, 108};
    const std::vector<std::int64_t> shortFrames{100, 104};
    EXPECT_THAT(makeTimedTokens(ids, frames),
                ElementsAre(TimedToken{4, 100}, TimedToken{9, 104}, TimedToken{7, 108}));
    EXPECT_THAT(makeTimedTokens(ids, shortFrames),
                ElementsAre(TimedToken{4, -1}, TimedToken{9, -1}, TimedToken{7, -1}));
    EXPECT_THAT(makeTimedTokens(ids, std::nullopt),
                ElementsAre(TimedToken{4, -1}, TimedToken{9, -1}, TimedToken{7, -1}));
}

TEST(BoundaryTokenMergeTest, TokensMatchByIdAndFrameDistance) {
    struct Case {
        TimedToken a, b;
        int tolerance;
        bool match;
    };
    const Case cases[] = {
        {{5, 100}, {5, 110}, 10, true},  // exactly at the tolerance
        {{5, 100}, {5, 111}, 10, false},
        {{5, 111}, {5, 100}, 10, false},  // distance is absolute
        {{5, -1}, {5, 900}, 10, true},    // an unknown frame matches any frame
        {{5, 900}, {5, -1}, 0, true},
        {{5, 100}, {6, 100}, 10, false},  // ids must agree even at the same frame
        {{5, -1}, {6, -1}, 10, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tokensMatch(c.a, c.b, c.tolerance), c.match)
            << c.a.id << "@" << c.a.timestamp << " vs " << c.b.id << "@" << c.b.timestamp;
    }
}

TEST(BoundaryTokenMergeTest, ExactOverlapPrefersTheLongestAndIgnoresSingleTokens) {
    const auto matches = withTolerance(10);
    // [7 8] and [6 7 8] both end the previous tokens; the longer one wins.
    EXPECT_EQ(
        findExactSuffixPrefixOverlap(idsOnly({1, 6, 7, 8}), idsOnly({6, 7, 8, 9}), 12, matches),
        (TokenOverlap{1, 0, 3}));
    EXPECT_EQ(findExactSuffixPrefixOverlap(idsOnly({1, 2, 9}), idsOnly({9, 3}), 12, matches),
              std::nullopt);
    EXPECT_EQ(findExactSuffixPrefixOverlap(idsOnly({9}), idsOnly({9, 9}), 12, matches),
              std::nullopt);
    // The overlap must start the current tokens.
    EXPECT_EQ(findExactSuffixPrefixOverlap(idsOnly({1, 7, 8}), idsOnly({0, 7, 8}), 12, matches),
              std::nullopt);
    // maxOverlap caps the length tried: the full 3-token overlap is not considered, and the
    // 2-token tail [7 8] does not start the current list.
    EXPECT_EQ(findExactSuffixPrefixOverlap(idsOnly({6, 7, 8}), idsOnly({6, 7, 8}), 2, matches),
              std::nullopt);
    EXPECT_EQ(findExactSuffixPrefixOverlap(idsOnly({6, 7, 8}), idsOnly({7, 8, 8}), 2, matches),
              (TokenOverlap{1, 0, 2}));
}

TEST(BoundaryTokenMergeTest, DuplicateRunTiesGoToLongestThenEarliestStarts) {
    const auto matches = withTolerance(10);
    // Both [2 3] at previous 1 and [3 4 5] at previous 2 reappear; the longer run wins.
    EXPECT_EQ(findDuplicateSequence(idsOnly({1, 2, 3, 4, 5}), idsOnly({0, 2, 3, 0, 3, 4, 5}), 15,
                                    20, matches),
              (TokenOverlap{2, 4, 3}));
    // [2 3] occurs twice in the previous tokens and twice in the current ones: earliest of both.
    EXPECT_EQ(
        findDuplicateSequence(idsOnly({2, 3, 9, 2, 3}), idsOnly({0, 2, 3, 2, 3}), 15, 20, matches),
        (TokenOverlap{0, 1, 2}));
    // Only the last maxLength previous tokens take part.
    EXPECT_EQ(findDuplicateSequence(idsOnly({2, 3, 9, 9, 9}), idsOnly({2, 3}), 3, 20, matches),
              std::nullopt);
    EXPECT_EQ(findDuplicateSequence(idsOnly({2}), idsOnly({2, 3}), 15, 20, matches), std::nullopt);
}

TEST(BoundaryTokenMergeTest, DuplicateRunSearchLimitCountsTokenPositions) {
    const auto matches = withTolerance(10);
    std::vector<std::int64_t> current(20, 0);
    current.insert(current.end(), {7, 8});  // the run starts at position 20
    EXPECT_EQ(findDuplicateSequence(idsOnly({7, 8}), idsOnly(current), 2, 20, matches),
              std::nullopt);
    EXPECT_EQ(findDuplicateSequence(idsOnly({7, 8}), idsOnly(current), 2, 21, matches),
              (TokenOverlap{0, 20, 2}));
    EXPECT_EQ(findDuplicateSequence(idsOnly({7, 8}), idsOnly({7, 8}), 2, 0, matches), std::nullopt);
}

class MergeBoundaryTokensTest : public ::testing::Test {
protected:
    void SetUp() override { setMinimumLogLevel(LogLevel::Debug); }
    void TearDown() override { setMinimumLogLevel(LogLevel::Info); }

    korvane::testing::LogCapture log_{"ASR"};
    AppLogger logger_{"ASR"};
};

struct MergeCase {
    const char* name;
    std::vector<std::int64_t> previous;
    std::optional<std::vector<std::int64_t>> previousFrames;
    WindowTokens current;
    std::int64_t offset;
    bool stateReset;
    int searchLimit;
    WindowTokens expected;
    const char* debugLine;  // empty when nothing is logged
};

constexpr std::int64_t kFullStop = 50;

TEST_F(MergeBoundaryTokensTest, RemovesRepeatedLeadingTokens) {
    const WindowTokens window{{9, 7, 12}, {4, 8, 15}, {0.1f, 0.2f, 0.3f}};
    std::vector<std::int64_t> longCurrent(20, 3);
    longCurrent.insert(longCurrent.end(), {4, 9, 7});
    const MergeCase cases[] = {
        {"exact overlap with close frames",
         {4, 9, 7},
         std::vector<std::int64_t>{100, 104, 108},
         window,
         100,
         true,
         20,
         {{12}, {15}, {0.3f}},
         "Found exact suffix-prefix overlap of length 2"},
        {"frames 36 apart do not match",
         {4, 9, 7},
         std::vector<std::int64_t>{100, 104, 108},
         {{9, 7, 12}, {40, 44, 51}, {0.1f, 0.2f, 0.3f}},
         100,
         true,
         20,
         {{9, 7, 12}, {40, 44, 51}, {0.1f, 0.2f, 0.3f}},
         ""},
        {"without previous frames ids alone decide",
         {4, 9, 7},
         std::nullopt,
         {{9, 7, 12}, {40, 44, 51}, {0.1f, 0.2f, 0.3f}},
         100,
         true,
         20,
         {{12}, {51}, {0.3f}},
         "Found exact suffix-prefix overlap of length 2"},
        {"a carried-over state tolerates 25 frames",
         {4, 9, 7},
         std::vector<std::int64_t>{100, 104, 108},
         {{9, 7, 12}, {29, 33, 40}, {0.1f, 0.2f, 0.3f}},
         100,
         false,
         20,
         {{12}, {40}, {0.3f}},
         "Found exact suffix-prefix overlap of length 2"},
        {"a single repeated word token stays",
         {4, 9},
         std::nullopt,
         {{9, 12}, {0, 1}, {1, 1}},
         0,
         true,
         20,
         {{9, 12}, {0, 1}, {1, 1}},
         ""},
        {"a repeated full stop goes whatever its frames",
         {4, kFullStop},
         std::vector<std::int64_t>{10, 11},
         {{kFullStop, 12}, {500, 501}, {0.5f, 0.6f}},
         0,
         true,
         20,
         {{12}, {501}, {0.6f}},
         ""},
        {"a duplicate run two positions in removes what precedes it",
         {4, 9, 7, 1},
         std::nullopt,
         {{5, 6, 4, 9, 7, 12}, {0, 1, 2, 3, 4, 5}, {.1f, .2f, .3f, .4f, .5f, .6f}},
         0,
         true,
         20,
         {{12}, {5}, {.6f}},
         "Found duplicate sequence length=3 at currStart=2 (boundarySearch=20)"},
        {"a run at position 20 lies beyond the default search",
         {4, 9, 7},
         std::nullopt,
         {longCurrent, {}, {}},
         0,
         true,
         20,
         {longCurrent, {}, {}},
         ""},
        {"shorter frame and confidence lists lose what they have",
         {4, 9, 7},
         std::nullopt,
         {{9, 7, 12}, {1}, {}},
         0,
         true,
         20,
         {{12}, {}, {}},
         "Found exact suffix-prefix overlap of length 2"},
        {"nothing before the window", {}, std::nullopt, window, 0, true, 20, window, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        const auto previousFrames =
            c.previousFrames ? std::optional<std::span<const std::int64_t>>(*c.previousFrames)
                             : std::nullopt;
        const auto merged = mergeBoundaryTokens(c.previous, previousFrames, c.current, c.offset,
                                                c.stateReset, {kFullStop}, c.searchLimit, logger_);
        EXPECT_EQ(merged, c.expected);
        if (std::string(c.debugLine).empty())
            EXPECT_THAT(log_.messages(), ::testing::IsEmpty());
        else
            EXPECT_THAT(log_.messages(), ElementsAre(c.debugLine));
    }
}

TEST_F(MergeBoundaryTokensTest, PunctuationAndOverlapRemovalsAddUp) {
    // The repeated full stop goes first, then the exact overlap [9 7] behind it.
    const std::vector<std::int64_t> previous{9, 7, kFullStop};
    const auto merged = mergeBoundaryTokens(previous, std::nullopt,
                                            {{kFullStop, kFullStop, 3}, {0, 1, 2}, {.1f, .2f, .3f}},
                                            0, true, {kFullStop}, 20, logger_);
    // After the full stop the current list is [50 3]; the previous ends with [7 50], which does
    // not start it, and [7 50] does not reappear: only the full stop goes.
    EXPECT_EQ(merged, (WindowTokens{{kFullStop, 3}, {1, 2}, {.2f, .3f}}));

    const std::vector<std::int64_t> previousWithStop{4, kFullStop, 9, 7, kFullStop};
    const auto both =
        mergeBoundaryTokens(previousWithStop, std::nullopt,
                            {{kFullStop, 2, 9, 7, 8}, {0, 1, 2, 3, 4}, {.1f, .2f, .3f, .4f, .5f}},
                            0, true, {kFullStop}, 20, logger_);
    // The full stop, then the run [9 7] at position 1 of what remains: 1 + 1 + 2 removed.
    EXPECT_EQ(both, (WindowTokens{{8}, {4}, {.5f}}));
}

}  // namespace
}  // namespace korvane::speech::BoundaryTokenMerge
