#include "speech/tts/neutts/neutts_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ml/model.h"
#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_error.h"
#include "speech/tts/neutts/neutts_models.h"
#include "speech/tts/neutts/neutts_synthesizer.h"
#include "speech/tts/neutts/testing/tiny_neutts_models.h"
#include "speech/tts/testing/model_hub_fixture.h"
#include "speech/tts/testing/wav_read_back.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
constexpr const char* kRepo = "Tamberforge/neutts-2e-coreml";

TEST(NeuTtsSamplerTest, TopKDrawsFollowTheirRules) {
    std::uint64_t rng = 0;
    // SplitMix64's first value from seed 0, 0xe220a8397b1dcdaf, as a float in [0, 1).
    EXPECT_FLOAT_EQ(NeuTtsSynthesizer::nextUniform(rng), 0.8833108f);
    EXPECT_EQ(rng, 0x9e3779b97f4a7c15ULL);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> scores{1.0f, 9.0f, nan, 3.0f, 8.5f};
    const struct {
        std::vector<float> scores;
        int k;
        std::optional<std::int64_t> suppressed;
        float temperature;
        std::optional<std::int64_t> drawn;
    } cases[] = {
        // At (almost) zero temperature the best score wins; the suppressed one never does.
        {scores, 2, std::nullopt, 0.0f, 1},
        {scores, 2, 1, -3.0f, 4},
        {scores, 1, std::nullopt, 1.0f, 1},
        // k beyond the scores: the empty slots weigh nothing.
        {scores, 40, std::nullopt, 0.0f, 1},
        // Nothing usable: no token, never -1.
        {{nan, nan}, 3, std::nullopt, 1.0f, std::nullopt},
        {{-inf, -inf}, 2, std::nullopt, 1.0f, std::nullopt},
        {{}, 2, std::nullopt, 1.0f, std::nullopt},
        {{5.0f}, 1, 0, 1.0f, std::nullopt},
    };
    for (const auto& c : cases) {
        std::uint64_t state = 7;
        EXPECT_EQ(NeuTtsSynthesizer::sampleTopK(c.scores, c.k, c.suppressed, state, c.temperature),
                  c.drawn);
    }
    // Equal seeds draw equally; the draws spread over the kept candidates.
    std::uint64_t a = 42;
    std::uint64_t b = 42;
    std::set<std::int64_t> seen;
    const std::vector<float> flat(10, 0.0f);
    for (int i = 0; i < 200; ++i) {
        const auto first = NeuTtsSynthesizer::sampleTopK(flat, 4, std::nullopt, a, 1.0f);
        EXPECT_EQ(first, NeuTtsSynthesizer::sampleTopK(flat, 4, std::nullopt, b, 1.0f));
        seen.insert(first.value());
    }
    EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3}));
}

TEST(NeuTtsTimingTest, TheSummaryLineReadsTheTimes) {
    EXPECT_EQ(NeuTtsManager::timingLine(36000, 75, 0.0129, 0.0034, 1, 0.0081),
              "Synthesized 1.50s (75 codes): prefill 12ms, decode 3.4ms/token, codec 8ms");
    EXPECT_EQ(NeuTtsManager::timingLine(0, 0, 0, 0.002, 0, 0),
              "Synthesized 0.00s (0 codes): prefill 0ms, decode 2.0ms/token, codec 0ms");
}

class NeuTtsModelsTest : public testing::ModelHubFixture {
protected:
    NeuTtsModels loaded(const testing::TinyNeuTtsOptions& options = {}) {
        testing::writeTinyNeuTtsRepository(scratch_.path() / "neutts-2e", options);
        auto models = NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context());
        EXPECT_TRUE(models.ok()) << models.error().message;
        return models.ok() ? *models : NeuTtsModels{};
    }

    platform::testing::TempFolder scratch_;
};

// The synthesis tests run real-size caches through the runtime, a few seconds each: split
// across suites so that they run side by side.
class NeuTtsCacheTest : public NeuTtsModelsTest {};
class NeuTtsOutputContractTest : public NeuTtsModelsTest {};

