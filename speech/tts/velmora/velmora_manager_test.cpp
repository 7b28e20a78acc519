#include "speech/tts/velmora/velmora_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/frontend/text_chunking.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/testing/model_hub_fixture.h"
#include "speech/tts/testing/wav_read_back.h"
#include "speech/tts/velmora/testing/tiny_velmora_models.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_model_store.h"
#include "speech/tts/velmora/velmora_symbols.h"
#include "speech/tts/velmora/velmora_synthesizer.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

constexpr const char* kVelmoraLexicon = R"({
  "lower": {"hello": ["h", "ə", "l", "O"], "world": ["w", "ɜ", "ː", "l", "d"],
            "cats": ["k", "æ", "t", "s"], "tone": ["t", "O", "n", "˥"]},
  "caseSensitive": {"I": ["I"]}})";

TEST(VelmoraSymbolsTest, ScalarsMapToTheirIdsAndOthersAreDropped) {
    EXPECT_EQ(velmoraSymbols().size(), 178u);
    const struct {
        const char* text;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"'", {176}},
        {"_", {0}},
        {" ", {16}},
        {"\u0329", {175}},
        // A character of two scalars gives two tokens; a scalar outside the table none.
        {"n\u0329", {56, 175}},
        {"e\u0301", {47}},
        {"h\u0259l", {50, 83, 54}},
        {"123", {}},
        {"a\xff\xc3", {43}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmoraTokenIds(c.text), c.ids) << c.text;
    EXPECT_EQ(velmoraIntersperseBlank(std::vector<std::int32_t>{5, 6}),
              (std::vector<std::int32_t>{0, 5, 0, 6, 0}));
    EXPECT_EQ(velmoraIntersperseBlank({}), (std::vector<std::int32_t>{0}));
}

TEST(VelmoraPauseTest, ThePreviousChunksLastMarkChoosesThePause) {
    const struct {
        const char* chunk;
        int samples;
    } cases[] = {{"a?", 6720}, {"a!", 5760},   {"a. ", 5280},     {"a;", 3840},
                 {"a:", 3120}, {"a,\t", 2160}, {"a\u2026", 1920}, {"a\u2014", 1920},
                 {"a", 1920},  {"", 1920},     {"a?\n", 1920}};
    for (const auto& c : cases)
        EXPECT_EQ(VelmoraManager::pauseSamples(c.chunk), c.samples) << c.chunk;
}

class VelmoraManagerTest : public testing::ModelHubFixture {
protected:
    VelmoraManagerTest() {
        testing::publishTinyVelmoraModels(hub_, VelmoraVariant::micro,
                                          testing::tinyVelmoraModels(VelmoraVariant::micro));
    }

    void publishFrontEnd() {
        testing::publishTinyG2PAssets(hub_);
        hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", kVelmoraLexicon);
    }

    std::unique_ptr<VelmoraManager> ready() {
        auto manager = VelmoraManager::load(VelmoraVariant::micro, std::nullopt,
                                            ComputeUnits::cpuAndGPU, hub_.context(), &g2p_);
        EXPECT_TRUE(manager.ok()) << manager.error().message;
        return manager.ok() ? std::move(*manager) : nullptr;
    }

    // The samples the synthesizer gives one chunk alone, with the manager's settings.
    std::vector<float> chunkAlone(std::string_view chunk, std::uint64_t seed) {
        auto store = std::make_shared<VelmoraModelStore>(VelmoraVariant::micro, std::nullopt,
                                                         ComputeUnits::cpuOnly, hub_.context());
        EXPECT_TRUE(store->loadEncoder().ok());
        const VelmoraSynthesizer synthesizer(store, VelmoraVariant::micro);
        return synthesizer
            .synthesize(velmoraIntersperseBlank(velmoraTokenIds(chunk)), seed,
                        VelmoraConstants::defaultNoiseScale, VelmoraConstants::defaultSpeed)
            .value();
    }

    platform::testing::TempFolder scratch_;
    G2PModel g2p_{fixedEnvironment({})};
};

TEST_F(VelmoraManagerTest, TheReadyLineNamesComputeUnitsOutsideTheFourUnknown) {
    publishFrontEnd();
    auto manager = VelmoraManager::load(VelmoraVariant::micro, std::nullopt,
                                        static_cast<ComputeUnits>(7), hub_.context(), &g2p_);
    ASSERT_TRUE(manager.ok()) << manager.error().message;
    EXPECT_EQ(logged("Velmora micro ready \u2014 lexicon 4 entries, compute unknown"), 1);
}

