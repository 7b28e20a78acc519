#include "assistant/prompts/prompt_size_estimate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

struct EstimateCase {
    const char* name;
    std::string text;
    std::int64_t tokens;
};

TEST(PromptSizeEstimate, WeighsEachScalarByItsScriptAndRoundsUp) {
    const std::vector<EstimateCase> cases = {
        {"empty", "", 0},
        {"three ASCII letters", "abc", 1},
        {"eleven ASCII characters", "hello world", 3},
        {"eight ASCII characters stay whole", "abcdefgh", 2},
        {"CJK ideograph", "\u6f22", 1},
        {"Hangul syllable", "\ud55c", 1},
        {"Hangul Jamo weighs like a syllable", "\u1100\u1100\u1100\u1100", 4},
        {"fullwidth Latin letter", "\uff21", 1},
        {"kana and ideographs", "\u3072\u3089\u304c\u306a\u6f22\u5b57", 6},
        {"single-scalar emoji", "\U0001F600", 2},
        {"flag of two regional indicators", "\U0001F1E9\U0001F1EA", 3},
        {"emoji with skin-tone modifier", "\U0001F44D\U0001F3FD", 3},
        {"Cyrillic word of six letters", "\u043f\u0440\u0438\u0432\u0435\u0442", 3},
        {"Greek letter alone", "\u03b1", 1},
        {"precomposed e acute", "\u00e9", 1},
        {"e and combining acute", "e\u0301", 1},
        {"four combining marks weigh a quarter each", "\u0301\u0301\u0301\u0301", 1},
        {"typographic punctuation weighs like ASCII", "\u2014\u201c\u201d\u2026", 1},
        {"Arabic and symbols weigh a half", "\u0627\u2603", 1},
        {"invalid bytes count as U+FFFD", std::string("\xff\xfe", 2), 1},
        {"truncated sequence counts once", std::string("a\xe6\xbc", 3), 1},
    };
    for (const EstimateCase& c : cases)
        EXPECT_EQ(estimatedTokenCount(c.text), c.tokens) << c.name;
}

TEST(PromptSizeEstimate, ListAddsEightPerTextAndRoundsEachTextAlone) {
    EXPECT_EQ(estimatedTokenCount(std::vector<std::string>{}), 0);
    EXPECT_EQ(estimatedTokenCount(std::vector<std::string>{"", ""}), 16);
    // Rounded per text: 1 + 1 + 16, not ceil(1.0) + 16.
    EXPECT_EQ(estimatedTokenCount(std::vector<std::string>{"ab", "cd"}), 18);
    EXPECT_EQ(estimatedTokenCount(std::vector<std::string>{"hello world", "\U0001F600"}), 21);
}

TEST(PromptSizeEstimate, LongTextsSumWithoutDrift) {
    // 4,000,001 quarter tokens: any rounding error in the running sum would show.
    const std::string text(4'000'001, 'x');
    EXPECT_EQ(estimatedTokenCount(text), 1'000'001);
}

}  // namespace
}  // namespace korvane