TEST_F(NeuTtsModelsTest, ACacheIsFilledFromTheHubOnceAndMissingReferencesAreFetched) {
    testing::publishTinyNeuTts(hub_);
    auto models = NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context());
    ASSERT_TRUE(models.ok()) << models.error().message;
    EXPECT_EQ(models->repoDir, scratch_.path() / "neutts-2e");
    EXPECT_EQ(logged("Downloading NeuTTS-2E model assets from HuggingFace\u2026"), 1);
    for (const char* speaker : {"emily", "paul", "sophie", "steven"})
        EXPECT_TRUE(fs::exists(models->repoDir / "samples" / (std::string(speaker) + ".json")));
    EXPECT_EQ(models->decode->modelDescription().states.size(), 56u);
    EXPECT_EQ(models->tokenizer->tokenID("<|speech_0|>"), testing::kTinyNeuTtsSpeechZero);

    // Warm: nine file checks, no request.
    const int requests = hub_.totalFileRequests();
    const int listings = hub_.listingRequests();
    ASSERT_TRUE(NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context()).ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_EQ(hub_.listingRequests(), listings);
    EXPECT_EQ(logged("NeuTTS-2E assets found in cache at "), 1);

    // One reference gone: the repository download runs again, and only that file is fetched.
    fs::remove(models->repoDir / "samples/steven.json");
    ASSERT_TRUE(NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context()).ok());
    EXPECT_GT(hub_.listingRequests(), listings);
    EXPECT_EQ(hub_.fileRequests("samples/steven.json"), 2);
    EXPECT_EQ(hub_.fileRequests("samples/emily.json"), 1);
}

TEST_F(NeuTtsModelsTest, TheRegistrysRepositoryOverrideMovesTheReferencesToo) {
    for (const auto& [path, content] : testing::tinyNeuTtsFiles())
        hub_.put("Mirror/neutts-copy", path, content);
    hub_.registry().setRepoOverrides({{kRepo, "Mirror/neutts-copy"}});
    auto models = NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context());
    ASSERT_TRUE(models.ok()) << models.error().message;
    EXPECT_TRUE(fs::exists(models->repoDir / "samples/steven.json"));
    EXPECT_EQ(hub_.fileRequests("samples/steven.json"), 1);
}

TEST_F(NeuTtsModelsTest, AMissingReferenceStopsTheFetchAtItsSpeaker) {
    for (const auto& [path, content] : testing::tinyNeuTtsFiles()) {
        if (path != "samples/paul.json")
            hub_.put(kRepo, path, content);
    }
    const auto failed = NeuTtsModels::downloadAndLoad(scratch_.path(), {}, hub_.context());
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message,
              "Unexpected response (status 404) while downloading neutts samples/paul.json");
    const fs::path samples = scratch_.path() / "neutts-2e/samples";
    EXPECT_TRUE(fs::exists(samples / "emily.json"));
    EXPECT_FALSE(fs::exists(samples / "paul.json"));
    EXPECT_EQ(hub_.fileRequests("samples/sophie.json"), 0);
    EXPECT_EQ(hub_.fileRequests("samples/steven.json"), 0);
}

TEST_F(NeuTtsModelsTest, CachesArriveInTheDecodeStateAndSpeechIsDecoded) {
    const NeuTtsSynthesizer synthesizer(loaded());
    auto spoken = synthesizer.synthesize("Hello", "emily", "neutral", 1.0f, 50, 11);
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    // 58 tokens only when both caches reached the state intact; the last is the end token.
    EXPECT_EQ(spoken->generatedTokens, testing::kTinyNeuTtsTokens);
    EXPECT_EQ(spoken->tokens.back(), testing::kTinyNeuTtsEndToken);
    EXPECT_EQ(spoken->codeCount, testing::kTinyNeuTtsTokens - 1);
    ASSERT_EQ(spoken->samples.size(), static_cast<std::size_t>(57 * 480));
    for (std::size_t i = 0; i < 57; ++i) {
        const auto code = spoken->tokens[i] - testing::kTinyNeuTtsSpeechZero;
        ASSERT_GE(code, 0);
        ASSERT_LT(code, testing::kTinyNeuTtsSpeechCodes);
        EXPECT_FLOAT_EQ(spoken->samples[i * 480], static_cast<float>(code) / 64 - 0.5f);
    }
    // The same seed draws the same tokens; another seed others.
    auto again = synthesizer.synthesize("Hello", "emily", "neutral", 1.0f, 50, 11);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->tokens, spoken->tokens);
    EXPECT_EQ(again->samples, spoken->samples);
    auto other = synthesizer.synthesize("Hello", "emily", "neutral", 1.0f, 50, 12);
    ASSERT_TRUE(other.ok());
    EXPECT_NE(other->tokens, spoken->tokens);
}

TEST_F(NeuTtsCacheTest, HalfPrecisionCachesAreCopiedAsTheyCome) {
    const NeuTtsSynthesizer synthesizer(loaded({.halfCaches = true}));
    auto spoken = synthesizer.synthesize("Hi", "paul", "happy", 0.5f, 5, 3);
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->generatedTokens, testing::kTinyNeuTtsTokens);
}

