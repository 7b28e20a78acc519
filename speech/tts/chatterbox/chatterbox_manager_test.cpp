#include "speech/tts/chatterbox/chatterbox_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <thread>

#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/chatterbox/chatterbox_constants.h"
#include "speech/tts/chatterbox/chatterbox_synthesizer.h"
#include "speech/tts/chatterbox/internal/chatterbox_timing_line.h"
#include "speech/tts/chatterbox/testing/tiny_chatterbox_models.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/testing/mil_runtime_guard.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace C = ChatterboxConstants;

class ChatterboxManagerTest : public testing::ModelHubFixture {
protected:
    ChatterboxManager manager() {
        return ChatterboxManager(std::nullopt, hub_.context(), testing::tinyChatterboxGeometry());
    }

    Result<ChatterboxManager::Audio> speak(ChatterboxManager& manager, std::string_view text,
                                           std::uint64_t seed) {
        return manager.synthesize(text, "en", seed, C::defaultCfgWeight, C::defaultTemperature,
                                  C::defaultRepetitionPenalty, C::defaultMinP, C::defaultTopP);
    }
};

TEST_F(ChatterboxManagerTest, SpeaksOverTheFetchedModelsReproduciblyAndLoadsOnce) {
    testing::publishTinyChatterbox(hub_);
    auto chatterbox = manager();
    auto first = speak(chatterbox, "Hi", 7);
    ASSERT_TRUE(first.ok()) << first.error().message;
    EXPECT_EQ(first->sampleRate, 24000);
    // Tokens 100, 11, 12 and 13 (the memory carried from the prefill into the decode state):
    // two frames of 480 samples each.
    EXPECT_EQ(first->samples.size(), 4u * 960u);
    EXPECT_EQ(logged("Chatterbox Multilingual models ready"), 1);
    EXPECT_EQ(logged("Synthesized 0.16s (4 tokens): prefill "), 1);
    // The head is silent and the fade starts at zero.
    EXPECT_EQ(first->samples[0], 0.0f);
    EXPECT_EQ(first->samples[480], 0.0f);
    EXPECT_NE(first->samples[2000], 0.0f);

    const int requests = hub_.totalFileRequests();
    auto again = speak(chatterbox, "Hi", 7);
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again->samples, first->samples);
    auto other = speak(chatterbox, "Hi", 8);
    ASSERT_TRUE(other.ok());
    EXPECT_NE(other->samples, first->samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_TRUE(chatterbox.initialize().ok());
    EXPECT_EQ(logged("Chatterbox Multilingual models ready"), 1);
    EXPECT_EQ(logged("Chatterbox assets found in cache"), 0);
}

TEST_F(ChatterboxManagerTest, OverlappingCallsEachKeepTheirOwnDecodeState) {
    testing::publishTinyChatterbox(hub_);
    auto chatterbox = manager();
    ASSERT_TRUE(chatterbox.initialize().ok());
    const auto alone = speak(chatterbox, "Hi", 3);
    ASSERT_TRUE(alone.ok()) << alone.error().message;
    // Two calls at once over the one loaded bundle: a shared memory would count on from the
    // other call's steps and change the tokens, so the samples would differ.
    std::optional<Result<ChatterboxManager::Audio>> first;
    std::optional<Result<ChatterboxManager::Audio>> second;
    std::thread other([&] { second.emplace(speak(chatterbox, "Hi", 3)); });
    first.emplace(speak(chatterbox, "Hi", 3));
    other.join();
    ASSERT_TRUE(first->ok() && second->ok());
    EXPECT_EQ((*first)->samples, alone->samples);
    EXPECT_EQ((*second)->samples, alone->samples);
    EXPECT_EQ(logged("Chatterbox Multilingual models ready"), 1);
}

TEST_F(ChatterboxManagerTest, AFailedLoadIsReportedAndRetriedOnTheNextCall) {
    auto chatterbox = manager();
    auto failed = speak(chatterbox, "Hi", 1);
    ASSERT_FALSE(failed.ok());
    EXPECT_THAT(failed.error().message, ::testing::Not(HasSubstr("models unavailable")));
    EXPECT_FALSE(chatterbox.isLoaded());
    testing::publishTinyChatterbox(hub_);
    EXPECT_TRUE(speak(chatterbox, "Hi", 1).ok());
    EXPECT_TRUE(chatterbox.isLoaded());
}

