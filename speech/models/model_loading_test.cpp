#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/ml/model_error.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using testing::LoopbackHub;

const std::string kCampPlus = "Tamberforge/campplus-coreml";
const std::string kPre = "CamPlusPreprocessor.mlmodelc";
const std::string kPlus = "CamPlusPlus.mlmodelc";
constexpr const char* kProgram = "hub_loading_identity";

void registerIdentity() {
    ml::FeatureDescription x;
    x.name = "x";
    x.dataType = ml::MultiArrayDataType::Float32;
    x.shape = {1};
    ml::ModelDescription description;
    description.inputs = {x};
    description.outputs = {x};
    ml::registerTestModelForTest(
        kProgram, description,
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            return ml::DictionaryFeatureProvider::Features{{"x", *input.featureValue("x")}};
        });
}

// The files of a sound compiled folder, by path inside the folder: by default of the identity
// program, else (metadata naming no test program) of the ML program the folder holds as text.
std::map<std::string, std::string> compiledFolderFiles(
    const fs::path& scratch,
    const nlohmann::json& metadata = platform::testing::metadataFor(kProgram)) {
    fs::remove_all(scratch);
    platform::testing::writeCompiledModelFolder(scratch, metadata);
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(scratch).generic_string()] =
                *readFile(entry.path());
    }
    return files;
}

class ModelHubLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerIdentity();
        bundle_ = compiledFolderFiles(folder_.path() / "scratch.mlmodelc");
    }
    void TearDown() override { ml::unregisterTestModelForTest(kProgram); }

    // Both CAM++ bundles on the hub; `metadata` replaces metadata.json when given (damage).
    void publish(std::optional<std::string> metadata = std::nullopt) {
        for (const auto& bundle : {kPre, kPlus}) {
            for (const auto& [path, content] : bundle_) {
                hub_.put(kCampPlus, bundle + "/" + path,
                         path == "metadata.json" && metadata ? *metadata : content);
            }
        }
    }
    void writeLocal(const std::string& bundle, bool damaged) {
        for (const auto& [path, content] : bundle_) {
            platform::testing::writeBytes(
                repoFolder_ / bundle / path,
                path == "metadata.json" && damaged ? std::string("{broken") : content);
        }
    }
    HubResult<LoadedModels> loadBoth(const DownloadProgressHandler& progress = {}) {
        return ModelHub::loadModels(Repo::campPlus, {kPre, kPlus}, root_, ml::ComputeUnits::cpuOnly,
                                    std::nullopt, DownloadConfig::defaults(), progress,
                                    hub_.context());
    }
    HubResult<int> loadGeneric(const std::function<Result<int>()>& load) {
        return ModelHub::loadWithRecovery<int>(Repo::campPlus, makeModelFileSet({kPre}), root_,
                                               std::nullopt, DownloadConfig::defaults(), {}, load,
                                               hub_.context());
    }
    bool logged(std::string_view prefix) const {
        for (const auto& message : logs_.messages()) {
            if (message.starts_with(prefix))
                return true;
        }
        return false;
    }

    platform::testing::TempFolder folder_;
    fs::path root_ = folder_.path() / "Models";
    fs::path repoFolder_ = root_ / "campplus";
    std::map<std::string, std::string> bundle_;
    LoopbackHub hub_;
    korvane::testing::LogCapture logs_{"DownloadUtils"};
};

TEST_F(ModelHubLoadingTest, DownloadsWhatIsMissingAndLoadsInOrderWithProgress) {
    publish();
    std::vector<DownloadProgress> reports;
    auto models = loadBoth([&](const DownloadProgress& p) { reports.push_back(p); });
    ASSERT_TRUE(models) << models.error().description();
    ASSERT_EQ(models->size(), 2u);
    EXPECT_EQ(models->at(kPre)->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
    EXPECT_TRUE(models->at(kPlus)->configuration().allowLowPrecisionAccumulationOnGPU);
    EXPECT_TRUE(logged("Models not found in cache at <private>"));
    EXPECT_TRUE(logged("Compiled model " + kPlus + " in "));
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.back(), (DownloadProgress{1.0, DownloadPhase::compiling("")}));

    // Everything cached: no request at all, and the fixed progress steps of the loading half.
    const int requests = hub_.totalFileRequests();
    const int listings = hub_.listingRequests();
    reports.clear();
    models = loadBoth([&](const DownloadProgress& p) { reports.push_back(p); });
    ASSERT_TRUE(models);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_EQ(hub_.listingRequests(), listings);
    EXPECT_EQ(reports, (std::vector<DownloadProgress>{
                           {0.5, DownloadPhase::downloading(0, 0)},
                           {0.5, DownloadPhase::compiling(kPre)},
                           {0.75, DownloadPhase::compiling(kPlus)},
                           {1.0, DownloadPhase::compiling("")},
                       }));
}

