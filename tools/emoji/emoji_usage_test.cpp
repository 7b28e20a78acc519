// The emoji usage table: scores that grow with each use and halve every 14 days, the bound of
// 60 emoji, the ranking of the frequently used ones, and the JSON form that reads whole or not
// at all.

#include "tools/emoji/emoji_usage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kUsageStart = WallTime(std::chrono::seconds(1'800'000'000));
constexpr auto kFortnight = std::chrono::seconds(1'209'600);

std::string emojiNumbered(int n) {
    return "emoji-" + std::to_string(100 + n);
}

TEST(EmojiUsageTest, AUseAddsAPointToTheScoreDecayedToItsMoment) {
    const struct {
        const char* what;
        std::chrono::seconds secondUseAfter;
        double score;
    } cases[] = {{"at the same moment", 0s, 2.0},
                 {"a fortnight later", kFortnight, 1.5},
                 {"four weeks later", 2 * kFortnight, 1.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmojiUsage usage;
        usage.record("😀", kUsageStart);
        EXPECT_DOUBLE_EQ(usage.records.at("😀").score, 1.0);
        usage.record("😀", kUsageStart + c.secondUseAfter);
        EXPECT_DOUBLE_EQ(usage.records.at("😀").score, c.score);
        EXPECT_EQ(usage.records.at("😀").last, kUsageStart + c.secondUseAfter);
    }
    EmojiUsage future;
    future.record("🎉", kUsageStart + 24h);
    EXPECT_DOUBLE_EQ(future.decayedScores(kUsageStart).at("🎉"), 1.0);
}

TEST(EmojiUsageTest, KeepsSixtyEmojiDroppingTheOneThatScoresLeast) {
    EmojiUsage usage;
    for (int n = 0; n < 60; ++n) {
        usage.record(emojiNumbered(n), kUsageStart);
        usage.record(emojiNumbered(n), kUsageStart);
    }
    const EmojiUsage full = usage;
    // Every other emoji scores 2: the new one, at 1, goes again at once.
    usage.record("new", kUsageStart);
    EXPECT_EQ(usage, full);
    // One already there never drops another.
    usage.record(emojiNumbered(5), kUsageStart);
    EXPECT_EQ(usage.records.size(), 60u);
    // Old uses fade below a new one.
    usage.record("new", kUsageStart + 3 * kFortnight);
    EXPECT_EQ(usage.records.size(), 60u);
    EXPECT_TRUE(usage.records.contains("new"));
    EXPECT_FALSE(usage.records.contains(emojiNumbered(0)));
}

TEST(EmojiUsageTest, RanksByScoreThenTheLaterUseThenTheCharacter) {
    EmojiUsage usage;
    usage.record("b", kUsageStart);
    usage.record("a", kUsageStart);
    usage.record("c", kUsageStart - kFortnight);
    usage.record("c", kUsageStart - kFortnight);  // 2 a fortnight ago: 1 now, used earlier
    usage.record("d", kUsageStart);
    usage.record("d", kUsageStart);
    EXPECT_EQ(usage.frequent(kUsageStart, 10), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(usage.frequent(kUsageStart, 2), (std::vector<std::string>{"d", "a"}));
    EXPECT_TRUE(usage.frequent(kUsageStart, 0).empty());
}

TEST(EmojiUsageTest, ItsJsonReadsBackWholeOrNotAtAll) {
    EmojiUsage usage;
    usage.record("😀", kUsageStart);
    usage.record("👍", kUsageStart + 90s);
    const auto read = emojiUsageFromJson(nlohmann::json::parse(emojiUsageJson(usage).dump()));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, usage);

    const char* damaged[] = {
        R"({"records": {"😀": {"score": 1, "last": 0}, "👍": {"score": 2}}})",
        R"({"records": {"😀": {"score": "1", "last": 0}}})",
        R"({"records": []})",
        R"({})",
        R"({"records": {"😀": {"score": -1, "last": 0}}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(emojiUsageFromJson(nlohmann::json::parse(text)));
    }
}

}  // namespace
}  // namespace korvane
