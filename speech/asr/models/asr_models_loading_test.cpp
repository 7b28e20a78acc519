#include <gtest/gtest.h>

#include <fstream>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/testing/parakeet_hub_fixture.h"
#include "speech/asr/testing/tiny_parakeet_bundle.h"
#include "speech/environment.h"
#include "speech/hub/download_session.h"
#include "speech/hub/testing/hub_repository_server.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;
using platform::ml::ModelConfiguration;
using testing::HubRepositoryServer;
using testing::TinyParakeetBundleOptions;

constexpr const char* kProgram = "asr-models-loading-test";

bool contains(const std::vector<std::string>& lines, std::string_view text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Index of the first line equal to `text`, or -1.
int indexOf(const std::vector<std::string>& lines, std::string_view text) {
    const auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

class AsrModelsLoadingTest : public testing::ParakeetHubFixture {
protected:
    AsrModelsLoadingTest() : ParakeetHubFixture(kProgram) {}

    static TinyParakeetBundleOptions options(
        AsrModelVersion version,
        ParakeetEncoderPrecision precision = ParakeetEncoderPrecision::int8) {
        TinyParakeetBundleOptions options;
        options.version = version;
        options.encoderPrecision = precision;
        options.programs = {kProgram, kProgram, kProgram, kProgram, kProgram};
        return options;
    }

    // Writes the version's files and serves every one from the hub; returns the local copy.
    fs::path publish(TinyParakeetBundleOptions bundle) {
        const fs::path staging = temp_.path() / "staging";
        const fs::path folder = testing::writeTinyParakeetBundle(staging, bundle);
        serveFolder(repositoryId(repo(bundle.version)), folder);
        return folder;
    }

    fs::path folderOf(AsrModelVersion version) const {
        return root_ / fs::path(localFolderName(version));
    }

    korvane::testing::LogCapture logs_{"AsrModels"};
};

// ---- Download ----

TEST_F(AsrModelsLoadingTest, DownloadsIntoAnEmptyCacheThenLoads) {
    publish(options(AsrModelVersion::ultra));
    const fs::path folder = folderOf(AsrModelVersion::ultra);
    std::vector<DownloadProgress> progress;
    auto downloaded = AsrModels::download(
        folder, false, AsrModelVersion::ultra, ParakeetEncoderPrecision::int8,
        [&](const DownloadProgress& report) { progress.push_back(report); }, hub_.context());
    ASSERT_TRUE(downloaded) << downloaded.error().message;
    EXPECT_EQ(downloaded.value(), folder);
    EXPECT_TRUE(AsrModels::exists(folder, AsrModelVersion::ultra));
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(hub_.fileRequests("parakeet_vocab.json"), 1) << "the repository brought it";
    EXPECT_TRUE(contains(logs_.messages(), "Downloading ASR models to: <private>"));
    EXPECT_EQ(logs_.messages().back(), "Successfully downloaded ASR models");

    logs_.clear();
    auto bundle = AsrModels::load(folder, std::nullopt, AsrModelVersion::ultra,
                                  ParakeetEncoderPrecision::int8, std::nullopt, {}, hub_.context());
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_TRUE(bundle->preprocessor && bundle->encoder && bundle->decoder && bundle->joint);
    EXPECT_EQ(bundle->ctcHead, nullptr);
    EXPECT_EQ(bundle->version, AsrModelVersion::ultra);
    EXPECT_EQ(bundle->vocabulary.size(), 8192u);
    EXPECT_EQ(bundle->configuration, AsrModels::loadingConfiguration());
    EXPECT_EQ(bundle->preprocessor->configuration().computeUnits, ComputeUnits::cpuOnly);
    EXPECT_EQ(bundle->encoder->configuration().computeUnits, ComputeUnits::cpuAndNeuralEngine);
    const auto lines = logs_.messages();
    const int preprocessorLine =
        indexOf(lines, "Loaded Preprocessor.mlmodelc with compute units: cpuOnly");
    const int encoderLine =
        indexOf(lines, "Loaded Encoder.mlmodelc with compute units: cpuAndNeuralEngine");
    ASSERT_GE(preprocessorLine, 0);
    EXPECT_GT(encoderLine, preprocessorLine);
    EXPECT_TRUE(contains(lines, "Loaded JointDecisionv3.mlmodelc"));
    EXPECT_EQ(lines.back(), "Successfully loaded all ASR models with optimized compute units");
}

TEST_F(AsrModelsLoadingTest, CompleteFolderReturnsAtOnceWithoutForce) {
    const fs::path folder =
        testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::ultra));
    auto downloaded = AsrModels::download(folder, false, AsrModelVersion::ultra,
                                          ParakeetEncoderPrecision::int8, {}, hub_.context());
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    EXPECT_EQ(hub_.listingRequests(), 0);
    EXPECT_EQ(logs_.messages().back(), "ASR models already present at: <private>");
}

