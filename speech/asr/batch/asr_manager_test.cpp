#include "speech/asr/batch/asr_manager.h"

#include <gtest/gtest.h>

#include "speech/asr/asr_error.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArrayDataType;
using testing::LogCapture;
using testing::RecogniserTest;
using testing::TinyParakeetOptions;
using testing::tinySpeech;

class AsrManagerLifecycle : public RecogniserTest {};

TEST_F(AsrManagerLifecycle, NewRecogniserWithoutBundleRefusesEveryEntryPoint) {
    auto manager = makeManager(std::nullopt);
    EXPECT_FALSE(manager->isAvailable());
    EXPECT_EQ(manager->decoderLayerCount(), 2);
    EXPECT_TRUE(manager->usesMelChunkContext());
    EXPECT_EQ(manager->punctuationTokenIds(), (std::set<std::int64_t>{7883, 7956, 8020}));

    auto state = freshState();
    const std::vector<float> samples(16000, 0.1f);
    const auto buffer = PcmBuffer::fromChannels(16000, {samples}).value();
    const auto missingFile = temp_.path() / "missing.wav";
    const Result<ASRResult> results[] = {
        manager->transcribe(std::span<const float>(samples), state),
        manager->transcribe(buffer, state),
        manager->transcribeDiskBacked(missingFile),
    };
    for (const auto& result : results) {
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(ASRError::matches(result.error(), ASRError::Kind::notInitialized));
        EXPECT_EQ(result.error().message, "AsrManager not initialized. Call initialize() first.");
    }
}

TEST_F(AsrManagerLifecycle, CreationPrewarmsThePoolInTheBackground) {
    auto manager = makeManager(std::nullopt);
    EXPECT_EQ(cache_.pooledCount({1, 240000}, MultiArrayDataType::Float32), 0u)
        << "the caller does not wait for the prewarm";

    background_.runAll();

    EXPECT_EQ(cache_.pooledCount({1, 240000}, MultiArrayDataType::Float32), 5u);
    EXPECT_EQ(cache_.pooledCount({1}, MultiArrayDataType::Int32), 5u);
    EXPECT_EQ(cache_.pooledCount({2, 1, 640}, MultiArrayDataType::Float32), 5u);
    auto stream = manager->progress();
    EXPECT_EQ(stream->tryNext(), 0.0) << "the progress stream was opened at creation";
}

TEST_F(AsrManagerLifecycle, VersionTraits) {
    struct Case {
        AsrModelVersion version;
        std::optional<bool> melOverride;
        int layers;
        bool melContext;
    };
    const Case cases[] = {
        {AsrModelVersion::v3, std::nullopt, 2, false},
        {AsrModelVersion::v3, true, 2, true},
        {AsrModelVersion::ultra, std::nullopt, 2, false},
        {AsrModelVersion::v2, std::nullopt, 2, true},
        {AsrModelVersion::tdtCtc110m, std::nullopt, 1, true},
        {AsrModelVersion::tdtCtc110m, false, 1, false},
    };
    for (const Case& c : cases) {
        TinyParakeetOptions options;
        options.version = c.version;
        const auto bundle = makeBundle(options);
        const ASRConfig config(16000, {}, 1024, 4, true, 480000, c.melOverride);
        auto manager = makeManager(bundle.models(), config);
        const std::string label(name(c.version));
        EXPECT_TRUE(manager->isAvailable()) << label;
        EXPECT_EQ(manager->decoderLayerCount(), c.layers) << label;
        EXPECT_EQ(manager->usesMelChunkContext(), c.melContext) << label;
    }
}