TEST_F(VelmoraManagerTest, SpeaksTextIntoAWavThatReadsBackAndASecondStartFetchesNothing) {
    publishFrontEnd();
    auto manager = ready();
    ASSERT_TRUE(manager);
    EXPECT_EQ(logged("Velmora micro ready \u2014 lexicon 4 entries, compute cpuAndGPU"), 1);
    EXPECT_EQ(VelmoraManager::sampleRate, 24000);
    auto samples = manager->synthesize("Hello world, cats zed.", 5);
    ASSERT_TRUE(samples.ok()) << samples.error().message;
    ASSERT_FALSE(samples->empty());

    testing::expectWavReadsBack(*samples, VelmoraManager::sampleRate,
                                scratch_.path() / "speech.wav");

    // The same text and seed speak the same samples; a new manager over the same cache asks
    // the hub for nothing.
    EXPECT_EQ(manager->synthesize("Hello world, cats zed.", 5).value(), *samples);
    const int requests = hub_.totalFileRequests();
    auto second = ready();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->synthesize("Hello world, cats zed.", 5).value(), *samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(VelmoraManagerTest, ChunksAreJoinedWithTheirPausesAndSeedsCountUp) {
    publishFrontEnd();
    auto manager = ready();
    ASSERT_TRUE(manager);
    // Two chunks: the first ends with "?" at the 240-character limit's last break.
    std::string first;
    for (int i = 0; i < 46; ++i)
        first += "h\u0259l\u0259 ";
    first += "w\u025Cd?";
    const std::string ipa = first + " " + std::string(20, 'k');
    const std::vector<std::string> chunks =
        chunkTextForSynthesis(ipa, VelmoraConstants::maxChunkCharacters);
    ASSERT_EQ(chunks.size(), 2u);
    ASSERT_TRUE(chunks[0].ends_with("?"));

    const std::uint64_t seed = std::numeric_limits<std::uint64_t>::max();
    auto joined = manager->synthesizeIPA(ipa, seed);
    ASSERT_TRUE(joined.ok()) << joined.error().message;
    std::vector<float> expected = chunkAlone(chunks[0], seed);
    expected.insert(expected.end(), 6720, 0.0f);
    // The seed wraps to 0 for the second chunk.
    const std::vector<float> second = chunkAlone(chunks[1], 0);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(*joined, expected);

    // A chunk without a table scalar is skipped, its pause still spoken before the next.
    const std::string skipped = std::string(230, '1') + " " + std::string(16, '2') + " k\u00E6ts";
    const auto chunksSkipped = chunkTextForSynthesis(skipped, VelmoraConstants::maxChunkCharacters);
    ASSERT_EQ(chunksSkipped.size(), 2u);
    auto leading = manager->synthesizeIPA(skipped, 9);
    ASSERT_TRUE(leading.ok()) << leading.error().message;
    std::vector<float> pauseFirst(1920, 0.0f);
    const std::vector<float> spoken = chunkAlone(chunksSkipped[1], 10);
    pauseFirst.insert(pauseFirst.end(), spoken.begin(), spoken.end());
    EXPECT_EQ(*leading, pauseFirst);
}

TEST_F(VelmoraManagerTest, InputsThatGiveNoSpeechAndCallsOutOfOrderAreRefused) {
    VelmoraManager manager(VelmoraVariant::micro, std::nullopt, ComputeUnits::cpuOnly,
                           VelmoraConstants::defaultNoiseScale, VelmoraConstants::defaultSpeed,
                           hub_.context(), &g2p_);
    const std::string notReady = "Velmora backend is not initialized; call initialize() first.";
    EXPECT_EQ(manager.synthesizeIPA("h\u0259", 1).error().message, notReady);
    EXPECT_EQ(manager.synthesize("hello", 1).error().message, notReady);
    EXPECT_FALSE(manager.isInitialized());

    // No front end on the hub: initialising still succeeds and IPA still speaks.
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.isInitialized());
    EXPECT_EQ(logged("English frontend load failed ("), 1);
    EXPECT_TRUE(manager.synthesizeIPA("h\u0259l\u0259", 1).ok());
    const struct {
        const char* ipa;
        const char* message;
    } cases[] = {
        {"   ", "Velmora input processing failed: no speakable phonemes in input"},
        {"", "Velmora input processing failed: no speakable phonemes in input"},
        {"123", "Velmora input processing failed: synthesis produced no audio"},
        {"\xff\xfe", "Velmora input processing failed: synthesis produced no audio"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.synthesizeIPA(c.ipa, 1).error().message, c.message) << c.ipa;
    // A chunk of more than 255 table scalars (no break inside) overfills the encoder.
    EXPECT_TRUE(manager.synthesizeIPA(std::string(240, 'a'), 1).ok());
    std::string combining;
    for (int i = 0; i < 130; ++i)
        combining += "n\u0329";
    EXPECT_EQ(manager.synthesizeIPA(combining, 1).error().message,
              "Velmora input processing failed: token count 521 out of range (1...512)");

    manager.cleanup();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_EQ(manager.synthesizeIPA("h\u0259", 1).error().message, notReady);
    EXPECT_EQ(manager.synthesize("hello", 1).error().message, notReady);
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.synthesizeIPA("h\u0259", 1).ok());
}

}  // namespace
}  // namespace korvane::speech