TEST_F(AsrModelsLoadingTest, ForceRemovesTheGivenFolderAndFetchesAgain) {
    publish(options(AsrModelVersion::v2));
    const fs::path folder = testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::v2));
    platform::testing::writeBytes(folder / "stale.txt", "old");
    auto downloaded = AsrModels::download(folder, true, AsrModelVersion::v2,
                                          ParakeetEncoderPrecision::int8, {}, hub_.context());
    ASSERT_TRUE(downloaded) << downloaded.error().message;
    EXPECT_FALSE(fs::exists(folder / "stale.txt"));
    EXPECT_EQ(hub_.fileRequests("Decoder.mlmodelc/coremldata.bin"), 1);
    EXPECT_TRUE(AsrModels::exists(folder, AsrModelVersion::v2));
}

TEST_F(AsrModelsLoadingTest, ForceOnAMissingFolderGoesStraightToTheHub) {
    publish(options(AsrModelVersion::v2));
    const fs::path folder = folderOf(AsrModelVersion::v2);
    auto downloaded = AsrModels::download(folder, true, AsrModelVersion::v2,
                                          ParakeetEncoderPrecision::int8, {}, hub_.context());
    ASSERT_TRUE(downloaded) << downloaded.error().message;
    EXPECT_TRUE(AsrModels::exists(folder, AsrModelVersion::v2));
}

TEST_F(AsrModelsLoadingTest, V3DownloadSendsThePrecisionVariantWithEveryRequest) {
    publish(options(AsrModelVersion::v3, ParakeetEncoderPrecision::int8V2));
    // The hub also holds the other encoder build; only the requested one is fetched.
    hub_.put(repositoryId(Repo::parakeetV3), "Encoder.mlmodelc/coremldata.bin", "x");
    const fs::path folder = folderOf(AsrModelVersion::v3);
    auto downloaded = AsrModels::download(folder, false, AsrModelVersion::v3,
                                          ParakeetEncoderPrecision::int8V2, {}, hub_.context());
    ASSERT_TRUE(downloaded) << downloaded.error().message;
    EXPECT_TRUE(fs::exists(folder / "Encoder_v2.mlmodelc" / "coremldata.bin"));
    EXPECT_EQ(hub_.fileRequests("Encoder.mlmodelc/coremldata.bin"), 0);

    recordRequests();
    fs::remove(folder / "parakeet_vocab.json");
    ASSERT_TRUE(AsrModels::download(folder, false, AsrModelVersion::v3,
                                    ParakeetEncoderPrecision::int8V2, {}, hub_.context()));
    ASSERT_EQ(requests_.size(), 4u);
    const std::vector<std::pair<std::string, ComputeUnits>> expected{
        {"Preprocessor.mlmodelc", ComputeUnits::cpuOnly},
        {"Encoder_v2.mlmodelc", ComputeUnits::cpuAndNeuralEngine},
        {"Decoder.mlmodelc", ComputeUnits::cpuAndNeuralEngine},
        {"JointDecisionv3.mlmodelc", ComputeUnits::cpuAndNeuralEngine}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(requests_[i].repo, Repo::parakeetV3);
        EXPECT_EQ(requests_[i].names, std::vector<std::string>{expected[i].first});
        EXPECT_EQ(requests_[i].units, expected[i].second);
        EXPECT_EQ(requests_[i].variant, "int8-v2");
    }
}