TEST_F(AsrManagerLifecycle, AvailabilityNeedsEveryModelOfTheVersion) {
    const auto split = makeBundle();
    TinyParakeetOptions fusedOptions;
    fusedOptions.version = AsrModelVersion::tdtCtc110m;
    const auto fused = makeBundle(fusedOptions);

    struct Case {
        const char* label;
        AsrModels models;
        bool available;
    };
    auto without = [](AsrModels models, std::shared_ptr<platform::ml::Model> AsrModels::*field) {
        models.*field = nullptr;
        return models;
    };
    const Case cases[] = {
        {"split bundle", split.models(), true},
        {"split without encoder", without(split.models(), &AsrModels::encoder), false},
        {"split without preprocessor", without(split.models(), &AsrModels::preprocessor), false},
        {"split without decoder", without(split.models(), &AsrModels::decoder), false},
        {"split without joint", without(split.models(), &AsrModels::joint), false},
        {"fused bundle needs no encoder", fused.models(), true},
        {"fused without preprocessor", without(fused.models(), &AsrModels::preprocessor), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeManager(c.models)->isAvailable(), c.available) << c.label;
}

TEST_F(AsrManagerLifecycle, LoadingTakesTheVocabularyAndItsPunctuation) {
    TinyParakeetOptions options;
    options.vocabulary = {
        {5, "\u2581a"}, {6, "."}, {7, "\u2581?"}, {8, " !"}, {9, "\u2581\u2581."}};
    const auto bundle = makeBundle(options);
    auto manager = makeManager(std::nullopt);
    LogCapture log("ASR");

    manager->loadModels(bundle.models());

    EXPECT_TRUE(manager->isAvailable());
    EXPECT_EQ(manager->punctuationTokenIds(), (std::set<std::int64_t>{6, 7, 8}));
    EXPECT_EQ(manager->vocabulary().at(5), "\u2581a");
    EXPECT_TRUE(log.contains(LogLevel::Info, "Loading AsrManager with provided models"));
    EXPECT_TRUE(
        log.contains(LogLevel::Info, "AsrManager loaded successfully with provided models"));
}

TEST_F(AsrManagerLifecycle, CleanupReleasesTheModelsUntilTheNextLoad) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    background_.runAll();
    const auto speech = tinySpeech({12, 13});
    auto state = freshState();
    ASSERT_TRUE(manager->transcribe(std::span<const float>(speech), state).ok());

    LogCapture log("ASR");
    manager->cleanup();

    EXPECT_FALSE(manager->isAvailable());
    EXPECT_TRUE(log.contains(LogLevel::Info, "AsrManager resources cleaned up"));
    EXPECT_EQ(manager->vocabulary().at(12), "\u2581hello") << "the vocabulary stays";
    auto refused = manager->transcribe(std::span<const float>(speech), state);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(ASRError::matches(refused.error(), ASRError::Kind::notInitialized));
    EXPECT_GT(cache_.keyCount(), 0u);
    background_.runAll();
    EXPECT_EQ(cache_.keyCount(), 0u) << "the pool is emptied in the background";

    manager->loadModels(bundle.models());
    auto again = freshState();
    const auto result = manager->transcribe(std::span<const float>(speech), again);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->text, "hello world");
}

TEST_F(AsrManagerLifecycle, ResetStateOnlyEmptiesThePool) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    background_.runAll();
    manager->resetState();
    EXPECT_TRUE(manager->isAvailable());
    background_.runAll();
    EXPECT_EQ(cache_.keyCount(), 0u);
}

TEST_F(AsrManagerLifecycle, TokensToText) {
    TinyParakeetOptions options;
    options.vocabulary = {{1, "\u2581Hel"}, {2, "lo"}, {3, "\u2581lo"}, {4, ""}, {5, "\tx "}};
    auto manager = makeManager(makeBundle(options).models());
    struct Case {
        std::vector<std::int64_t> ids;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},           {{1, 2}, "Hello"},
        {{1, 3}, "Hel lo"}, {{1, 99, 4, 2}, "Hello"},  // unknown ids and empty pieces are skipped
        {{3}, "lo"},                                   // a leading marker leaves no leading space
        {{5}, "x"},                                    // spaces and tabs trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->tokensToText(c.ids), c.text) << c.text;
}

TEST_F(AsrManagerLifecycle, WorkersShareTheLoadedBundle) {
    const auto bundle = makeBundle();
    EXPECT_EQ(makeManager(std::nullopt)->makeWorker(), nullptr);
    auto manager = makeManager(bundle.models());
    const auto worker = manager->makeWorker();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(static_cast<AsrManager&>(*worker).isAvailable());
    EXPECT_EQ(static_cast<AsrManager&>(*worker).asrModels()->decoder, bundle.models().decoder)
        << "no model is loaded again";
}

}  // namespace
}  // namespace korvane::speech
