#include "speech/tts/chatterbox/nano/chatterbox_nano_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_constants.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_sampler.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_synthesizer.h"
#include "speech/tts/chatterbox/testing/tiny_chatterbox_nano_models.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/testing/mil_runtime_guard.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace N = ChatterboxNanoConstants;
using ::testing::HasSubstr;

class ChatterboxNanoManagerTest : public testing::ModelHubFixture {
protected:
    ChatterboxNanoManager manager(ChatterboxNanoOutputCapacity capacity) {
        return ChatterboxNanoManager(capacity, std::nullopt, hub_.context(),
                                     testing::tinyChatterboxNanoGeometry());
    }

    static Result<ChatterboxNanoManager::Audio> speak(ChatterboxNanoManager& manager,
                                                      std::uint64_t seed) {
        return manager.synthesize("Hi", N::defaultTopK, seed, N::defaultTemperature, N::defaultTopP,
                                  N::defaultRepetitionPenalty);
    }
};

TEST_F(ChatterboxNanoManagerTest, SpeaksInEitherCapacityReproduciblyAndLoadsOnce) {
    testing::publishTinyChatterboxNano(hub_);
    auto standard = manager(ChatterboxNanoOutputCapacity::standard);
    auto first = speak(standard, 5);
    ASSERT_TRUE(first.ok()) << first.error().message;
    // Tokens 100, 11, 12, 13 and the three tail tokens, two frames of 480 samples each.
    EXPECT_EQ(first->samples.size(), 7u * 960u);
    EXPECT_EQ(logged("Chatterbox Nano models ready (standard capacity)"), 1);
    EXPECT_EQ(logged("Synthesized 0.28s (7 tokens): "), 1);
    EXPECT_EQ(hub_.fileRequests("FlowMean-N1000-fp16.mlmodelc/model.mil"), 0);

    const int requests = hub_.totalFileRequests();
    auto again = speak(standard, 5);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->samples, first->samples);
    EXPECT_NE(speak(standard, 6)->samples, first->samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);

    // The standard folder is incomplete for the extended capacity, which fetches its models.
    auto extended = manager(ChatterboxNanoOutputCapacity::extended);
    auto longer = speak(extended, 5);
    ASSERT_TRUE(longer.ok()) << longer.error().message;
    EXPECT_EQ(longer->samples.size(), 7u * 960u);
    EXPECT_EQ(logged("Chatterbox Nano models ready (extended capacity)"), 1);
    EXPECT_EQ(hub_.fileRequests("FlowMean-N1000-fp16.mlmodelc/model.mil"), 1);
}

class ChatterboxNanoSynthesizerTest : public ::testing::Test {
protected:
    Result<ChatterboxNanoSynthesizer::Output> speak(
        const testing::TinyChatterboxNanoOptions& options, std::string_view text) {
        const fs::path base = environment_.paths().dataHome() / "models";
        fs::remove_all(base);
        testing::writeTinyChatterboxNanoRepository(base / "chatterbox-nano", options);
        auto models = ChatterboxNanoModels::load(base, ChatterboxNanoOutputCapacity::standard, {},
                                                 {}, testing::tinyChatterboxNanoGeometry());
        if (!models)
            return fail(models.error());
        return ChatterboxNanoSynthesizer(*models).synthesize(text, 0, 3, 1.0f, 1.0f, 1.0f);
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
};

TEST_F(ChatterboxNanoSynthesizerTest, TheWindowAndTheFlowBudgetAreChecked) {
    // "Hi" is one id and "." another: 508 of them and the full stop fill the 512-row window
    // beside the two conditioning rows and the start row.
    std::string full;
    for (int i = 0; i < 508; ++i)
        full += "Hi";
    auto fits = speak({}, full);
    ASSERT_TRUE(fits.ok()) << fits.error().message;
    EXPECT_EQ(fits->speechTokenCount, 7);
    EXPECT_EQ(fits->decodeSteps, 5);
    auto tooLong = speak({}, full + "Hi");
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message, ChatterboxError::textTooLong(510, 509).description());

    // A prompt leaving no room beside the tail: the first kept token is one too many.
    auto noRoom = speak({.promptTokens = 497}, "Hi");
    ASSERT_FALSE(noRoom.ok());
    EXPECT_EQ(noRoom.error().message, ChatterboxError::generationTooLong(1, 0).description());
}

TEST_F(ChatterboxNanoSynthesizerTest, LogitsOutsideTheSpeechTableAreRefused) {
    for (const int logits : {6562, 6600}) {
        auto spoken = speak({.prefillLogits = logits}, "Hi");
        ASSERT_FALSE(spoken.ok()) << logits;
        EXPECT_THAT(spoken.error().message,
                    HasSubstr("prefill logits hold " + std::to_string(logits)));
    }
}

std::int64_t nanoSample(std::vector<float> logits, const ChatterboxNanoSampling& sampling,
                        std::vector<std::int64_t> history = {}, std::uint64_t seed = 1) {
    ChatterboxRandom random(seed);
    return chatterboxNanoSampleToken(logits, history, random, sampling);
}

TEST(ChatterboxNanoSamplerTest, FiltersDecideTheDraw) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // Top-k of 1 keeps the largest; ties at the threshold all stay.
        EXPECT_EQ(nanoSample({1, 5, 2}, {.topK = 1}, {}, seed), 1);
        EXPECT_NE(nanoSample({5, 5, 2}, {.topK = 1}, {}, seed), 2);
        // Top-p keeps the ids up to the one reaching the mass.
        EXPECT_EQ(nanoSample({4, 1, 0}, {.topP = 0.5f}, {}, seed), 0);
    }
    // The penalty reweighs what the filters left: the sampled id falls behind the other.
    EXPECT_EQ(nanoSample({10, 9.9f, -50}, {.topP = 0.9f, .repetitionPenalty = 100.0f}, {0}), 1);
    // A temperature of 0 or below leaves the logits as they are.
    EXPECT_EQ(nanoSample({0, 0.1f}, {.temperature = 0.0f}, {}, 7),
              nanoSample({0, 0.1f}, {.temperature = 1.0f}, {}, 7));
    const float minusInfinity = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(nanoSample({minusInfinity, minusInfinity}, {}), 0);
}

}  // namespace
}  // namespace korvane::speech