TEST_F(AsrModelsLoadingTest, FusedVersionDownloadsWithoutAnEncoderOnTheConfigurationsUnits) {
    testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::tdtCtc110m));
    fs::remove(folderOf(AsrModelVersion::tdtCtc110m) / "parakeet_vocab.json");
    publish(options(AsrModelVersion::tdtCtc110m));
    recordRequests();
    ASSERT_TRUE(AsrModels::download(folderOf(AsrModelVersion::tdtCtc110m), false,
                                    AsrModelVersion::tdtCtc110m, ParakeetEncoderPrecision::int8, {},
                                    hub_.context()));
    ASSERT_EQ(requests_.size(), 3u);
    EXPECT_EQ(requests_[0].names, std::vector<std::string>{"Preprocessor.mlmodelc"});
    for (const auto& request : requests_) {
        EXPECT_EQ(request.units, ComputeUnits::cpuAndNeuralEngine);
        EXPECT_EQ(request.variant, std::nullopt);
    }
}

TEST_F(AsrModelsLoadingTest, FetchesTheVocabularyDirectlyWhenTheRepositoryLeftItOut) {
    TinyParakeetBundleOptions bundle = options(AsrModelVersion::ultra);
    bundle.writeVocabulary = false;
    publish(bundle);
    // Not listed, but served at its address.
    const std::string vocabulary = testing::vocabularyJson(testing::completeTinyVocabulary(8192));
    hub_.setOverride(
        [&](const std::string& path, const httplib::Request&, httplib::Response& response) {
            if (path != "parakeet_vocab.json")
                return false;
            response.set_content(vocabulary, "application/json");
            return true;
        });
    const fs::path folder = folderOf(AsrModelVersion::ultra);
    auto downloaded = AsrModels::download(folder, false, AsrModelVersion::ultra,
                                          ParakeetEncoderPrecision::int8, {}, hub_.context());
    ASSERT_TRUE(downloaded) << downloaded.error().message;
    EXPECT_EQ(readFile(folder / "parakeet_vocab.json").value(), vocabulary);
    const auto requests = hub_.hub().seen();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& request) {
        return request.path ==
               "/Tamberforge/parakeet-ultra-coreml/resolve/main/parakeet_vocab.json";
    }));
    const auto lines = logs_.messages();
    EXPECT_TRUE(contains(lines,
                         "Vocabulary parakeet_vocab.json missing after model download; "
                         "fetching directly"));
    EXPECT_TRUE(contains(lines, "Downloaded vocabulary parakeet_vocab.json (" +
                                    std::to_string(vocabulary.size() / 1024) + " KB)"));
}

TEST_F(AsrModelsLoadingTest, OfflineDownloadWithCachedModelsFailsOnTheVocabularyFetch) {
    TinyParakeetBundleOptions bundle = options(AsrModelVersion::ultra);
    bundle.writeVocabulary = false;
    const fs::path folder = testing::writeTinyParakeetBundle(root_, bundle);
    setHubOfflineMode(true);
    auto downloaded = AsrModels::download(folder, false, AsrModelVersion::ultra,
                                          ParakeetEncoderPrecision::int8, {}, hub_.context());
    ASSERT_FALSE(downloaded);
    EXPECT_EQ(downloaded.error().code, downloadErrorCode(DownloadError::Kind::networkDisabled));
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST_F(AsrModelsLoadingTest, VocabularyAddressThatIsNoUrlFails) {
    hub_.registry().setBaseURL("not a url");
    auto fetched = AsrModels::ensureVocabulary(
        AsrModelVersion::ultra, ParakeetEncoderPrecision::int8, root_, hub_.context());
    ASSERT_FALSE(fetched);
    EXPECT_NE(fetched.error().message.find("Invalid URL construction: "), std::string::npos);
}

// ---- Hub-backed load ----

TEST_F(AsrModelsLoadingTest, LoadRequestsEachGroupWithItsUnits) {
    testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::v3));
    recordRequests();
    ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuAndGPU;
    // A folder named otherwise still reads from the version's folder next to it.
    auto bundle =
        AsrModels::load(root_ / "anything", configuration, AsrModelVersion::v3,
                        ParakeetEncoderPrecision::int8, ComputeUnits::all, {}, hub_.context());
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_EQ(bundle->configuration, configuration);
    const std::vector<std::pair<std::string, ComputeUnits>> expected{
        {"Preprocessor.mlmodelc", ComputeUnits::cpuOnly},
        {"Encoder.mlmodelc", ComputeUnits::all},
        {"Decoder.mlmodelc", ComputeUnits::cpuAndGPU},
        {"JointDecisionv3.mlmodelc", ComputeUnits::cpuAndGPU}};
    ASSERT_EQ(requests_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(requests_[i].names, std::vector<std::string>{expected[i].first});
        EXPECT_EQ(requests_[i].units, expected[i].second);
        EXPECT_EQ(requests_[i].variant, "int8");
    }
}

