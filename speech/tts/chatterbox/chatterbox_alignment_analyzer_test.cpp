#include "speech/tts/chatterbox/chatterbox_alignment_analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace korvane::speech {
namespace {

constexpr std::int64_t kStop = 5;

std::vector<float> logits() {
    return std::vector<float>(8, 1.0f);
}

// A row of `length` key positions attending only to `position`.
std::vector<float> peak(std::size_t length, std::size_t position, float value = 1.0f) {
    std::vector<float> row(length, 0.0f);
    row[position] = value;
    return row;
}

TEST(ChatterboxAlignmentAnalyzerTest, SuppressesTheStopUntilTheEndOfTheText) {
    // Two conditioning rows, ten text columns.
    ChatterboxAlignmentAnalyzer analyzer(2, 12, kStop);
    auto scores = logits();
    // At the first step only column 0 survives the mask.
    std::vector<std::vector<float>> first{peak(20, 9), peak(20, 9)};
    analyzer.step(scores, first, 6561);
    EXPECT_EQ(analyzer.textPosition(), 0);
    EXPECT_EQ(scores[kStop], -32768.0f);
    EXPECT_EQ(analyzer.rows(), 2u);
    EXPECT_FALSE(analyzer.started());
}

TEST(ChatterboxAlignmentAnalyzerTest, JumpsFurtherThanSixColumnsAreIgnored) {
    ChatterboxAlignmentAnalyzer analyzer(0, 30, kStop);
    std::int64_t token = 1;
    auto scores = logits();
    // Step k may attend to columns 0 to k: reach column 10, then stay there to step 16.
    for (std::size_t step = 0; step <= 16; ++step) {
        std::vector<std::vector<float>> row{peak(40, std::min<std::size_t>(step, 10))};
        analyzer.step(scores, row, token++);
    }
    EXPECT_EQ(analyzer.textPosition(), 10);
    std::vector<std::vector<float>> far{peak(40, 17)};
    analyzer.step(scores, far, token++);
    EXPECT_EQ(analyzer.textPosition(), 10);
    std::vector<std::vector<float>> near{peak(40, 16)};
    analyzer.step(scores, near, token++);
    EXPECT_EQ(analyzer.textPosition(), 16);
    std::vector<std::vector<float>> back{peak(40, 13)};
    analyzer.step(scores, back, token++);
    EXPECT_EQ(analyzer.textPosition(), 13);
}

TEST(ChatterboxAlignmentAnalyzerTest, ARepeatedTokenForcesTheStop) {
    ChatterboxAlignmentAnalyzer analyzer(0, 20, kStop);
    auto scores = logits();
    std::vector<std::vector<float>> row{peak(30, 0)};
    analyzer.step(scores, row, 6561);
    analyzer.step(scores, row, 9);
    scores = logits();
    scores[2] = -std::numeric_limits<float>::infinity();
    analyzer.step(scores, row, 9);
    for (std::size_t i = 0; i < scores.size(); ++i)
        EXPECT_EQ(scores[i], i == kStop ? 32768.0f : -32768.0f) << i;
}

TEST(ChatterboxAlignmentAnalyzerTest, ALongTailAfterCompletionForcesTheStop) {
    // Six text columns: complete once the position reaches column 3.
    ChatterboxAlignmentAnalyzer analyzer(0, 6, kStop);
    std::int64_t token = 1;
    auto scores = logits();
    for (std::size_t column : {0, 1, 2, 3}) {
        std::vector<std::vector<float>> row{peak(8, column)};
        scores = logits();
        analyzer.step(scores, row, token++);
    }
    EXPECT_TRUE(analyzer.complete());
    // The completing step never forces.
    EXPECT_EQ(scores[0], 1.0f);
    // Rows after completion putting 2.5 on a column of the last three: the sum reaches 5 at the
    // second.
    std::vector<std::vector<float>> tail{peak(8, 4, 2.5f)};
    scores = logits();
    analyzer.step(scores, tail, token++);
    EXPECT_EQ(scores[0], 1.0f);
    scores = logits();
    analyzer.step(scores, tail, token++);
    EXPECT_EQ(scores[kStop], 32768.0f);
    EXPECT_EQ(scores[0], -32768.0f);
}

TEST(ChatterboxAlignmentAnalyzerTest, ShortTextsAreNeverSuppressed) {
    ChatterboxAlignmentAnalyzer analyzer(1, 6, kStop);
    auto scores = logits();
    std::vector<std::vector<float>> rows{peak(4, 0), peak(4, 0)};
    analyzer.step(scores, rows, 6561);
    EXPECT_EQ(scores[kStop], 1.0f);
}

}  // namespace
}  // namespace korvane::speech
