#include "speech/tts/velmora/velmora_model_store.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/model_names_tts.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/testing/mil_runtime_guard.h"
#include "speech/tts/velmora/testing/tiny_velmora_models.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_resource_downloader.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

class VelmoraModelStoreTest : public ::testing::Test {
protected:
    fs::path models() const { return environment_.paths().cacheHome() / "tamberlune/Models"; }
    fs::path folder(VelmoraVariant variant) const {
        return models() / "velmora-v2-coreml" / rawValue(variant);
    }

    int logged(const std::string& message) const {
        int count = 0;
        for (const std::string& line : logs_.messages())
            count += line == message;
        return count;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
};

TEST(VelmoraVariantTest, NamesAndChannelsOfTheTwoSizes) {
    EXPECT_EQ(allVelmoraVariants, (std::array{VelmoraVariant::micro, VelmoraVariant::nano}));
    const struct {
        std::string_view text;
        std::optional<VelmoraVariant> variant;
    } cases[] = {{"micro", VelmoraVariant::micro},
                 {"nano", VelmoraVariant::nano},
                 {"Nano", std::nullopt},
                 {"micro ", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(velmoraVariantFromRawValue(c.text), c.variant) << c.text;
    EXPECT_EQ(VelmoraConstants::latentChannels(VelmoraVariant::micro), 192);
    EXPECT_EQ(VelmoraConstants::latentChannels(VelmoraVariant::nano), 128);
    EXPECT_EQ(folderName(repository(VelmoraVariant::nano)), "velmora-v2-coreml/nano");
    EXPECT_EQ(repositoryId(repository(VelmoraVariant::micro)), "Tamberforge/velmora-v2-coreml");
    EXPECT_EQ(ModelNames::Velmora::requiredModels().size(), 9u);
}

TEST(VelmoraBucketTest, AFrameCountTakesTheSmallestBucketThatHoldsIt) {
    const struct {
        std::int64_t frames;
        int bucket;
    } cases[] = {{1, 256},     {256, 256},   {257, 384},  {897, 1024},
                 {1024, 1024}, {1025, 2048}, {2048, 2048}};
    for (const auto& c : cases)
        EXPECT_EQ(VelmoraModelStore::bucket(c.frames).value(), c.bucket) << c.frames;
    const auto overflow = VelmoraModelStore::bucket(2049);
    ASSERT_FALSE(overflow.ok());
    EXPECT_EQ(overflow.error().message,
              "Predicted duration 2049 frames exceeds the largest bucket (2048); shorten the "
              "input chunk.");
}

TEST_F(VelmoraModelStoreTest, DownloadsOnceThenLoadsDecodersOnDemandAndKeepsThem) {
    testing::publishTinyVelmoraModels(hub_, VelmoraVariant::nano,
                                      testing::tinyVelmoraModels(VelmoraVariant::nano));
    VelmoraModelStore store(VelmoraVariant::nano, std::nullopt, ComputeUnits::cpuAndGPU,
                            hub_.context());
    // No folder yet: decoders and the encoder are not there.
    EXPECT_TRUE(VelmoraError::matches(store.synthesizerModel(10).error(),
                                      VelmoraError::Kind::notInitialized));
    EXPECT_EQ(store.encoder().error().message,
              "Velmora backend is not initialized; call initialize() first.");

    ASSERT_TRUE(store.loadEncoder().ok());
    EXPECT_EQ(logged("Downloading Velmora nano models from HuggingFace\u2026"), 1);
    EXPECT_EQ(logged("Velmora nano encoder loaded from <private>"), 1);
    for (const std::string& name : ModelNames::Velmora::requiredModels())
        EXPECT_TRUE(fs::exists(folder(VelmoraVariant::nano) / name / "model.mil")) << name;
    EXPECT_EQ(store.encoder().value()->configuration().computeUnits, ComputeUnits::cpuAndGPU);

    auto decoder = store.synthesizerModel(300);
    ASSERT_TRUE(decoder.ok()) << decoder.error().message;
    EXPECT_EQ(decoder->bucket, 384);
    EXPECT_EQ(logged("Velmora nano synthesizer bucket f384 loaded"), 1);
    // The same bucket again loads and logs nothing.
    EXPECT_EQ(store.synthesizerModel(384).value().model, decoder->model);
    EXPECT_EQ(logged("Velmora nano synthesizer bucket f384 loaded"), 1);
    EXPECT_TRUE(VelmoraError::matches(store.synthesizerModel(5000).error(),
                                      VelmoraError::Kind::durationOverflow));

    // Unloading drops the models; the folder stays known, so decoders still load, and a new
    // encoder load finds everything in the cache.
    const int requests = hub_.totalFileRequests();
    store.unload();
    EXPECT_TRUE(VelmoraError::matches(store.encoder().error(), VelmoraError::Kind::notInitialized));
    EXPECT_TRUE(store.synthesizerModel(384).ok());
    logs_.clear();
    ASSERT_TRUE(store.loadEncoder().ok());
    EXPECT_EQ(logged("Velmora nano models found in cache at <private>"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(VelmoraModelStoreTest, TheCacheTestAsksOnlyWhetherEachNameExists) {
    const auto tiny = testing::tinyVelmoraModels(VelmoraVariant::micro);
    testing::publishTinyVelmoraModels(hub_, VelmoraVariant::micro, tiny);
    // Everything but the largest decoder: the whole repository folder is fetched.
    std::vector<testing::TinyModelFolder> partial(tiny.begin(), tiny.end() - 1);
    testing::writeTinyModelFolders(folder(VelmoraVariant::micro), partial);
    auto fetched = VelmoraResourceDownloader::ensureModels(VelmoraVariant::micro, std::nullopt, {},
                                                           hub_.context());
    ASSERT_TRUE(fetched.ok()) << fetched.error().message;
    EXPECT_TRUE(fs::exists(*fetched / "synthesizer_f2048.mlmodelc/model.mil"));
    EXPECT_GT(hub_.fileRequests("micro/synthesizer_f2048.mlmodelc/model.mil"), 0);

    // An empty encoder folder passes the test but does not load; nothing is kept.
    const fs::path other = environment_.paths().cacheHome() / "elsewhere";
    testing::writeTinyModelFolders(other / "velmora-v2-coreml/micro", tiny);
    fs::remove_all(other / "velmora-v2-coreml/micro/encoder.mlmodelc");
    fs::create_directories(other / "velmora-v2-coreml/micro/encoder.mlmodelc");
    const int requests = hub_.totalFileRequests();
    VelmoraModelStore store(VelmoraVariant::micro, other, ComputeUnits::cpuOnly, hub_.context());
    const auto loaded = store.loadEncoder();
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(
        loaded.error().message.starts_with("Velmora model encoder.mlmodelc failed to load: "))
        << loaded.error().message;
    EXPECT_EQ(logged("Velmora micro models found in cache at <private>"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_TRUE(VelmoraError::matches(store.encoder().error(), VelmoraError::Kind::notInitialized));

    // A decoder file gone from a known folder names the file only.
    fs::remove_all(other / "velmora-v2-coreml/micro/synthesizer_f256.mlmodelc");
    EXPECT_EQ(store.synthesizerModel(1).error().message,
              "Velmora model file not found: synthesizer_f256.mlmodelc");
}

TEST_F(VelmoraModelStoreTest, AHubThatFailsIsADownloadFailure) {
    testing::publishTinyVelmoraModels(hub_, VelmoraVariant::micro,
                                      testing::tinyVelmoraModels(VelmoraVariant::micro));
    const struct {
        const char* name;
        int status;
        const char* body;
    } cases[] = {{"missing", 404, "not here"}, {"html", 200, "<html>maintenance</html>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub_.setOverride(
            [&](const std::string&, const httplib::Request&, httplib::Response& response) {
                response.status = c.status;
                response.set_content(c.body, "text/html");
                return true;
            });
        VelmoraModelStore store(VelmoraVariant::micro, std::nullopt, ComputeUnits::cpuOnly,
                                hub_.context());
        const auto loaded = store.loadEncoder();
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(VelmoraError::matches(loaded.error(), VelmoraError::Kind::downloadFailed))
            << loaded.error().message;
        EXPECT_TRUE(loaded.error().message.starts_with("Velmora model download failed: "));
        EXPECT_FALSE(fs::exists(folder(VelmoraVariant::micro) / "encoder.mlmodelc/model.mil"));
    }
}

}  // namespace
}  // namespace korvane::speech