TEST_F(AsrModelsLoadingTest, EncoderUnitsOutsideTheKnownFourAreLoggedWithTheirNumber) {
    testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::v2));
    auto bundle = AsrModels::load(folderOf(AsrModelVersion::v2), std::nullopt, AsrModelVersion::v2,
                                  ParakeetEncoderPrecision::int8, static_cast<ComputeUnits>(7), {},
                                  hub_.context());
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_TRUE(
        contains(logs_.messages(), "Loaded Encoder.mlmodelc with compute units: unknown(7)"));
    EXPECT_TRUE(
        contains(logs_.messages(), "Loaded Preprocessor.mlmodelc with compute units: cpuOnly"));
}

TEST_F(AsrModelsLoadingTest, MissingModelsInTheHubAnswerFailWithTheirMessages) {
    const struct {
        AsrModelVersion version;
        const char* withheld;
        const char* message;
    } rows[] = {
        {AsrModelVersion::ultra, "Preprocessor.mlmodelc", "Failed to load preprocessor model"},
        {AsrModelVersion::ultra, "Encoder.mlmodelc",
         "Failed to load encoder model (required for split frontend)"},
        {AsrModelVersion::ultra, "Decoder.mlmodelc", "Failed to load decoder model"},
        {AsrModelVersion::v2, "JointDecision.mlmodelc",
         "Failed to load joint model JointDecision.mlmodelc"},
        {AsrModelVersion::ultra, "JointDecisionv3.mlmodelc",
         "Failed to load joint model JointDecisionv3.mlmodelc (required for v3; delete the "
         "models directory to force a fresh download)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.withheld);
        testing::writeTinyParakeetBundle(root_, options(row.version));
        recordRequests({row.withheld});
        auto bundle =
            AsrModels::load(folderOf(row.version), std::nullopt, row.version,
                            ParakeetEncoderPrecision::int8, std::nullopt, {}, hub_.context());
        ASSERT_FALSE(bundle);
        EXPECT_EQ(bundle.error(), AsrModelsError::loadingFailed(row.message).toError());
    }
}

TEST_F(AsrModelsLoadingTest, FusedLoadUsesTheLocalCtcHeadWithoutAskingItsRepository) {
    TinyParakeetBundleOptions bundle = options(AsrModelVersion::tdtCtc110m);
    bundle.writeCtcHead = true;
    testing::writeTinyParakeetBundle(root_, bundle);
    recordRequests();
    auto loaded = AsrModels::load(folderOf(AsrModelVersion::tdtCtc110m), std::nullopt,
                                  AsrModelVersion::tdtCtc110m, ParakeetEncoderPrecision::int8,
                                  std::nullopt, {}, hub_.context());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_NE(loaded->ctcHead, nullptr);
    EXPECT_EQ(loaded->encoder, nullptr);
    for (const auto& request : requests_)
        EXPECT_NE(request.repo, Repo::parakeetCtc110m);
    const auto lines = logs_.messages();
    EXPECT_TRUE(
        contains(lines, "Loaded Preprocessor.mlmodelc with compute units: cpuAndNeuralEngine"));
    EXPECT_TRUE(contains(lines, "[Beta] Loaded CTC head model from local directory"));
}

TEST_F(AsrModelsLoadingTest, OfflineFusedLoadGoesOnWithoutACtcHead) {
    const fs::path folder =
        testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::tdtCtc110m));
    // A local head that does not open is reported and then looked for in its repository.
    platform::testing::writeBytes(folder / "CtcHead.mlmodelc", "not a bundle");
    setHubOfflineMode(true);
    auto loaded = AsrModels::load(folder, std::nullopt, AsrModelVersion::tdtCtc110m,
                                  ParakeetEncoderPrecision::int8, std::nullopt, {}, hub_.context());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->ctcHead, nullptr);
    EXPECT_NE(loaded->preprocessor, nullptr);
    const auto lines = logs_.lines();
    const auto warning = [&](std::string_view prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.level == LogLevel::Warning && line.message.starts_with(prefix);
        });
    };
    EXPECT_TRUE(warning("CTC head model found but failed to load: <private>"));
    EXPECT_TRUE(warning("CTC head model not available: "));
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST_F(AsrModelsLoadingTest, DamagedCacheIsDownloadedAgainOnce) {
    publish(options(AsrModelVersion::v2));
    const fs::path folder = testing::writeTinyParakeetBundle(root_, options(AsrModelVersion::v2));
    platform::testing::writeBytes(folder / "Decoder.mlmodelc" / "metadata.json", "{");
    auto loaded = AsrModels::load(folder, std::nullopt, AsrModelVersion::v2,
                                  ParakeetEncoderPrecision::int8, std::nullopt, {}, hub_.context());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(hub_.fileRequests("Decoder.mlmodelc/metadata.json"), 1);
}

