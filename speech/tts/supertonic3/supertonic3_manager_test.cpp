#include "speech/tts/supertonic3/supertonic3_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_model_store.h"
#include "speech/tts/supertonic3/supertonic3_resource_downloader.h"
#include "speech/tts/supertonic3/supertonic3_synthesizer.h"
#include "speech/tts/supertonic3/supertonic3_voice.h"
#include "speech/tts/supertonic3/testing/tiny_supertonic3_models.h"
#include "speech/tts/testing/model_hub_fixture.h"
#include "speech/tts/testing/wav_read_back.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

// The same bits for every run: a linear congruential sequence from `seed`.
Supertonic3RandomBits fixedBits(std::uint32_t seed) {
    auto state = std::make_shared<std::uint32_t>(seed);
    return [state] {
        *state = *state * 1664525u + 1013904223u;
        return *state >> 8;
    };
}

class Supertonic3ManagerTest : public testing::ModelHubFixture {
protected:
    Supertonic3ManagerTest() { testing::publishTinySupertonic3Files(hub_); }

    std::unique_ptr<Supertonic3Manager> ready(
        Supertonic3VectorEstimator option = Supertonic3VectorEstimator::defaultOption()) {
        auto manager = Supertonic3Manager::create(std::nullopt, ComputeUnits::cpuAndGPU, option,
                                                  hub_.context(), fixedBits(7));
        EXPECT_TRUE(manager.ok()) << manager.error().message;
        return manager.ok() ? std::move(*manager) : nullptr;
    }

    Supertonic3VoiceStyle voice() {
        return Supertonic3ResourceDownloader::loadVoiceStyle(kSupertonic3DefaultVoice, std::nullopt,
                                                             {}, hub_.context())
            .value();
    }

    platform::testing::TempFolder scratch_;
};

TEST_F(Supertonic3ManagerTest, TheReadyLineNamesComputeUnitsOutsideTheFourUnknown) {
    auto manager = Supertonic3Manager::create(std::nullopt, static_cast<ComputeUnits>(7),
                                              Supertonic3VectorEstimator::defaultOption(),
                                              hub_.context(), fixedBits(7));
    ASSERT_TRUE(manager.ok()) << manager.error().message;
    EXPECT_EQ(logged("Supertonic-3 ready (compute units: unknown)"), 1);
}

