// Correcting a transcript with user terms: the best detection of each term, replacements of the
// most alike stretch of words, insertions at the time a term was heard, the skips, and a booster
// made from a loopback hub that boosts real audio through the scripted CTC models.

#include "speech/asr/canary/canary_keyword_booster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "core/text/unicode_text.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/asr/vocabulary/string_similarity.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using BoosterDetection = CtcKeywordSpotter::KeywordDetection;

BoosterDetection canaryDetection(const std::string& text, float score, double startTime) {
    BoosterDetection detection;
    detection.term.text = text;
    detection.term.textLowercased = lowerCased(text);
    detection.score = score;
    detection.startTime = startTime;
    return detection;
}

class CanaryKeywordBoosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyCtcPrograms();
        testing::writeTinyCtcFolder(folder_.path(),
                                    testing::tinyCtcTokenizerJson({{"john", 5}, {"smith", 6}}));
        auto models = CtcModels::loadDirect(folder_.path(), CtcModelVariant::ctc110m);
        ASSERT_TRUE(models) << models.error().message;
        auto tokenizer = CtcTokenizer::load(folder_.path());
        ASSERT_TRUE(tokenizer) << tokenizer.error().message;
        booster_.emplace(CanaryKeywordBooster{CtcKeywordSpotter(*models, 1024), *tokenizer, -5.0f,
                                              0.8f, 0.97f, false, -3.0f});
    }
    void TearDown() override { testing::unregisterTinyCtcPrograms(); }

    CanaryKeywordBooster booster(bool insertOnMiss = false) const {
        CanaryKeywordBooster copy = *booster_;
        copy.insertOnMiss = insertOnMiss;
        return copy;
    }

    platform::testing::TempFolder folder_;
    std::optional<CanaryKeywordBooster> booster_;
};

TEST(CanaryKeywordBoosterTextTest, WindowsAreComparedLowerCasedWithoutPunctuation) {
    EXPECT_EQ(CanaryKeywordBooster::normalize("Jon, Smith!"), "jon smith");
    // "&" is punctuation, "+" a symbol.
    EXPECT_EQ(CanaryKeywordBooster::normalize("C++ & 3\u00BD \u00BFQu\u00E9?"),
              "c++  3\u00BD qu\u00E9");
    EXPECT_DOUBLE_EQ(stringSimilarity("jon smith", "john smith"), 0.9);
    EXPECT_DOUBLE_EQ(stringSimilarity("", ""), 1.0);
    EXPECT_DOUBLE_EQ(stringSimilarity("ABC", "abc"), 1.0);
    EXPECT_DOUBLE_EQ(stringSimilarity("e\u0301t\u00E9", "\u00E9te\u0301"), 1.0);
}

