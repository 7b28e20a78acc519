#include "speech/asr/merge/sequence_alignment.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::speech {
namespace {

std::vector<std::pair<std::size_t, std::size_t>> pairs(const std::vector<SequenceMatch>& matches) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (const SequenceMatch& m : matches) {
        EXPECT_EQ(m.length, 1u);
        out.emplace_back(m.leftStartIndex, m.rightStartIndex);
    }
    return out;
}

struct AlignmentCase {
    std::string left;
    std::string right;
    std::vector<std::pair<std::size_t, std::size_t>> expected;
};

class AlignLongestCommonSubsequenceTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(AlignLongestCommonSubsequenceTest, AlignsPairsInAscendingOrder) {
    const AlignmentCase& c = GetParam();
    const std::vector<char> left(c.left.begin(), c.left.end());
    const std::vector<char> right(c.right.begin(), c.right.end());
    EXPECT_EQ(
        pairs(alignLongestCommonSubsequence(left, right, [](char a, char b) { return a == b; })),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignLongestCommonSubsequenceTest,
    ::testing::Values(
        AlignmentCase{"abc", "abc", {{0, 0}, {1, 1}, {2, 2}}},
        AlignmentCase{"xaybz", "ab", {{1, 0}, {3, 1}}}, AlignmentCase{"abcd", "xyz", {}},
        // The trace-back takes a match as soon as it meets one from the end: the last "a".
        AlignmentCase{"a", "aa", {{0, 1}}},
        // On a tie it steps left (drops a right element), so "b" pairs rather than "a".
        AlignmentCase{"ab", "ba", {{1, 0}}}, AlignmentCase{"", "abc", {}}));

TEST(AlignLongestCommonSubsequenceTest, UsesThePredicateAcrossDifferentElementTypes) {
    const std::vector<int> left{10, 20, 30};
    const std::vector<std::string> right{"20", "30", "40"};
    const auto matches = alignLongestCommonSubsequence(
        left, right, [](int a, const std::string& b) { return std::to_string(a) == b; });
    EXPECT_EQ(pairs(matches), (std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {2, 1}}));
}

}  // namespace
}  // namespace korvane::speech