TEST_F(ModelHubLoadingTest, DamagedCacheIsDeletedDownloadedAndLoadedAgain) {
    publish();
    writeLocal(kPre, false);
    writeLocal(kPlus, true);  // present, so the cache check passes; the load then fails
    auto models = loadBoth();
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_TRUE(logged("First load failed: "));
    EXPECT_TRUE(logged("Deleting cache and re-downloading"));
    EXPECT_TRUE(logged("Successfully deleted corrupted cache at "));
    EXPECT_EQ(*readFile(repoFolder_ / kPlus / "metadata.json"), bundle_.at("metadata.json"));
    EXPECT_EQ(hub_.fileRequests(kPre + "/metadata.json"), 1);  // fetched afresh after deletion
}

// Through the runtime that runs the programs: a cached program cut short is a damaged download,
// so the cache fetches the model again and loads it; a complete program with an operation the
// runtime lacks is kept, since fetching the same bytes again cannot help.
TEST_F(ModelHubLoadingTest, ACutProgramIsFetchedAgainAndAnUnsupportedOneIsKept) {
    struct RestoredFactory {
        ml::ModelBackendFactory installed = ml::modelBackendFactory();
        ~RestoredFactory() { ml::setModelBackendFactory(std::move(installed)); }
    } restored;
    ml::setModelBackendFactory(ml::runtime::makeMilRuntimeBackend);
    bundle_ = compiledFolderFiles(folder_.path() / "program.mlmodelc",
                                  platform::testing::metadataFor(std::nullopt));
    const std::string program = bundle_.at("model.mil");
    std::string unsupported = program;
    unsupported.replace(
        unsupported.find("    } -> (x);"), std::string::npos,
        "        tensor<fp32, [1, 4]> y = frobnicate(x = x)[name = string(\"y\")];\n"
        "    } -> (y);\n}\n");
    const struct {
        const char* name;
        std::string served;
        std::string cached;
        bool loads;
    } cases[] = {
        // Cut inside the first constant's type: a complete text would read as a type error.
        {"cut program", program, program.substr(0, program.find("fp32, [16]") + 2), true},
        {"unsupported operation", unsupported, unsupported, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs_.clear();
        fs::remove_all(repoFolder_);
        const int before = hub_.fileRequests(kPlus + "/model.mil");
        for (const auto& bundle : {kPre, kPlus}) {
            for (const auto& [path, content] : bundle_) {
                const bool isProgram = path == "model.mil";
                hub_.put(kCampPlus, bundle + "/" + path, isProgram ? c.served : content);
                platform::testing::writeBytes(repoFolder_ / bundle / path,
                                              isProgram ? c.cached : content);
            }
        }
        auto models = loadBoth();
        ASSERT_EQ(models.ok(), c.loads) << (models ? "" : models.error().description());
        EXPECT_EQ(logged("Deleting cache and re-downloading"), c.loads);
        EXPECT_EQ(hub_.fileRequests(kPlus + "/model.mil") - before, c.loads ? 1 : 0);
        EXPECT_EQ(*readFile(repoFolder_ / kPlus / "model.mil"), c.served);
        if (!c.loads) {
            EXPECT_TRUE(ml::isModelError(*models.error().general(),
                                         ml::ModelErrorKind::runtimeUnavailable));
            EXPECT_NE(models.error().description().find("frobnicate"), std::string::npos)
                << models.error().description();
        }
    }
}

TEST_F(ModelHubLoadingTest, SecondFailureIsDiagnosedAgainstPublishedSizes) {
    publish("{broken");  // the hub itself serves a damaged model
    auto models = loadBoth();
    ASSERT_FALSE(models);
    EXPECT_TRUE(ml::isModelError(*models.error().general(), ml::ModelErrorKind::damagedFile));
    EXPECT_EQ(hub_.fileRequests(kPlus + "/metadata.json"), 2);  // one deletion, one retry
    EXPECT_TRUE(logged("Load still failing but all " + std::to_string(2 * bundle_.size()) +
                       " required campplus files match their published HuggingFace sizes"));
}

TEST_F(ModelHubLoadingTest, FailuresThatSayNothingAboutTheFilesKeepTheCache) {
    struct Case {
        std::string name;
        Error error;
        std::string logPrefix;
    };
    const Case cases[] = {
        {"cancelled", {"cancelled", "The request was canceled."}, "Load canceled; preserving"},
        {"model cancelled", ml::modelError(ml::ModelErrorKind::cancelled, "stopped"),
         "Load canceled; preserving"},
        {"timeout", {"timeout", "timed out"}, "Load failed with transient network error"},
        {"runtime unavailable",
         ml::modelError(ml::ModelErrorKind::runtimeUnavailable, "no runtime"),
         "Load failed because the model cannot run here"},
    };
    publish();
    writeLocal(kPre, false);
    for (const auto& c : cases) {
        logs_.clear();
        int loads = 0;
        auto result = loadGeneric([&]() -> Result<int> {
            ++loads;
            return fail(c.error);
        });
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error(), HubError(c.error)) << c.name;
        EXPECT_EQ(loads, 1) << c.name;
        EXPECT_TRUE(logged(c.logPrefix)) << c.name;
        EXPECT_TRUE(fs::exists(repoFolder_ / kPre / "metadata.json")) << c.name;
    }
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST_F(ModelHubLoadingTest, GenericLoadRetriesOnceAfterDamage) {
    publish();
    writeLocal(kPre, false);
    int loads = 0;
    auto result = loadGeneric([&]() -> Result<int> {
        if (++loads == 1)
            return fail(ml::modelError(ml::ModelErrorKind::damagedFile, "bad"));
        return 7;
    });
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_EQ(*result, 7);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(hub_.fileRequests(kPre + "/metadata.json"), 1);
}

TEST_F(ModelHubLoadingTest, OfflineWorksFromTheCacheAndRefusesAnIncompleteOne) {
    publish();
    writeLocal(kPre, false);
    writeLocal(kPlus, false);
    setHubOfflineMode(true);
    ASSERT_TRUE(loadBoth());

    platform::testing::writeBytes(repoFolder_ / kPre / "weights" / "weight.bin.partial", "x");
    int loads = 0;
    auto result = loadGeneric([&]() -> Result<int> {
        ++loads;
        return 1;
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), HubError(DownloadError::modelMissing("campplus", {kPre})));
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(logged("Offline mode: required models missing or incomplete at <private>: [\"" +
                       kPre + "\"]"));
    EXPECT_EQ(hub_.listingRequests(), 0);
}

TEST_F(ModelHubLoadingTest, TwoLoadsOfOneRepositoryAtOnceShareOneDownload) {
    publish();
    HubResult<LoadedModels> first = fail(HubError(DownloadError::invalidResponse()));
    HubResult<LoadedModels> second = fail(HubError(DownloadError::invalidResponse()));
    std::thread a([&] { first = loadBoth(); });
    std::thread b([&] { second = loadBoth(); });
    a.join();
    b.join();
    ASSERT_TRUE(first) << first.error().description();
    ASSERT_TRUE(second) << second.error().description();
    // Without the repository lock both would see the files missing and fetch (and overwrite)
    // every one of them.
    for (const auto& [path, content] : bundle_) {
        EXPECT_EQ(hub_.fileRequests(kPre + "/" + path), 1) << path;
        EXPECT_EQ(hub_.fileRequests(kPlus + "/" + path), 1) << path;
    }
}

TEST_F(ModelHubLoadingTest, DiagnosisReportsTruncatedFiles) {
    hub_.put(kCampPlus, kPlus + "/weights/weight.bin", std::string(1000, 'w'));
    hub_.put(kCampPlus, kPlus + "/coremldata.bin", "abc");
    hub_.put(kCampPlus, "Other.mlmodelc/coremldata.bin", "zzz");
    platform::testing::writeBytes(repoFolder_ / kPlus / "weights" / "weight.bin",
                                  std::string(10, 'w'));
    platform::testing::writeBytes(repoFolder_ / kPlus / "coremldata.bin", "abcdef");
    ModelHub::diagnoseLoadFailure(Repo::campPlus, root_, makeModelFileSet({kPlus}), hub_.context());
    const auto messages = logs_.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("Load still failing and 1 campplus file(s) are smaller"));
    EXPECT_TRUE(messages[0].ends_with(": " + kPlus + "/weights/weight.bin (10/1000 bytes)"));

    logs_.clear();
    setHubOfflineMode(true);
    ModelHub::diagnoseLoadFailure(Repo::campPlus, root_, makeModelFileSet({kPlus}), hub_.context());
    EXPECT_TRUE(logs_.messages().empty());
}