TEST_F(CanaryKeywordBoosterTest, TermsReplaceTheMostAlikeStretchOrAreSkipped) {
    const std::string forty(40, 'q');
    std::string fortyOff = forty;
    fortyOff[20] = 'r';
    struct Case {
        const char* name;
        std::string text;
        std::vector<BoosterDetection> detections;
        bool insertOnMiss;
        CanaryKeywordBooster::Result expected;
    };
    const Case cases[] = {
        {"a near miss is replaced",
         "call jon smith",
         {canaryDetection("John Smith", -1, 0.2)},
         false,
         {"call John Smith", {"John Smith"}, {"John Smith"}}},
        {"punctuation does not stop a match",
         "call jon, smith.",
         {canaryDetection("John Smith", -1, 0.2)},
         false,
         {"call John Smith", {"John Smith"}, {"John Smith"}}},
        {"a term already said is left",
         "  I met  JOHN SMITH ",
         {canaryDetection("John Smith", -1, 0.2)},
         false,
         {"I met JOHN SMITH", {"John Smith"}, {}}},
        {"a term inside a longer word is left",
         "a party tonight",
         {canaryDetection("art", -1, 0.2)},
         true,
         {"a party tonight", {"art"}, {}}},
        {"an almost exact stretch is not replaced",
         "say " + fortyOff + " now",
         {canaryDetection(forty, -1, 0)},
         false,
         {"say " + fortyOff + " now", {forty}, {}}},
        {"but inserted when insertion is on",
         "say " + fortyOff + " now",
         {canaryDetection(forty, -1, 0)},
         true,
         {forty + " say " + fortyOff + " now", {forty}, {forty}}},
        {"too unlike a stretch and no insertion",
         "hello there",
         {canaryDetection("John Smith", -1, 0.2)},
         false,
         {"hello there", {"John Smith"}, {}}},
        {"a score below the minimum does not count",
         "  call   jon smith ",
         {canaryDetection("John Smith", -6, 0.2)},
         true,
         {"  call   jon smith ", {}, {}}},
        {"an insertion below its floor",
         "hello there",
         {canaryDetection("Zed", -4, 0.0)},
         true,
         {"hello there", {"Zed"}, {}}},
        {"no transcript gets no insertion",
         "",
         {canaryDetection("Zed", -1, 0.0)},
         true,
         {"", {"Zed"}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(booster(c.insertOnMiss).correct(c.text, c.detections, 16000), c.expected);
    }
}

TEST_F(CanaryKeywordBoosterTest, InsertionsFollowTheTimeTheTermWasHeard) {
    const std::string ten = "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9";
    struct Case {
        double startTime;
        std::string expected;
    };
    const Case cases[] = {
        {2.5, "w0 w1 w2 w3 w4 Zed w5 w6 w7 w8 w9"},
        // Halves round away from zero: 0.5 words in goes after the first word, 2.5 after the third.
        {0.25, "w0 Zed w1 w2 w3 w4 w5 w6 w7 w8 w9"},
        {1.25, "w0 w1 w2 Zed w3 w4 w5 w6 w7 w8 w9"},
        {-1.0, "Zed w0 w1 w2 w3 w4 w5 w6 w7 w8 w9"},
        {9.0, "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 Zed"},
        {std::nan(""), "Zed w0 w1 w2 w3 w4 w5 w6 w7 w8 w9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        const auto result =
            booster(true).correct(ten, {canaryDetection("Zed", -1, c.startTime)}, 5 * 16000);
        EXPECT_EQ(result.text, c.expected);
        EXPECT_EQ(result.applied, std::vector<std::string>{"Zed"});
    }
    // Of two detections of one term the better one's time counts; of equal ones the first.
    const auto better = booster(true).correct(
        ten, {canaryDetection("Zed", -2, 0.0), canaryDetection("ZED", -1, 4.5)}, 5 * 16000);
    EXPECT_EQ(better.text, "w0 w1 w2 w3 w4 w5 w6 w7 w8 ZED w9");
    EXPECT_EQ(better.detected, std::vector<std::string>{"ZED"});
    const auto first = booster(true).correct(
        ten, {canaryDetection("Zed", -1, 0.0), canaryDetection("ZED", -1, 4.5)}, 5 * 16000);
    EXPECT_EQ(first.text, "Zed w0 w1 w2 w3 w4 w5 w6 w7 w8 w9");
}

TEST_F(CanaryKeywordBoosterTest, LongerTermsGoFirstAndLaterTermsSeeTheirChange) {
    // The one-word term scores higher but waits for the three-word term, which already puts
    // "Lee" into the text: the one-word term is then skipped as present.
    const auto result = booster().correct(
        "met ana li lopez today",
        {canaryDetection("Lee", -0.5f, 0.1), canaryDetection("Ana Lee Lopez", -2, 0.1)}, 16000);
    EXPECT_EQ(result.text, "met Ana Lee Lopez today");
    EXPECT_EQ(result.applied, std::vector<std::string>{"Ana Lee Lopez"});
    EXPECT_EQ(result.detected, (std::vector<std::string>{"Ana Lee Lopez", "Lee"}));
}

TEST_F(CanaryKeywordBoosterTest, VocabularyGetsCtcIdsUnlessItHasThem) {
    CustomVocabularyContext vocabulary;
    vocabulary.alpha = 0.5f;
    vocabulary.minTermLength = 2;
    CustomVocabularyTerm fresh;
    fresh.text = "John Smith";
    fresh.weight = 2.0f;
    fresh.tokenIds = std::vector<std::int64_t>{1, 2};
    fresh.minSimilarity = 0.4f;
    CustomVocabularyTerm emptyIds = fresh;
    emptyIds.text = "John";
    emptyIds.ctcTokenIds = std::vector<std::int64_t>{};
    CustomVocabularyTerm kept = fresh;
    kept.ctcTokenIds = std::vector<std::int64_t>{9};
    kept.textLowercased = "as given";
    vocabulary.terms = {fresh, emptyIds, kept};

    const auto prepared = booster().prepareVocabulary(vocabulary);
    ASSERT_EQ(prepared.terms.size(), 3u);
    EXPECT_EQ(prepared.terms[0].ctcTokenIds, (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(prepared.terms[0].textLowercased, "john smith");
    EXPECT_EQ(prepared.terms[0].minSimilarity, std::nullopt);
    EXPECT_EQ(prepared.terms[0].weight, 2.0f);
    EXPECT_EQ(prepared.terms[0].tokenIds, fresh.tokenIds);
    EXPECT_EQ(prepared.terms[1].ctcTokenIds, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(prepared.terms[2], kept);
    EXPECT_EQ(prepared.alpha, 0.5f);
    EXPECT_EQ(prepared.minTermLength, 2);
}

class CanaryKeywordBoosterHubTest : public ::testing::Test {
protected:
    void SetUp() override { testing::registerTinyCtcPrograms(); }
    void TearDown() override { testing::unregisterTinyCtcPrograms(); }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    testing::LoopbackHub hub_;
};

TEST_F(CanaryKeywordBoosterHubTest, MadeFromTheHubItCorrectsWhatTheAudioSays) {
    const fs::path scratch = folder_.path() / "hub";
    testing::writeTinyCtcFolder(scratch,
                                testing::tinyCtcTokenizerJson({{"john", 5}, {"smith", 6}}));
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        hub_.put("Tamberforge/parakeet-ctc-110m-coreml",
                 entry.path().lexically_relative(scratch).generic_string(), text.str());
    }
    auto made = CanaryKeywordBooster::make(-5.0f, 0.8f, true, -3.0f, &hub_.context());
    ASSERT_TRUE(made) << made.error().description();
    EXPECT_EQ(made->maxSimilarity, 0.97f);
    EXPECT_EQ(made->spotter.blankId, 1024);
    EXPECT_EQ(made->spotter.maxModelSamples, 240000);
    EXPECT_EQ(made->spotter.chunkOverlapSamples, 32000);
    EXPECT_EQ(made->spotter.logger.category(), "CtcKeywordSpotter");

    std::vector<std::int64_t> tokens(188, -1);
    tokens[10] = 5;
    tokens[12] = 6;
    const auto audio = testing::tinyCtcAudio(tokens, 48000);
    CustomVocabularyContext vocabulary;
    CustomVocabularyTerm term;
    term.text = "John Smith";
    vocabulary.terms = {term};
    auto boosted = made->boost("call jon smith", audio, vocabulary);
    ASSERT_TRUE(boosted) << boosted.error().message;
    EXPECT_EQ(boosted->text, "call John Smith");
    EXPECT_EQ(boosted->applied, std::vector<std::string>{"John Smith"});

    // Silence: nothing heard, the text comes back as it was.
    auto silent = made->boost("call  jon smith", std::vector<float>(48000), vocabulary);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->text, "call  jon smith");
    EXPECT_TRUE(silent->detected.empty());
}

}  // namespace
}  // namespace korvane::speech
