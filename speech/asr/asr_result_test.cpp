#include "speech/asr/asr_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace korvane::speech {
namespace {

const std::string kMark = "\xE2\x96\x81";

// A result without the optional fields.
ASRResult plain(std::string text, float confidence, double duration, double processingTime) {
    ASRResult result;
    result.text = std::move(text);
    result.confidence = confidence;
    result.duration = duration;
    result.processingTime = processingTime;
    return result;
}

TokenTiming token(std::string text, double start, double end) {
    return TokenTiming{std::move(text), 1, start, end, 0.9f};
}

TEST(ASRResult, MinimalResultWritesOnlyTheRequiredKeysAndReadsBackWithoutOptionals) {
    const ASRResult result = plain("hello", 0.5f, 2.0, 0.25);

    const nlohmann::json json = result.toJson();
    const auto back = ASRResult::fromJson(json);

    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"confidence", "duration", "processingTime", "text"}));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, result);
    EXPECT_FALSE(back->tokenTimings || back->performanceMetrics || back->ctcDetectedTerms ||
                 back->ctcAppliedTerms);
}

TEST(ASRResult, FullResultRoundTripsThroughJson) {
    ASRResult result = plain("a b", 0.75f, 3.5, 0.5);
    result.tokenTimings = {TokenTiming{kMark + "a", 17, 0.0, 0.08, 0.5f},
                           TokenTiming{kMark + "b", 42, 0.16, 0.24, 0.25f}};
    result.performanceMetrics = ASRPerformanceMetrics{0.1, 0.2, 0.3, 0.6, 7.0f, 512.5f, 12.5f};
    result.ctcDetectedTerms = std::vector<std::string>{"Korvane"};
    result.ctcAppliedTerms = std::vector<std::string>{};

    const auto back = ASRResult::fromJson(nlohmann::json::parse(result.toJson().dump()));

    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, result);
}

TEST(ASRResult, DecodingFailsWholeOnAMissingOrMistypedRequiredKey) {
    const nlohmann::json good = plain("t", 1, 1, 1).toJson();
    struct Case {
        const char* name;
        nlohmann::json json;
    };
    auto without = [&](const char* key) {
        nlohmann::json j = good;
        j.erase(key);
        return j;
    };
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json j = good;
        j[key] = std::move(value);
        return j;
    };
    const Case cases[] = {
        {"no text", without("text")},
        {"no processingTime", without("processingTime")},
        {"text a number", with("text", 3)},
        {"duration a text", with("duration", "2")},
        {"token without id",
         with("tokenTimings",
              nlohmann::json::array(
                  {{{"token", "a"}, {"startTime", 0}, {"endTime", 1}, {"confidence", 1}}}))},
        {"terms not texts", with("ctcAppliedTerms", nlohmann::json::array({1}))},
        {"metrics without rtfx", with("performanceMetrics", {{"preprocessorTime", 1}})},
        {"not an object", nlohmann::json::array()},
    };
    for (const Case& c : cases) {
        const auto decoded = ASRResult::fromJson(c.json);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_EQ(decoded.error().code, "invalid-json") << c.name;
    }
    EXPECT_TRUE(ASRResult::fromJson(with("extra", "ignored")).ok());
}

TEST(ASRResult, WordAndTokenTimingsRoundTrip) {
    const TokenTiming t{"x", 5, 0.5, 0.75, 0.5f};
    const WordTiming w{"hello", 0.25, 0.5};
    EXPECT_EQ(TokenTiming::fromJson(t.toJson()).value(), t);
    EXPECT_EQ(WordTiming::fromJson(w.toJson()).value(), w);
    EXPECT_FALSE(WordTiming::fromJson({{"word", "a"}, {"startTime", 0}}).ok());
}

TEST(ASRResult, RtfxAndReplacingText) {
    ASRResult result = plain("old", 0.5f, 10.0, 2.0);
    result.tokenTimings = std::vector<TokenTiming>{token("a", 0, 1)};
    EXPECT_FLOAT_EQ(result.rtfx(), 5.0f);
    EXPECT_TRUE(std::isinf(plain("", 0, 1.0, 0.0).rtfx()));
    EXPECT_TRUE(std::isnan(plain("", 0, 0.0, 0.0).rtfx()));

    const ASRResult replaced =
        result.replacingText("new", std::vector<std::string>{"d"}, std::nullopt);

    EXPECT_EQ(replaced.text, "new");
    EXPECT_EQ(replaced.ctcDetectedTerms, std::vector<std::string>{"d"});
    EXPECT_FALSE(replaced.ctcAppliedTerms);
    EXPECT_EQ(replaced.tokenTimings, result.tokenTimings);
    EXPECT_EQ(replaced.duration, 10.0);
}

TEST(WordTiming, FromTokensJoinsPiecesIntoWords) {
    struct Case {
        const char* name;
        std::vector<TokenTiming> tokens;
        std::vector<WordTiming> words;
    };
    const Case cases[] = {
        {"marks and blank",
         {token(kMark + "he", 0.0, 0.1), token("llo", 0.1, 0.2), token("<blank>", 0.2, 0.3),
          token(kMark + "world", 0.4, 0.5)},
         {{"hello", 0.0, 0.2}, {"world", 0.4, 0.5}}},
        {"first token without a marker",
         {token("ab", 0.0, 0.1), token(" cd", 0.2, 0.3)},
         {{"ab", 0.0, 0.1}, {"cd", 0.2, 0.3}}},
        {"lone marker opens an empty word that is dropped",
         {token(kMark + "a", 0.0, 0.1), token(kMark, 0.1, 0.2), token("<pad>", 0.2, 0.3),
          token("", 0.3, 0.4)},
         {{"a", 0.0, 0.1}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordTiming::fromTokens(c.tokens), c.words) << c.name;
}

}  // namespace
}  // namespace korvane::speech