TEST_F(AsrModelsLoadingTest, LoadFailsOnAMissingVocabulary) {
    TinyParakeetBundleOptions bundle = options(AsrModelVersion::tdtJa);
    bundle.writeVocabulary = false;
    const fs::path folder = testing::writeTinyParakeetBundle(root_, bundle);
    recordRequests();
    auto loaded = AsrModels::load(folder, std::nullopt, AsrModelVersion::tdtJa,
                                  ParakeetEncoderPrecision::int8, std::nullopt, {}, hub_.context());
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(),
              AsrModelsError::modelNotFound("vocab.json", folder / "vocab.json").toError());
}

// ---- Local-folder load ----

TEST_F(AsrModelsLoadingTest, LocalFolderLoadOpensEveryFileItself) {
    TinyParakeetBundleOptions bundle = options(AsrModelVersion::v3, ParakeetEncoderPrecision::int4);
    bundle.writeCtcHead = true;
    const fs::path folder = testing::writeTinyParakeetBundle(temp_.path() / "plain", bundle);
    ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuAndGPU;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    auto loaded = AsrModels::loadFromDirectory(folder, AsrModelVersion::v3, configuration,
                                               ParakeetEncoderPrecision::int4, std::nullopt);
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_NE(loaded->ctcHead, nullptr);
    EXPECT_EQ(loaded->encoder->folder(), folder / "EncoderInt4.mlmodelc");
    EXPECT_EQ(loaded->encoder->configuration().computeUnits, ComputeUnits::cpuAndGPU);
    EXPECT_TRUE(loaded->encoder->configuration().allowLowPrecisionAccumulationOnGPU);
    EXPECT_EQ(loaded->preprocessor->configuration().computeUnits, ComputeUnits::cpuOnly);
    EXPECT_EQ(hub_.totalFileRequests() + hub_.listingRequests(), 0);
}

TEST_F(AsrModelsLoadingTest, LocalFolderLoadChecksTheVocabularyBeforeAnyModel) {
    const struct {
        const char* name;
        TokenVocabulary vocabulary;
    } rows[] = {
        {"one id short", testing::completeTinyVocabulary(8191)},
        {"empty", {}},
        {"gap",
         [] {
             auto vocabulary = testing::completeTinyVocabulary(8193);
             vocabulary.erase(17);
             return vocabulary;
         }()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = temp_.path() / "only-vocabulary";
        platform::testing::writeBytes(folder / "parakeet_vocab.json",
                                      testing::vocabularyJson(row.vocabulary));
        auto loaded = AsrModels::loadFromDirectory(folder, AsrModelVersion::v3, std::nullopt,
                                                   ParakeetEncoderPrecision::int8, std::nullopt);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error(), AsrModelsError::loadingFailed(
                                      "Local vocabulary must contain every token before the "
                                      "blank ID")
                                      .toError());
    }
}

TEST_F(AsrModelsLoadingTest, LocalFolderLoadNamesTheFirstMissingModel) {
    const fs::path folder =
        testing::writeTinyParakeetBundle(temp_.path() / "plain", options(AsrModelVersion::tdtJa));
    fs::remove_all(folder / "Decoderv2.mlmodelc");
    auto loaded = AsrModels::loadFromDirectory(folder, AsrModelVersion::tdtJa, std::nullopt,
                                               ParakeetEncoderPrecision::int8, std::nullopt);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(),
              AsrModelsError::modelNotFound("Decoderv2.mlmodelc", folder / "Decoderv2.mlmodelc")
                  .toError());
}

}  // namespace
}  // namespace korvane::speech
