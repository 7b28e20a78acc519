// The Canary bundle: precisions by raw value, the existence-only presence check, the download
// from a loopback hub (skipped when present, forced afresh), and loading with its compute units,
// packages compiled on every load, and clear errors for a missing model or a bad "vocab.json".

#include "speech/asr/canary/canary_models.h"

#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/canary/testing/tiny_canary_models.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/environment.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/models/model_cache.h"
#include "speech/models/models_directory.h"
#include "speech/speech_services.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

constexpr const char* kCanaryRepository = "Tamberforge/canary-1b-v2-coreml";

TEST(CanaryPrecisionTest, ReadsOnlyExactRawValues) {
    const std::pair<const char*, std::optional<CanaryPrecision>> cases[] = {
        {"int4", CanaryPrecision::int4},
        {"fp16", CanaryPrecision::fp16},
        {"int8", CanaryPrecision::int8},
        {"INT8", std::nullopt},
        {"", std::nullopt},
        {"int8 ", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(canaryPrecisionFromRawValue(text), expected) << text;
}

class CanaryModelsTest : public ::testing::Test {
protected:
    void SetUp() override { testing::registerTinyCanaryPrograms({}, "-bundle"); }

    void writeBundle(const fs::path& folder, CanaryPrecision precision) {
        testing::writeTinyCanaryFolder(folder, precision, "-bundle", {{5, "\xE2\x96\x81hi"}});
    }

    void serve(const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                hub_.put(kCanaryRepository, fs::relative(entry.path(), folder).generic_string(),
                         readFile(entry.path()).value());
        }
    }

    testing::SimSpeechEnvironment speechEnvironment_;
    platform::testing::TempFolder temp_;
    fs::path root_ = temp_.path() / "Models";
    fs::path bundle_ = root_ / "canary-1b-v2";
    testing::LoopbackHub hub_;
};

TEST_F(CanaryModelsTest, PresenceChecksExistenceOfTheFiveNamesOnly) {
    writeBundle(bundle_, CanaryPrecision::int4);
    EXPECT_TRUE(CanaryModels::modelsExist(bundle_, CanaryPrecision::int4));
    // The int4 files lack the fp16 encoder and decoder.
    EXPECT_FALSE(CanaryModels::modelsExist(bundle_, CanaryPrecision::fp16));
    // An empty compiled folder counts as present.
    fs::create_directories(bundle_ / "Encoder.mlmodelc");
    fs::create_directories(bundle_ / "Decoder.mlmodelc");
    EXPECT_TRUE(CanaryModels::modelsExist(bundle_, CanaryPrecision::fp16));
    fs::remove(bundle_ / "vocab.json");
    EXPECT_FALSE(CanaryModels::modelsExist(bundle_, CanaryPrecision::int4));
}

TEST_F(CanaryModelsTest, DownloadsOnceAndAgainWhenForced) {
    const fs::path hubCopy = temp_.path() / "hub";
    writeBundle(hubCopy, CanaryPrecision::int8);
    serve(hubCopy);

    auto folder = CanaryModels::download(CanaryPrecision::int8, false, {}, root_, hub_.context());
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, bundle_);
    EXPECT_TRUE(CanaryModels::modelsExist(bundle_, CanaryPrecision::int8));
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);

    // Present: no request at all.
    ASSERT_TRUE(CanaryModels::download(CanaryPrecision::int8, false, {}, root_, hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), fetched);

    // Forced: the folder goes (a stray file with it) and everything is fetched again.
    platform::testing::writeBytes(bundle_ / "stray.txt", "x");
    ASSERT_TRUE(CanaryModels::download(CanaryPrecision::int8, true, {}, root_, hub_.context()));
    EXPECT_FALSE(fs::exists(bundle_ / "stray.txt"));
    EXPECT_EQ(hub_.totalFileRequests(), 2 * fetched);
    EXPECT_TRUE(CanaryModels::modelsExist(bundle_, CanaryPrecision::int8));
}

TEST_F(CanaryModelsTest, DownloadOfAnotherPrecisionGoesAheadAndOfflineIsRefused) {
    writeBundle(bundle_, CanaryPrecision::int4);
    setHubOfflineMode(true);
    auto folder = CanaryModels::download(CanaryPrecision::fp16, false, {}, root_, hub_.context());
    EXPECT_FALSE(folder);
    // The present precision needs no hub.
    EXPECT_TRUE(CanaryModels::download(CanaryPrecision::int4, false, {}, root_, hub_.context()));

    // Without a root given, the bundle lives in the speech package's models root.
    const fs::path packageRoot = defaultModelsRootDirectory(speechEnvironment_.paths());
    writeBundle(packageRoot / "canary-1b-v2", CanaryPrecision::int4);
    auto defaultFolder =
        CanaryModels::download(CanaryPrecision::int4, false, {}, std::nullopt, hub_.context());
    ASSERT_TRUE(defaultFolder) << defaultFolder.error().message;
    EXPECT_EQ(*defaultFolder, packageRoot / "canary-1b-v2");
}

