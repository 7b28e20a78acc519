// Joining the token ids of overlapping windows: the shared run is kept once, a short run leaves
// both copies, ids around the run stay, and ties go to the earliest run.

#include "speech/asr/merge/merge_overlapping_tokens.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using Ids = std::vector<std::int64_t>;

struct MergeCase {
    const char* name;
    Ids first;
    Ids second;
    int maxOverlap;
    int minMatch;
    Ids expected;
};

class MergeOverlappingTokensTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeOverlappingTokensTest, JoinsAsExpected) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(mergeOverlappingTokens(c.first, c.second, c.maxOverlap, c.minMatch), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOverlappingTokensTest,
    ::testing::Values(
        MergeCase{"EmptyFirst", {}, {1, 2}, 32, 4, {1, 2}},
        MergeCase{"EmptySecond", {1, 2}, {}, 32, 4, {1, 2}},
        MergeCase{"RunOfFourKeptOnce", {9, 1, 2, 3, 4}, {1, 2, 3, 4, 7}, 32, 4, {9, 1, 2, 3, 4, 7}},
        MergeCase{
            "RunOfThreeLeavesBoth", {9, 1, 2, 3}, {1, 2, 3, 7}, 32, 4, {9, 1, 2, 3, 1, 2, 3, 7}},
        MergeCase{"NothingShared", {1, 2}, {3, 4}, 32, 1, {1, 2, 3, 4}},
        // The run ends before the first list does: its later ids stay, and the second list
        // loses only what comes up to the end of the run.
        MergeCase{"RunInsideBothLists",
                  {1, 2, 3, 4, 5, 8, 8},
                  {6, 2, 3, 4, 5, 9},
                  32,
                  4,
                  {1, 2, 3, 4, 5, 8, 8, 9}},
        // Only the last maxOverlap ids of the first list and the first of the second count.
        MergeCase{"RunOutsideTheTailIgnored",
                  {1, 2, 3, 4, 0, 0, 0},
                  {1, 2, 3, 4},
                  3,
                  4,
                  {1, 2, 3, 4, 0, 0, 0, 1, 2, 3, 4}},
        // Two runs of four: the one that ends earliest in the tail decides the cut.
        MergeCase{"TieGoesToEarliestInTail",
                  {1, 2, 3, 4, 5, 6, 7, 8},
                  {5, 6, 7, 8, 0, 1, 2, 3, 4, 9},
                  32,
                  4,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane::speech