TEST_F(Supertonic3ManagerTest, SpeaksTextIntoAWavThatReadsBackAndASecondStartFetchesNothing) {
    auto manager = ready();
    ASSERT_TRUE(manager);
    EXPECT_EQ(logged("Supertonic-3 ready (compute units: cpuAndGPU)"), 1);
    const Supertonic3VoiceStyle style = voice();
    auto speech = manager->synthesize("Hello there.", "en", style, 4, 1.0f, 0.3f);
    ASSERT_TRUE(speech.ok()) << speech.error().message;
    // "<en>Hello there.</en>" is 21 positions: 0.42 s, plus the style's mean 0.05.
    EXPECT_NEAR(speech->duration, 0.47f, 1e-5f);
    EXPECT_EQ(speech->samples.size(), static_cast<std::size_t>(speech->duration * 24000.0f));

    testing::expectWavReadsBack(speech->samples, testing::kTinySupertonic3SampleRate,
                                scratch_.path() / "speech.wav");

    // Initialising again does nothing; a second manager over the same cache fetches nothing.
    logs_.clear();
    ASSERT_TRUE(manager->initialize().ok());
    EXPECT_TRUE(logs_.messages().empty());
    const int requests = hub_.totalFileRequests();
    auto second = ready();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->synthesize("Hello there.", "en", voice(), 4, 1.0f, 0.3f).value().samples,
              speech->samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(Supertonic3ManagerTest, ChunksAreJoinedWithThePauseAndTheTotalCountsEverySeam) {
    auto manager = ready(Supertonic3VectorEstimator::dynamic(Supertonic3Quantization::int8));
    ASSERT_TRUE(manager);
    const Supertonic3VoiceStyle style = voice();
    const auto one = manager->synthesize("First part.", "en", style, 2, 1.0f, 0.5f).value();
    const auto two = manager->synthesize("Second one.", "en", style, 2, 1.0f, 0.5f).value();
    const auto joined =
        manager->synthesize("First part.\n\nSecond one.", "en", style, 2, 1.0f, 0.5f);
    ASSERT_TRUE(joined.ok()) << joined.error().message;
    EXPECT_FLOAT_EQ(joined->duration, one.duration + (two.duration + 0.5f));
    ASSERT_EQ(joined->samples.size(), one.samples.size() + 12000 + two.samples.size());
    EXPECT_EQ(std::vector<float>(joined->samples.begin() + one.samples.size(),
                                 joined->samples.begin() + one.samples.size() + 12000),
              std::vector<float>(12000, 0.0f));

    // A pause of zero or below joins directly, yet each seam still adds it to the total.
    const auto direct =
        manager->synthesize("First part.\n\nSecond one.", "en", style, 2, 1.0f, -0.25f).value();
    EXPECT_EQ(direct.samples.size(), one.samples.size() + two.samples.size());
    EXPECT_FLOAT_EQ(direct.duration, one.duration + (two.duration - 0.25f));

    // A slow speed below the floor counts as 0.05; more steps change the sound, not its length.
    const auto slow = manager->synthesize("First part.", "en", style, 0, -3.0f, 0).value();
    EXPECT_FLOAT_EQ(slow.duration,
                    manager->synthesize("First part.", "en", style, 0, 0.05f, 0).value().duration);
    EXPECT_NEAR(slow.duration, one.duration * 20, 1e-3f);
    const auto more = manager->synthesize("First part.", "en", style, 8, 1.0f, 0).value();
    EXPECT_EQ(more.samples.size(), one.samples.size());
}

TEST_F(Supertonic3ManagerTest, BadRequestsAndCallsOutOfOrderAreRefused) {
    Supertonic3Manager manager(std::nullopt, ComputeUnits::cpuOnly,
                               Supertonic3VectorEstimator::defaultOption(), hub_.context(),
                               fixedBits(1));
    const std::string notReady =
        "Supertonic3 manager has not been initialized. Call initialize() first.";
    const Supertonic3VoiceStyle style = voice();
    EXPECT_EQ(manager.synthesize("Hi.", "en", style, 1, 1.0f, 0).error().message, notReady);
    ASSERT_TRUE(manager.initialize().ok());
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::string text;
        const char* language;
        int steps;
        float silence;
        std::string message;
    } cases[] = {
        {"blank", " \n ", "xx", 1, 0, "Supertonic3 received empty text after normalization."},
        {"only emoji", "\U0001F600", "en", 1, 0,
         "Supertonic3 received empty text after normalization."},
        {"language", "Hello.", "EN", 1, 0, "Supertonic3 unsupported language 'EN'. Available: "},
        {"negative steps", "Hello.", "en", -1, 0,
         "Supertonic3 vector_estimator inference failed: step count -1 is negative"},
        {"infinite pause", "Hello.\n\nAgain.", "en", 1, infinity,
         "Supertonic3 silence inference failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = manager.synthesize(c.text, c.language, style, c.steps, 1.0f, c.silence);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.error().message.starts_with(c.message)) << result.error().message;
    }

    // A voice style whose values do not fit its dims fails at its tensor.
    Supertonic3VoiceStyle broken = style;
    broken.ttlValues.pop_back();
    EXPECT_EQ(manager.synthesize("Hello.", "en", broken, 1, 1.0f, 0).error().message,
              "Supertonic3 tensor tensor shape mismatch: expected [1, 50, 256], got len=12799 "
              "(Supertonic3 makeFloat32 tensor shape mismatch: expected 12800 (shape [1, 50, "
              "256]), got 12799)");

    manager.unload();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_EQ(manager.synthesize("Hi.", "en", style, 1, 1.0f, 0).error().message, notReady);
}

TEST_F(Supertonic3ManagerTest, ModelsAnsweringNonsenseEndInAClearError) {
    // A duration longer than the largest bucket's latent.
    testing::publishTinySupertonic3Files(hub_, {.durationScale = 200.0f});
    auto bucketed = Supertonic3Manager::create(
        environment_.paths().cacheHome() / "bucketed", ComputeUnits::cpuOnly,
        Supertonic3VectorEstimator::defaultOption(), hub_.context(), fixedBits(3));
    ASSERT_TRUE(bucketed.ok()) << bucketed.error().message;
    const auto tooLong = (*bucketed)->synthesize("Hello.", "en", voice(), 1, 1.0f, 0);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.error().message.starts_with(
        "Supertonic3 vector_estimator inference failed: latent length "))
        << tooLong.error().message;

    testing::publishTinySupertonic3Files(hub_, {.durationScale = 1e30f});
    auto huge = Supertonic3Manager::create(std::nullopt, ComputeUnits::cpuOnly,
                                           Supertonic3VectorEstimator::fp16Dynamic(),
                                           hub_.context(), fixedBits(3));
    ASSERT_TRUE(huge.ok()) << huge.error().message;
    const auto result = (*huge)->synthesize("Hello.", "en", voice(), 1, 1.0f, 0);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.starts_with(
        "Supertonic3 duration_predictor inference failed: predicted duration "))
        << result.error().message;

    // An indexer that is no list of integers.
    hub_.put("Tamberforge/supertonic-3-coreml", "unicode_indexer.json", R"({"a": 1})");
    const fs::path other = environment_.paths().cacheHome() / "other";
    const auto refused = Supertonic3Manager::create(other, ComputeUnits::cpuOnly,
                                                    Supertonic3VectorEstimator::fp16Dynamic(),
                                                    hub_.context(), fixedBits(3));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              "Supertonic3 unicode_indexer.json load failed: not a JSON array of integers");
}

TEST(Supertonic3SynthesizerTest, DurationsAreScaledAndMasksCoverEachLength) {
    EXPECT_EQ(Supertonic3Synthesizer::scaledDurations({1.0f, -2.0f, 0.0f}, 2.0f),
              (std::vector<float>{0.5f, 0.05f, 0.05f}));
    EXPECT_EQ(Supertonic3Synthesizer::scaledDurations({1.0f}, 0.0f), (std::vector<float>{20.0f}));
    const std::vector<std::int64_t> lengths{2, 5};
    EXPECT_EQ(Supertonic3Synthesizer::latentMask(lengths, 3),
              (std::vector<float>{1, 1, 0, 1, 1, 1}));
}

}  // namespace
}  // namespace korvane::speech