// A platform that gives no folders at all.
class CanaryNoFolders final : public platform::Paths {
public:
    fs::path home() const override { return {}; }
    fs::path configHome() const override { return {}; }
    fs::path dataHome() const override { return {}; }
    fs::path cacheHome() const override { return {}; }
    Result<fs::path> runtimeDirectory() const override {
        return fail("unavailable", "No runtime folder");
    }
    fs::path userDirectory(platform::UserDirectory) const override { return {}; }
    Result<fs::path> temporaryContentFolder() const override {
        return fail("unavailable", "No private folder");
    }
};

TEST_F(CanaryModelsTest, WithoutAnAbsoluteDataFolderNothingIsFetched) {
    const CanaryNoFolders noFolders;
    const platform::HostInfoSim host;
    const SpeechServices services{noFolders, host, fixedEnvironment({})};
    auto folder =
        CanaryModels::download(CanaryPrecision::int4, false, {}, std::nullopt, hub_.context());
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().code, "models.no-folder");
    EXPECT_EQ(hub_.listingRequests(), 0);
    EXPECT_FALSE(fs::exists("Tamberlune"));
}

TEST_F(CanaryModelsTest, LoadsWithThePrecisionsComputeUnits) {
    const std::pair<CanaryPrecision, ml::ComputeUnits> cases[] = {
        {CanaryPrecision::int4, ml::ComputeUnits::cpuAndNeuralEngine},
        {CanaryPrecision::fp16, ml::ComputeUnits::cpuAndNeuralEngine},
        {CanaryPrecision::int8, ml::ComputeUnits::cpuOnly}};
    for (const auto& [precision, units] : cases) {
        const fs::path folder = temp_.path() / std::string(rawValue(precision));
        writeBundle(folder, precision);
        auto models = CanaryModels::load(folder, precision);
        ASSERT_TRUE(models) << models.error().message;
        EXPECT_EQ(models->preprocessor->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
        EXPECT_EQ(models->encoder->configuration().computeUnits, units);
        EXPECT_EQ(models->decoder->configuration().computeUnits, units);
        EXPECT_EQ(models->projection->configuration().computeUnits,
                  ml::ComputeUnits::cpuAndNeuralEngine);
        EXPECT_EQ(models->tokenizer->idToToken().at(5), "\xE2\x96\x81hi");
    }
}

TEST_F(CanaryModelsTest, MissingModelAndBadVocabularyFailTheLoad) {
    writeBundle(bundle_, CanaryPrecision::int4);
    fs::remove_all(bundle_ / "Projection.mlmodelc");
    auto missing = CanaryModels::load(bundle_, CanaryPrecision::int4);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(ASRError::matches(missing.error(), ASRError::Kind::processingFailed));
    EXPECT_NE(missing.error().message.find("Canary model not found: Projection"), std::string::npos)
        << missing.error().message;

    writeBundle(bundle_, CanaryPrecision::int4);
    for (const char* vocabulary : {"[\"a\", \"b\"]", "{\"1\": 7}", "{\"1\": \"a\""}) {
        platform::testing::writeBytes(bundle_ / "vocab.json", vocabulary);
        EXPECT_FALSE(CanaryModels::load(bundle_, CanaryPrecision::int4)) << vocabulary;
    }
}

TEST_F(CanaryModelsTest, PackageIsCompiledOnEveryLoadAndNotKeptInTheFolder) {
    writeBundle(bundle_, CanaryPrecision::int4);
    fs::remove_all(bundle_ / "Projection.mlmodelc");
    platform::testing::writeModelPackage(bundle_ / "Projection.mlpackage",
                                         "tiny-canary-projection-bundle");
    for (int load = 0; load < 2; ++load) {
        auto models = CanaryModels::load(bundle_, CanaryPrecision::int4);
        ASSERT_TRUE(models) << models.error().message;
        EXPECT_NE(models->projection->folder().parent_path(), bundle_);
        EXPECT_FALSE(fs::exists(bundle_ / "Projection.mlmodelc"));
    }
}

}  // namespace
}  // namespace korvane::speech
