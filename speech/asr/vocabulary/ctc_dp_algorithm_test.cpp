// The keyword alignment: where a token sequence was spoken in CTC log-probabilities, with CTC's
// blank rules between repeated tokens and wildcards, peaks, plateaus and merged spans.

#include "speech/asr/vocabulary/ctc_dp_algorithm.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using CtcAlignment = CtcDPAlgorithm::Detection;
using CtcDPAlgorithm::LogProbMatrix;

constexpr float kNever = -3.4028235e38f;

// Rows of three columns: tokens 0 and 1, the blank at 2.
LogProbMatrix ctcRows(const std::vector<std::vector<float>>& rows) {
    return rows;
}

TEST(CtcDPAlgorithmTest, OneTokenPeaksWhereItIsEmitted) {
    LogProbMatrix frames(6, std::vector<float>{kNever, -1.0f});
    frames[3][0] = 0.0f;
    const auto found = CtcDPAlgorithm::findKeywordAlignments(frames, {0}, false, 1, -1.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (CtcAlignment{0.0f, 3, 4}));
}

TEST(CtcDPAlgorithmTest, RepeatsNeedABlankBetweenThemAndOtherTokensDoNot) {
    // Frames 0 and 1 emit the token pair back to back; a repeat needs a blank frame between.
    const LogProbMatrix adjacent =
        ctcRows({{0, kNever, kNever}, {kNever, 0, kNever}, {kNever, kNever, 0}});
    const LogProbMatrix repeatedAdjacent =
        ctcRows({{0, kNever, kNever}, {0, kNever, kNever}, {kNever, kNever, 0}});
    const LogProbMatrix repeatedWithBlank =
        ctcRows({{0, kNever, kNever}, {kNever, kNever, 0}, {0, kNever, kNever}});
    struct Case {
        const char* name;
        LogProbMatrix frames;
        std::vector<std::int64_t> keyword;
        bool found;
    };
    const Case cases[] = {
        {"two tokens side by side", adjacent, {0, 1}, true},
        {"a repeat side by side", repeatedAdjacent, {0, 0}, false},
        {"a repeat across a blank", repeatedWithBlank, {0, 0}, true},
        {"two wildcards side by side", ctcRows({{0, 0, kNever}, {0, 0, kNever}}), {-1, -1}, false},
        {"two wildcards across a blank",
         ctcRows({{0, 0, kNever}, {0, 0, 0}, {0, 0, kNever}}),
         {-1, -1},
         true},
        {"a token after a wildcard", ctcRows({{0, 0, kNever}, {0, 0, kNever}}), {-1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found =
            CtcDPAlgorithm::findKeywordAlignments(c.frames, c.keyword, false, 2, -1.0f);
        EXPECT_EQ(!found.empty(), c.found);
    }
}

TEST(CtcDPAlgorithmTest, ScoresAreNormalisedByTheTokensThatAreNotWildcards) {
    const LogProbMatrix frames = ctcRows({{-2, -2, kNever}, {-2, -4, kNever}, {-3, -4, 0}});
    EXPECT_EQ(CtcDPAlgorithm::scoredTokenCount({-1, -1}), 1);
    EXPECT_EQ(CtcDPAlgorithm::scoredTokenCount({0, -1, 1}), 2);
    // Only wildcards: divided by 1, the score is the blank-free path's 0.
    const auto wild = CtcDPAlgorithm::findKeywordAlignments(frames, {-1}, false, 2, -100.0f);
    ASSERT_FALSE(wild.empty());
    EXPECT_EQ(wild.front().score, 0.0f);
    // Tokens 0 then 1 at best: -2 and -4, -6 over two tokens, in frames 0 and 1 or 1 and 2. The
    // two rows tie, and the plateau's last row (the later span) is the peak.
    const auto pair = CtcDPAlgorithm::findKeywordAlignments(frames, {0, 1}, false, 2, -100.0f);
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair.front(), (CtcAlignment{-3.0f, 1, 3}));
}

TEST(CtcDPAlgorithmTest, PlateausYieldTheirLastRowAndShortMatricesNothing) {
    // The token at frame 1, then blanks that cost nothing: the score stays at its best.
    const LogProbMatrix frames = ctcRows(
        {{kNever, kNever, 0}, {0, kNever, kNever}, {kNever, kNever, 0}, {kNever, kNever, 0}});
    const auto found = CtcDPAlgorithm::findKeywordAlignments(frames, {0}, false, 2, -1.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (CtcAlignment{0.0f, 1, 2}));
    EXPECT_TRUE(
        CtcDPAlgorithm::findKeywordAlignments(frames, {0, 1, 0, 1, 0}, false, 2, -1e30f).empty());
    EXPECT_TRUE(CtcDPAlgorithm::findKeywordAlignments({}, {0}, false, 2, -1e30f).empty());
    EXPECT_TRUE(CtcDPAlgorithm::findKeywordAlignments(frames, {}, false, 2, -1e30f).empty());
}

TEST(CtcDPAlgorithmTest, SeparatePeaksStaySeparateWhenMerged) {
    // Token 0 at frames 1 and 4 (scores 0 and -0.5) with costly blanks between.
    LogProbMatrix frames(6, std::vector<float>{kNever, kNever, -3.0f});
    frames[1][0] = 0.0f;
    frames[4][0] = -0.5f;
    const auto apart = CtcDPAlgorithm::findKeywordAlignments(frames, {0}, false, 2, -10.0f);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0], (CtcAlignment{0.0f, 1, 2}));
    EXPECT_EQ(apart[1], (CtcAlignment{-0.5f, 4, 5}));
    // The first span ends (2) before the second starts (4): nothing to merge.
    EXPECT_EQ(CtcDPAlgorithm::findKeywordAlignments(frames, {0}, true, 2, -10.0f), apart);
    // The threshold drops the weaker peak.
    EXPECT_EQ(CtcDPAlgorithm::findKeywordAlignments(frames, {0}, true, 2, -0.25f),
              std::vector<CtcAlignment>{apart[0]});
}

TEST(CtcDPAlgorithmTest, OverlappingPeaksMergeUnderTheBetterScore) {
    // Tokens 0, 1: said in frames 0 and 1 (score -1), then, after two costly blanks, token 1
    // again in frame 3 so well that the longer path scores higher: two peaks over frames [0, 2)
    // and [0, 4).
    const LogProbMatrix frames =
        ctcRows({{0, -100, -100}, {-100, -1, -2}, {-100, -100, -2}, {-100, 4, -100}});
    const auto separate = CtcDPAlgorithm::findKeywordAlignments(frames, {0, 1}, false, 2, -10.0f);
    ASSERT_EQ(separate.size(), 2u);
    EXPECT_EQ(separate[0], (CtcAlignment{-0.5f, 0, 2}));
    EXPECT_EQ(separate[1], (CtcAlignment{0.0f, 0, 4}));
    const auto merged = CtcDPAlgorithm::findKeywordAlignments(frames, {0, 1}, true, 2, -10.0f);
    EXPECT_EQ(merged, std::vector<CtcAlignment>{(CtcAlignment{0.0f, 0, 4})});
}

}  // namespace
}  // namespace korvane::speech
