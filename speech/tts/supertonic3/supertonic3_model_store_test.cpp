#include "speech/tts/supertonic3/supertonic3_model_store.h"

#include <gtest/gtest.h>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_resource_downloader.h"
#include "speech/tts/supertonic3/testing/tiny_supertonic3_models.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

class Supertonic3ModelStoreTest : public testing::ModelHubFixture {
protected:
    fs::path repo() const {
        return environment_.paths().cacheHome() / "tamberlune/Models/supertonic-3";
    }
};

TEST(Supertonic3BucketTest, LatentLengthsTakeTheSmallestBucket) {
    const struct {
        std::int64_t length;
        int bucket;
    } cases[] = {{-3, 128}, {0, 128}, {1, 128}, {128, 128}, {129, 256}, {512, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(Supertonic3ModelStore::bucket(c.length).value(), c.bucket) << c.length;
    EXPECT_EQ(Supertonic3ModelStore::bucket(513).error().message,
              "Supertonic3 vector_estimator inference failed: latent length 513 exceeds largest "
              "fixed-shape bucket 512; use a dynamic VectorEstimator");
}

TEST_F(Supertonic3ModelStoreTest, LoadsOnceWithEachModelsUnitsAndBucketsOnDemand) {
    testing::publishTinySupertonic3Files(hub_);
    Supertonic3ModelStore store(std::nullopt, ComputeUnits::all,
                                Supertonic3VectorEstimator::defaultOption(), hub_.context());
    EXPECT_EQ(store.unicodeIndexerURL().error().message,
              "Supertonic3 manager has not been initialized. Call initialize() first.");
    EXPECT_TRUE(Supertonic3Error::matches(store.textEncoder().error(),
                                          Supertonic3Error::Kind::notInitialized));
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_EQ(logged("Downloading Supertonic-3 model assets from HuggingFace"), 1);
    EXPECT_EQ(store.config().ae.sampleRate, testing::kTinySupertonic3SampleRate);
    EXPECT_EQ(store.unicodeIndexerURL().value(), repo() / "unicode_indexer.json");
    // Only the bucketed estimators of int4 came; voices come one by one, later.
    EXPECT_TRUE(fs::exists(repo() / "VectorEstimatorVariants/VectorEstimator_L512_int4.mlmodelc"));
    EXPECT_FALSE(fs::exists(repo() / "VectorEstimator.mlmodelc"));
    EXPECT_FALSE(fs::exists(repo() / "voice_styles"));
    EXPECT_EQ(store.vocoder().value()->configuration().computeUnits, ComputeUnits::all);

    auto first = store.vectorEstimator(100);
    ASSERT_TRUE(first.ok()) << first.error().message;
    EXPECT_EQ(first->latentLength, 128);
    EXPECT_EQ(first->model->configuration().computeUnits, ComputeUnits::cpuAndNeuralEngine);
    const int loads = logged("Loaded VectorEstimatorVariants/VectorEstimator_L128_int4.mlmodelc");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(store.vectorEstimator(1).value().model, first->model);
    EXPECT_EQ(logged("Loaded VectorEstimatorVariants/VectorEstimator_L128_int4.mlmodelc"), 1);
    EXPECT_EQ(store.vectorEstimator(300).value().latentLength, 512);

    // Loaded: nothing is touched again; unloaded: the cache answers and nothing is fetched.
    logs_.clear();
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_TRUE(logs_.messages().empty());
    const int requests = hub_.totalFileRequests();
    store.unload();
    EXPECT_TRUE(
        Supertonic3Error::matches(store.vocoder().error(), Supertonic3Error::Kind::notInitialized));
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_EQ(logged("Supertonic-3 assets found in cache at <private>"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(Supertonic3ModelStoreTest, TheDynamicOptionsAndCpuOnlyChooseTheirUnits) {
    testing::writeTinySupertonic3Files(repo());
    const struct {
        Supertonic3VectorEstimator option;
        ComputeUnits requested;
        ComputeUnits estimator;
    } cases[] = {
        {Supertonic3VectorEstimator::dynamic(Supertonic3Quantization::int8), ComputeUnits::all,
         ComputeUnits::cpuAndGPU},
        {Supertonic3VectorEstimator::fp16Dynamic(), ComputeUnits::cpuAndNeuralEngine,
         ComputeUnits::cpuAndNeuralEngine},
        {Supertonic3VectorEstimator::dynamic(Supertonic3Quantization::int6), ComputeUnits::cpuOnly,
         ComputeUnits::cpuOnly},
        {Supertonic3VectorEstimator::aneBucketed(Supertonic3Quantization::int8),
         ComputeUnits::cpuOnly, ComputeUnits::cpuOnly},
    };
    for (const auto& c : cases) {
        Supertonic3ModelStore store(std::nullopt, c.requested, c.option, hub_.context());
        ASSERT_TRUE(store.loadIfNeeded().ok());
        auto estimator = store.vectorEstimator(700);
        if (c.option.kind == Supertonic3VectorEstimator::Kind::aneBucketed) {
            EXPECT_FALSE(estimator.ok());
            estimator = store.vectorEstimator(7);
        } else {
            EXPECT_EQ(estimator.value().latentLength, 700);
        }
        ASSERT_TRUE(estimator.ok()) << estimator.error().message;
        EXPECT_EQ(estimator->model->configuration().computeUnits, c.estimator);
    }
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST_F(Supertonic3ModelStoreTest, ACacheMissingOneFileFetchesTheSetAndBadConfigsKeepTheDefaults) {
    testing::publishTinySupertonic3Files(hub_, {.config = R"({"ae": {"sample_rate": 24000,
        "base_chunk_size": 256}})"});
    testing::writeTinySupertonic3Files(repo(), {.config = R"({"ae": {"sample_rate": 24000,
        "base_chunk_size": 256}})"});
    fs::remove(repo() / "unicode_indexer.json");
    Supertonic3ModelStore store(std::nullopt, ComputeUnits::cpuOnly,
                                Supertonic3VectorEstimator::fp16Dynamic(), hub_.context());
    ASSERT_TRUE(store.loadIfNeeded().ok());
    EXPECT_EQ(hub_.fileRequests("unicode_indexer.json"), 1);
    EXPECT_EQ(logged("Failed to decode tts.json ("), 1);
    EXPECT_EQ(store.config(), Supertonic3Config::compileTimeDefaults());

    // An empty model folder passes the cache test but does not load.
    const fs::path other = environment_.paths().cacheHome() / "other";
    testing::writeTinySupertonic3Files(other / "supertonic-3");
    fs::remove_all(other / "supertonic-3/Vocoder.mlmodelc");
    fs::create_directories(other / "supertonic-3/Vocoder.mlmodelc");
    Supertonic3ModelStore broken(other, ComputeUnits::cpuOnly,
                                 Supertonic3VectorEstimator::fp16Dynamic(), hub_.context());
    const auto loaded = broken.loadIfNeeded();
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().message.starts_with(
        "Supertonic3 model appears corrupted: Vocoder.mlmodelc ("))
        << loaded.error().message;
    // What loaded before the failure stays.
    EXPECT_TRUE(broken.textEncoder().ok());
}

TEST_F(Supertonic3ModelStoreTest, AVoiceIsFetchedAloneAndOnlyWhenMissing) {
    testing::publishTinySupertonic3Files(hub_);
    auto style = Supertonic3ResourceDownloader::loadVoiceStyle(Supertonic3Voice::f2, std::nullopt,
                                                               {}, hub_.context());
    ASSERT_TRUE(style.ok()) << style.error().message;
    EXPECT_EQ(style->name, "F2");
    EXPECT_EQ(hub_.fileRequests("voice_styles/F2.json"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), 1);
    EXPECT_FALSE(fs::exists(repo() / "voice_styles/F1.json"));
    ASSERT_TRUE(Supertonic3ResourceDownloader::ensureVoice(Supertonic3Voice::f2, std::nullopt, {},
                                                           hub_.context())
                    .ok());
    EXPECT_EQ(logged("Supertonic-3 voice F2 found in cache"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), 1);

    // A hub answering 404 for the style.
    hub_.setOverride(
        [](const std::string& path, const httplib::Request&, httplib::Response& response) {
            if (path.find("voice_styles/M3.json") == std::string::npos)
                return false;
            response.status = 404;
            return true;
        });
    const auto missing = Supertonic3ResourceDownloader::ensureVoice(
        Supertonic3Voice::m3, std::nullopt, {}, hub_.context());
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message.starts_with("Supertonic3 download failed: voice M3: "))
        << missing.error().message;
    EXPECT_FALSE(fs::exists(repo() / "voice_styles/M3.json"));
}

}  // namespace
}  // namespace korvane::speech