class ChatterboxSynthesizerTest : public ::testing::Test {
protected:
    Result<ChatterboxSynthesizer::Output> speak(const testing::TinyChatterboxOptions& options,
                                                std::string_view text,
                                                std::string_view language = "en") {
        const auto base = environment_.paths().dataHome() / "models";
        std::filesystem::remove_all(base);
        testing::writeTinyChatterboxRepository(base / "chatterbox-multilingual", options);
        auto models = ChatterboxModels::load(base, {}, {}, testing::tinyChatterboxGeometry());
        if (!models)
            return fail(models.error());
        return ChatterboxSynthesizer(*models).synthesize(text, language, 3, 0.5f, 1.0f, 1.0f, 0.0f,
                                                         1.0f);
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
};

TEST_F(ChatterboxSynthesizerTest, TheMemoryAndTheStopTokenShapeTheGeneration) {
    // An upper-case code is accepted; the stop comes from the decode model.
    auto spoken = speak({}, "Hi", "EN");
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->speechTokenCount, 4);
    EXPECT_EQ(spoken->decodeSteps, 5);
    // A memory starting at 2 gives the tokens 100, 3, ..., 13.
    auto longer = speak({.keyFill = 2.0f}, "Hi");
    ASSERT_TRUE(longer.ok()) << longer.error().message;
    EXPECT_EQ(longer->speechTokenCount, 12);
    EXPECT_EQ(longer->samples.size(), 12u * 960u);
}

TEST_F(ChatterboxSynthesizerTest, RefusesUnsupportedLanguagesAndTextsPastTheWindow) {
    auto language = speak({}, "Hi", "zh");
    ASSERT_FALSE(language.ok());
    EXPECT_TRUE(
        ChatterboxError::matches(language.error(), ChatterboxError::Kind::unsupportedLanguage));
    EXPECT_THAT(language.error().message, StartsWith("Chatterbox language 'zh'"));

    // Two conditioning rows: a window of 256 holds 252 framed ids (the markers, "[en]" and the
    // closing "." among them), so 248 letters fit and 249 do not.
    auto tooLong = speak({}, std::string(249, 'b'));
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message, ChatterboxError::textTooLong(253, 252).description());
}

TEST_F(ChatterboxSynthesizerTest, StopsAtTheEndOfTheMemoryAndChecksTheFlowBudgetAfterwards) {
    // A full window and no stop token: the memory holds 1023 - 256 = 767 more tokens (not
    // 1000, which would write past its 1024 positions), all kept, and the flow budget check
    // comes after them.
    auto unending = speak({.keyFill = 0.0f, .stopAt = 60000}, std::string(248, 'b'));
    ASSERT_FALSE(unending.ok());
    EXPECT_EQ(unending.error().message, ChatterboxError::generationTooLong(767, 498).description());
}

TEST_F(ChatterboxSynthesizerTest, ShortOrMissingModelOutputsFailNamingThem) {
    struct Case {
        testing::TinyChatterboxOptions options;
        std::string message;
    };
    for (const Case& c : {
             Case{{.shortPrefillLogits = true}, "prefill logits holds 200 values"},
             Case{{.shortStateBuffers = true}, "decode state kv_k_0 holds 2048"},
             Case{{.decodeWithoutAlignment = true}, "decode outputs missing"},
             Case{{.shortDecodeAlignment = true}, "decode align_attn holds 300 values"},
             Case{{.shortMel = true}, "flow mel holds 40000 values"},
         }) {
        auto spoken = speak(c.options, "Hi");
        ASSERT_FALSE(spoken.ok()) << c.message;
        EXPECT_TRUE(
            ChatterboxError::matches(spoken.error(), ChatterboxError::Kind::processingFailed));
        EXPECT_THAT(spoken.error().message, HasSubstr(c.message));
    }
}

TEST(ChatterboxTimingLineTest, ReportsWholeMillisecondsAndTheTimePerStep) {
    EXPECT_EQ(chatterbox_timing::line({56400, 56, 0.125, 1.0, 56, 0.3125, 0.09375}),
              "Synthesized 2.35s (56 tokens): prefill 125ms, decode 17.9ms/token, flow 312ms, "
              "vocoder 93ms");
    EXPECT_THAT(chatterbox_timing::line({0, 0, 0, 0.002, 0, 0, 0}),
                HasSubstr("decode 2.0ms/token"));
}

}  // namespace
}  // namespace korvane::speech
