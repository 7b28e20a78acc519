#include "speech/tts/styletts2/styletts2_model_store.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_resource_downloader.h"
#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

class StyleTTS2ModelStoreTest : public ::testing::Test {
protected:
    fs::path models() const { return environment_.paths().cacheHome() / "tamberlune/Models"; }
    fs::path repo() const { return models() / "styletts2"; }

    bool logged(const std::string& message) const {
        for (const std::string& line : logs_.messages()) {
            if (line == message)
                return true;
        }
        return false;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
};

TEST_F(StyleTTS2ModelStoreTest, TokenCountsPickTheirBucket) {
    const struct {
        int tokens;
        std::optional<int> length;
    } cases[] = {{1, 57}, {57, 57}, {58, 64}, {64, 64}, {65, 128}, {256, 256}, {257, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        auto length = StyleTTS2ModelStore::tokenLength(c.tokens);
        ASSERT_EQ(length.ok(), c.length.has_value());
        if (c.length)
            EXPECT_EQ(*length, *c.length);
        else
            EXPECT_EQ(length.error().message,
                      "No StyleTTS2 token-axis bucket fits 257 tokens (max bucket = 256).");
    }
    EXPECT_EQ(StyleTTS2ModelStore::bucket(10).value(), 64);
}

TEST_F(StyleTTS2ModelStoreTest, DownloadsWhatIsMissingAndLoadsEachBundleWithItsUnits) {
    testing::publishTinyStyleTTS2Models(hub_, testing::tinyStyleTTS2Models());
    StyleTTS2ModelStore store(std::nullopt, ComputeUnits::cpuAndGPU, hub_.context());
    EXPECT_TRUE(StyleTTS2Error::matches(store.requireRepoDirectory().error(),
                                        StyleTTS2Error::Kind::notInitialized));
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_TRUE(
        logged("Downloading StyleTTS2 LibriTTS models (iteration_3) from HuggingFace\u2026"));
    EXPECT_EQ(store.requireRepoDirectory().value(), repo());
    const struct {
        Result<StyleTTS2ModelStore::ModelPointer> model;
        ComputeUnits units;
    } cases[] = {
        {store.textEncoder(), ComputeUnits::cpuOnly},
        {store.bert(), ComputeUnits::all},
        {store.refEncoder(), ComputeUnits::cpuAndGPU},
        {store.fusedDiffusionSampler(), ComputeUnits::all},
        {store.durationPredictor(), ComputeUnits::cpuOnly},
        {store.fusedF0nHarSource(), ComputeUnits::cpuOnly},
        {store.decoderPre(), ComputeUnits::cpuAndNeuralEngine},
        {store.decoderUpsample(), ComputeUnits::cpuOnly},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.model.ok());
        EXPECT_EQ((*c.model)->configuration().computeUnits, c.units)
            << (*c.model)->folder().filename();
    }
    // Only the default bundles were fetched.
    EXPECT_FALSE(fs::exists(repo() / "bert_fp16_t64.mlmodelc"));
    const int before = hub_.totalFileRequests();
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_EQ(hub_.totalFileRequests(), before);
}

TEST_F(StyleTTS2ModelStoreTest, ACpuOnlyStoreLoadsEveryBundleCpuOnly) {
    testing::writeTinyModelFolders(repo(), testing::tinyStyleTTS2Models());
    StyleTTS2ModelStore store(std::nullopt, ComputeUnits::cpuOnly, hub_.context());
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_TRUE(logged("StyleTTS2 default models found in cache at <private>"));
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    for (const int tokens : {10, 58, 200}) {
        EXPECT_EQ(store.bertModel(tokens).value()->configuration().computeUnits,
                  ComputeUnits::cpuOnly);
        EXPECT_EQ(store.samplerModel(tokens).value()->configuration().computeUnits,
                  ComputeUnits::cpuOnly);
    }
}

TEST_F(StyleTTS2ModelStoreTest, ABucketIsFetchedOnceAndKept) {
    auto folders = testing::tinyStyleTTS2Models();
    testing::publishTinyStyleTTS2Models(hub_, folders);
    // The defaults and one of bucket 64's two bundles are there already.
    folders.erase(std::remove_if(folders.begin(), folders.end(),
                                 [](const auto& folder) {
                                     return folder.bundle ==
                                                "fused_diffusion_sampler_fp16_t64.mlmodelc" ||
                                            folder.bundle.find("_t128") != std::string::npos ||
                                            folder.bundle.find("_t256") != std::string::npos;
                                 }),
                  folders.end());
    testing::writeTinyModelFolders(repo(), folders);
    StyleTTS2ModelStore store(std::nullopt, ComputeUnits::all, hub_.context());
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_EQ(store.bertModel(57).value(), store.bert().value());
    auto bucketBert = store.bertModel(58);
    ASSERT_TRUE(bucketBert.ok()) << bucketBert.error().message;
    EXPECT_TRUE(logged("Fetching StyleTTS2 bucket T=64 (1 bundles)"));
    EXPECT_EQ((*bucketBert)->folder().filename(), "bert_fp16_t64.mlmodelc");
    EXPECT_EQ((*bucketBert)->configuration().computeUnits, ComputeUnits::all);
    // The second request takes the kept model, without looking at the disk.
    fs::remove_all(repo());
    EXPECT_EQ(store.bertModel(60).value(), *bucketBert);
    store.unload();
    EXPECT_TRUE(
        StyleTTS2Error::matches(store.bert().error(), StyleTTS2Error::Kind::notInitialized));
    EXPECT_EQ(store.requireRepoDirectory().value(), repo());
}

TEST_F(StyleTTS2ModelStoreTest, ABundleTheHubLacksIsNamedAndADamagedOneIsCorrupted) {
    auto folders = testing::tinyStyleTTS2Models(false);
    folders.erase(folders.begin() + 5);  // fused_f0n_har_source
    testing::publishTinyStyleTTS2Models(hub_, folders);
    {
        StyleTTS2ModelStore store(std::nullopt, ComputeUnits::all, hub_.context());
        auto loaded = store.loadIfNeeded();
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(StyleTTS2Error::matches(loaded.error(), StyleTTS2Error::Kind::downloadFailed))
            << loaded.error().message;
        EXPECT_NE(loaded.error().message.find("fused_f0n_har_source.mlmodelc"), std::string::npos)
            << loaded.error().message;
        // What loaded before the failure stays loaded.
        EXPECT_FALSE(store.textEncoder().ok());
    }
    testing::writeTinyModelFolders(repo(), testing::tinyStyleTTS2Models(false));
    fs::remove(repo() / "fused_f0n_har_source.mlmodelc/model.mil");
    StyleTTS2ModelStore store(std::nullopt, ComputeUnits::all, hub_.context());
    auto loaded = store.loadIfNeeded();
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(StyleTTS2Error::matches(loaded.error(), StyleTTS2Error::Kind::corruptedModel));
    EXPECT_TRUE(loaded.error().message.starts_with(
        "StyleTTS2 model appears corrupted: fused_f0n_har_source.mlmodelc ("))
        << loaded.error().message;
    EXPECT_TRUE(store.textEncoder().ok());
}

TEST_F(StyleTTS2ModelStoreTest, TheLexiconLivesInTheSynthesisModelsFolder) {
    hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", "{}");
    auto folder = StyleTTS2ResourceDownloader::ensureLexiconCache(hub_.context());
    ASSERT_TRUE(folder.ok()) << folder.error().message;
    EXPECT_EQ(*folder, models() / "kokoro");
    EXPECT_TRUE(fs::exists(*folder / "us_lexicon_cache.json"));
    EXPECT_EQ(hub_.fileRequests("us_lexicon_cache.json"), 1);
    ASSERT_TRUE(StyleTTS2ResourceDownloader::ensureLexiconCache(hub_.context()).ok());
    EXPECT_EQ(hub_.fileRequests("us_lexicon_cache.json"), 1);

    testing::SimSpeechEnvironment elsewhere;
    testing::LoopbackHub empty;
    auto missing = StyleTTS2ResourceDownloader::ensureLexiconCache(empty.context());
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(StyleTTS2Error::matches(missing.error(), StyleTTS2Error::Kind::downloadFailed));
    EXPECT_TRUE(
        missing.error().message.starts_with("StyleTTS2 download failed: us_lexicon_cache.json: "))
        << missing.error().message;
}

}  // namespace
}  // namespace korvane::speech