TEST_F(NeuTtsOutputContractTest, OutputsOutsideTheirContractFailClearly) {
    const struct {
        testing::TinyNeuTtsOptions options;
        std::string message;
    } cases[] = {
        {{.shortCaches = true}, "Model output 'kv_k' missing or has unexpected type"},
        {{.doubleScores = true},
         "Model output 'unexpected dataType 65600' missing or has unexpected type"},
        {{.nanScores = true},
         "Model output 'logits (no usable score)' missing or has unexpected type"},
        {{.noDecodeLogits = true}, "Model output 'logits' missing or has unexpected type"},
    };
    for (const auto& c : cases) {
        platform::testing::TempFolder folder;
        testing::writeTinyNeuTtsRepository(folder.path() / "neutts-2e", c.options);
        auto models = NeuTtsModels::downloadAndLoad(folder.path(), {}, hub_.context());
        ASSERT_TRUE(models.ok()) << models.error().message;
        const auto failed =
            NeuTtsSynthesizer(*models).synthesize("Hi", "emily", "neutral", 1.0f, 50, 1);
        ASSERT_FALSE(failed.ok()) << c.message;
        EXPECT_EQ(failed.error().message, c.message);
    }
}

TEST_F(NeuTtsCacheTest, AFullCacheEndsGenerationAndTheCodecTakesTheFirst2000Codes) {
    const NeuTtsSynthesizer synthesizer(loaded({.neverEnd = true}));
    auto spoken = synthesizer.synthesize("Hi", "sophie", "neutral", 1.0f, 50, 5);
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    // Positions P ... 2046 are decoded: 2047 - P tokens, none of them the end token.
    ASSERT_GT(spoken->generatedTokens, 2000);
    EXPECT_LT(spoken->generatedTokens, 2047);
    EXPECT_EQ(spoken->codeCount, spoken->generatedTokens);
    EXPECT_EQ(spoken->samples.size(), static_cast<std::size_t>(2000 * 480));
}

class NeuTtsManagerTest : public testing::ModelHubFixture {};

TEST_F(NeuTtsManagerTest, AFreshManagerFetchesLoadsAndSpeaksAndASecondStartAsksNothing) {
    testing::publishTinyNeuTts(hub_);
    NeuTtsManager manager(std::nullopt, hub_.context());
    EXPECT_FALSE(manager.isInitialized());
    auto audio = manager.synthesize("Hello there", "steven", "sad", 0.8f, 20, 99);
    ASSERT_TRUE(audio.ok()) << audio.error().message;
    EXPECT_EQ(logged("NeuTTS-2E models ready"), 1);
    EXPECT_EQ(logged("Synthesized 1.14s (57 codes): prefill "), 1);
    EXPECT_EQ(audio->sampleRate, 24000);
    ASSERT_EQ(audio->samples.size(), static_cast<std::size_t>(57 * 480));

    platform::testing::TempFolder scratch;
    testing::expectWavReadsBack(audio->samples, audio->sampleRate, scratch.path() / "speech.wav",
                                97);

    // Faults of a call leave the models loaded.
    const auto unknown = manager.synthesize("Hi", "bob");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().message,
              "Unknown speaker 'bob'. Available: emily, paul, sophie, steven");
    EXPECT_TRUE(NeuTtsError::matches(manager.synthesize("Hi", "emily", "neutral", 1.0f, 0).error(),
                                     NeuTtsError::Kind::invalidTopK));
    EXPECT_TRUE(manager.isInitialized());
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_EQ(logged("NeuTTS-2E models ready"), 1);

    // A second manager over the same cache asks the hub for nothing and speaks the same samples.
    const int requests = hub_.totalFileRequests();
    const int listings = hub_.listingRequests();
    NeuTtsManager second(std::nullopt, hub_.context());
    auto repeated = second.synthesize("Hello there", "steven", "sad", 0.8f, 20, 99);
    ASSERT_TRUE(repeated.ok()) << repeated.error().message;
    EXPECT_EQ(repeated->samples, audio->samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_EQ(hub_.listingRequests(), listings);
}

TEST_F(NeuTtsManagerTest, AFailedLoadLeavesTheManagerEmptyForTheNextTry) {
    NeuTtsManager manager(std::nullopt, hub_.context());
    EXPECT_FALSE(manager.initialize().ok());
    EXPECT_FALSE(manager.isInitialized());
    testing::publishTinyNeuTts(hub_);
    EXPECT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.isInitialized());
}

}  // namespace
}  // namespace korvane::speech