TEST_F(ModelHubLoadingTest, DiagnosisHelpers) {
    const std::vector<std::string> paths = {"160ms/Encoder.mlmodelc", "vocab.json"};
    EXPECT_TRUE(ModelHub::matchesRequiredPath("160ms", true, paths));
    EXPECT_TRUE(ModelHub::matchesRequiredPath("160ms/Encoder.mlmodelc", true, paths));
    EXPECT_TRUE(ModelHub::matchesRequiredPath("160ms/Encoder.mlmodelc/weights", true, paths));
    EXPECT_FALSE(ModelHub::matchesRequiredPath("160ms/Decoder.mlmodelc", true, paths));
    EXPECT_FALSE(ModelHub::matchesRequiredPath("160ms", false, paths));
    EXPECT_TRUE(ModelHub::matchesRequiredPath("vocab.json", false, paths));
    EXPECT_FALSE(ModelHub::matchesRequiredPath("vocab.json.bak", false, paths));

    platform::testing::writeBytes(repoFolder_ / "a.bin", std::string(5, 'a'));
    platform::testing::writeBytes(repoFolder_ / "big.bin", std::string(50, 'b'));
    const std::vector<RemoteFile> files = {{"160ms/a.bin", 8},     {"160ms/big.bin", 20},
                                           {"160ms/none.bin", 3},  {"160ms/unsized.bin", -1},
                                           {"160ms/empty.bin", 0}, {"../x.bin", 4}};
    EXPECT_EQ(ModelHub::truncatedFiles(files, repoFolder_, "160ms"),
              (std::vector<std::string>{"../x.bin (0/4 bytes)", "a.bin (5/8 bytes)",
                                        "none.bin (0/3 bytes)"}));
}

}  // namespace
}  // namespace korvane::speech
