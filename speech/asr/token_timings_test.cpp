#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/token_timings.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/environment.h"

namespace korvane::speech {
namespace {

struct Span {
    std::string token;
    double start;
    double end;
};

std::vector<Span> spansOf(const std::vector<TokenTiming>& timings) {
    std::vector<Span> spans;
    for (const auto& timing : timings)
        spans.push_back({timing.token, timing.startTime, timing.endTime});
    return spans;
}

void expectSpans(const std::vector<TokenTiming>& timings, const std::vector<Span>& expected,
                 const std::string& label) {
    const auto actual = spansOf(timings);
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].token, expected[i].token) << label << " #" << i;
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-9) << label << " #" << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-9) << label << " #" << i;
    }
}

const TokenVocabulary kVocabulary{{1, "a"}, {2, "b"}, {3, "c"}, {4, "\u2581he"}, {5, "llo"}};

TEST(AsrManagerTokenTimings, TimingTable) {
    struct Case {
        const char* label;
        std::vector<std::int64_t> ids;
        std::vector<std::int64_t> frames;
        std::vector<std::int64_t> durations;
        std::optional<std::string> delay;
        std::vector<Span> expected;
    };
    const Case cases[] = {
        {"sorted by frame, next start ends each token",
         {1, 2, 3},
         {10, 5, 20},
         {},
         std::nullopt,
         {{"b", 0.32, 0.72}, {"a", 0.72, 1.52}, {"c", 1.52, 1.60}}},
        {"frame 0 never starts before 0", {1}, {0}, {}, std::nullopt, {{"a", 0.0, 0.08}}},
        {"a duration sets the end; 0 falls back to the next start",
         {1, 2, 3},
         {10, 12, 30},
         {3, 0, 1},
         std::nullopt,
         {{"a", 0.72, 0.96}, {"b", 0.88, 2.32}, {"c", 2.32, 2.40}}},
        {"same frame keeps input order and a minimum length",
         {2, 1},
         {7, 7},
         {},
         std::nullopt,
         {{"b", 0.48, 0.56}, {"a", 0.48, 0.56}}},
        {"delay 0", {1}, {10}, {}, "0", {{"a", 0.80, 0.88}}},
        {"delay -2 shifts later", {1}, {10}, {}, "-2", {{"a", 0.96, 1.04}}},
        {"explicit plus sign", {1}, {10}, {}, "+3", {{"a", 0.56, 0.64}}},
        {"unreadable delay is 1", {1}, {10}, {}, "two", {{"a", 0.72, 0.80}}},
        {"trailing garbage is 1", {1}, {10}, {}, "2x", {{"a", 0.72, 0.80}}},
        {"word marker read as a space, unknown id named",
         {4, 5, 77},
         {1, 2, 3},
         {},
         std::nullopt,
         {{" he", 0.0, 0.08}, {"llo", 0.08, 0.16}, {"token_77", 0.16, 0.24}}},
        {"shorter duration list yields fewer entries",
         {1, 2, 3},
         {1, 2, 3},
         {1, 1},
         std::nullopt,
         {{"a", 0.0, 0.08}, {"b", 0.08, 0.16}}},
        {"three ids with two frames", {1, 2, 3}, {1, 2}, {}, std::nullopt, {}},
        {"no tokens", {}, {}, {}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string, std::less<>> variables;
        if (c.delay)
            variables["TDT_EMISSION_DELAY_FRAMES"] = *c.delay;
        const std::vector<float> confidences(c.ids.size(), 0.5f);
        const auto timings = TokenTimings::makeTokenTimings(
            kVocabulary, fixedEnvironment(variables), c.ids, c.frames, c.durations, confidences);
        expectSpans(timings, c.expected, c.label);
    }
}

TEST(AsrManagerTokenTimings, MismatchedConfidencesGiveNoTimings) {
    const auto timings =
        TokenTimings::makeTokenTimings(kVocabulary, fixedEnvironment({}), {1, 2}, {1, 2}, {}, {0.9f});
    EXPECT_TRUE(timings.empty());
}

TEST(AsrManagerTokenTimings, EachTimingCarriesItsIdAndConfidence) {
    const auto timings = TokenTimings::makeTokenTimings(kVocabulary, fixedEnvironment({}), {3, 1},
                                                      {9, 4}, {}, {0.25f, 0.75f});
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_EQ(timings[0].tokenId, 1);
    EXPECT_FLOAT_EQ(timings[0].confidence, 0.75f);
    EXPECT_EQ(timings[1].tokenId, 3);
    EXPECT_FLOAT_EQ(timings[1].confidence, 0.25f);
}

class AsrManagerConfidence : public testing::RecogniserTest {};

TEST_F(AsrManagerConfidence, ConfidenceTable) {
    struct Case {
        const char* label;
        int tokenCount;
        bool isEmpty;
        std::vector<float> confidences;
        float expected;
        bool warns;
    };
    const Case cases[] = {
        {"blank text", 2, true, {0.9f, 0.9f}, 0.1f, false},
        {"count mismatch", 3, false, {0.9f, 0.8f}, 0.5f, true},
        {"no confidences", 1, false, {}, 0.5f, true},
        {"low mean raised", 2, false, {0.05f, 0.05f}, 0.1f, false},
        {"mean kept", 1, false, {0.97f}, 0.97f, false},
        {"mean of several", 2, false, {0.6f, 0.8f}, 0.7f, false},
        {"capped at 1", 1, false, {1.5f}, 1.0f, false},
    };
    const auto manager = makeManager(std::nullopt);
    for (const Case& c : cases) {
        testing::LogCapture log("ASR");
        const float confidence =
            manager->calculateConfidence(c.tokenCount, c.isEmpty, c.confidences);
        EXPECT_NEAR(confidence, c.expected, 1e-6) << c.label;
        EXPECT_EQ(log.contains(LogLevel::Warning,
                               "Expected token confidences but got none - this should not happen"),
                  c.warns)
            << c.label;
    }
}

}  // namespace
}  // namespace korvane::speech
