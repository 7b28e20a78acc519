// Making a classifier: the model contract, model files by path or file URL (packages compiled in
// the private temporary folder, with and without links), and the model from a loopback hub with
// its cache recovery.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/asr/quorrel/quorrel_manager.h"
#include "speech/asr/quorrel/testing/tiny_quorrel_model.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/models/model_cache.h"
#include "speech/models/models_directory.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

constexpr const char* kQuorrelRepository = "Tamberforge/quorrel-coreml";
constexpr const char* kQuorrelFile = "quorrel_fp16_options32.mlmodelc";

std::string quorrelLoadingText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuorrelLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { testing::registerTinyQuorrelProgram(); }
    void TearDown() override {
        ml::unregisterTestModelForTest(testing::kTinyQuorrelProgram);
        for (const auto& name : extraPrograms_)
            ml::unregisterTestModelForTest(name);
    }

    // A compiled folder of a program registered with `description`.
    fs::path folderWith(const std::string& name, ml::ModelDescription description) {
        const std::string program = "quorrel_contract_" + name;
        testing::registerTinyQuorrelProgram(program, std::move(description));
        extraPrograms_.push_back(program);
        const fs::path folder = folder_.path() / (program + ".mlmodelc");
        testing::writeTinyQuorrelFolder(folder, program);
        return folder;
    }

    std::vector<std::string> temporaryNames() const {
        std::vector<std::string> names;
        for (const auto& entry :
             fs::directory_iterator(*environment_.paths().temporaryContentFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    std::vector<std::string> extraPrograms_;
};

TEST_F(QuorrelLoadingTest, ModelsMustMeetTheTensorContract) {
    using Edit = std::function<void(ml::ModelDescription&)>;
    auto input = [](ml::ModelDescription& d, const char* name) -> ml::FeatureDescription& {
        for (auto& feature : d.inputs)
            if (feature.name == name)
                return feature;
        return d.inputs.front();
    };
    auto output = [](ml::ModelDescription& d, const char* name) -> ml::FeatureDescription& {
        for (auto& feature : d.outputs)
            if (feature.name == name)
                return feature;
        return d.outputs.front();
    };
    struct Case {
        const char* name;
        Edit edit;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {"sound", [](ml::ModelDescription&) {}, std::nullopt},
        {"extra_output",
         [&](ml::ModelDescription& d) {
             auto extra = output(d, "logits");
             extra.name = "embedding";
             extra.shape = {1, 8};
             d.outputs.push_back(extra);
         },
         std::nullopt},
        {"mask_float",
         [&](ml::ModelDescription& d) {
             input(d, "option_mask").dataType = ml::MultiArrayDataType::Float32;
         },
         "Unexpected shape or type for option_mask"},
        {"mask_16",
         [&](ml::ModelDescription& d) {
             input(d, "option_mask").shape = {1, 16};
         },
         "Unexpected shape or type for option_mask"},
        {"context_rank", [&](ml::ModelDescription& d) { input(d, "context_ids").shape = {224}; },
         "Unexpected shape or type for context_ids"},
        {"extra_input",
         [&](ml::ModelDescription& d) {
             auto extra = input(d, "option_mask");
             extra.name = "temperature";
             d.inputs.push_back(extra);
         },
         "Unexpected input names"},
        {"missing_input", [](ml::ModelDescription& d) { d.inputs.pop_back(); },
         "Unexpected input names"},
        {"logits_missing", [](ml::ModelDescription& d) { d.outputs.erase(d.outputs.begin()); },
         "Unexpected shape or type for logits"},
        {"probabilities_half",
         [&](ml::ModelDescription& d) {
             output(d, "probabilities").dataType = ml::MultiArrayDataType::Float16;
         },
         "Unexpected shape or type for probabilities"},
        {"logits_wide",
         [&](ml::ModelDescription& d) {
             output(d, "logits").shape = {1, 33};
         },
         "Unexpected shape or type for logits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ml::ModelDescription description = testing::tinyQuorrelDescription();
        c.edit(description);
        const fs::path folder = folderWith(c.name, description);
        auto manager = QuorrelManager::load(folder.string(), ml::ComputeUnits::cpuOnly);
        if (!c.failure) {
            ASSERT_TRUE(manager) << manager.error().message;
            EXPECT_EQ((*manager)->model().folder(), folder);
            EXPECT_EQ((*manager)->model().configuration().computeUnits, ml::ComputeUnits::cpuOnly);
            continue;
        }
        ASSERT_FALSE(manager);
        EXPECT_EQ(manager.error(), QuorrelError::invalidModel(*c.failure).toError());
        EXPECT_EQ(manager.error().message, "Invalid QUORREL model: " + *c.failure);
    }
}

TEST_F(QuorrelLoadingTest, LocationsMustBeLocalModelFiles) {
    const fs::path spaced = folder_.path() / "with space" / "Quorrel.mlmodelc";
    testing::writeTinyQuorrelFolder(spaced);
    struct Case {
        std::string location;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {"file://" + (folder_.path() / "with%20space" / "Quorrel.mlmodelc").string(), std::nullopt},
        {"FILE://localhost" + spaced.string(), std::nullopt},
        {spaced.string(), std::nullopt},
        {"https://hub.example/Quorrel.mlmodelc", "A local file URL is required"},
        {"file://host.example/Quorrel.mlmodelc", "A local file URL is required"},
        {"", "A local file URL is required"},
        {(folder_.path() / "model.bin").string(), "Expected a .mlpackage or .mlmodelc URL"},
        {"file://" + (folder_.path() / "Quorrel").string(),
         "Expected a .mlpackage or .mlmodelc URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        auto manager = QuorrelManager::load(c.location, ml::ComputeUnits::all);
        if (c.failure) {
            ASSERT_FALSE(manager);
            EXPECT_EQ(manager.error(), QuorrelError::invalidModel(*c.failure).toError());
        } else {
            ASSERT_TRUE(manager) << manager.error().message;
            EXPECT_EQ((*manager)->model().folder(), spaced);
        }
    }
    // A missing compiled folder is the model layer's error, passed on.
    auto missing =
        QuorrelManager::load((folder_.path() / "gone.mlmodelc").string(), ml::ComputeUnits::all);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().code.starts_with("ml.model.")) << missing.error().code;
}

TEST_F(QuorrelLoadingTest, PackagesCompileInThePrivateFolderAndTheirCopyGoes) {
    const fs::path plain = folder_.path() / "plain" / "Quorrel.mlpackage";
    platform::testing::writeModelPackage(plain, testing::kTinyQuorrelProgram);
    auto fromPlain = QuorrelManager::load(plain.string(), ml::ComputeUnits::cpuAndNeuralEngine);
    ASSERT_TRUE(fromPlain) << fromPlain.error().message;
    const fs::path base = *environment_.paths().temporaryContentFolder();
    EXPECT_EQ((*fromPlain)->model().folder().parent_path().parent_path(), base);
    EXPECT_EQ((*fromPlain)->model().folder().filename(), "Quorrel.mlmodelc");
    ASSERT_EQ(temporaryNames().size(), 1u);
    EXPECT_TRUE(temporaryNames()[0].starts_with("quorrel-compiled-"));

    // A package whose weights are a link to a file inside it.
    const fs::path linked = folder_.path() / "linked" / "Quorrel.mlpackage";
    platform::testing::writeModelPackage(linked, testing::kTinyQuorrelProgram);
    const fs::path weights = linked / "Data" / "com.apple.CoreML" / "weights" / "weight.bin";
    fs::rename(weights, linked / "weight-store.bin");
    fs::create_symlink(linked / "weight-store.bin", weights);
    auto fromLinked = QuorrelManager::load("file://" + linked.string(), ml::ComputeUnits::all);
    ASSERT_TRUE(fromLinked) << fromLinked.error().message;
    EXPECT_EQ(quorrelLoadingText((*fromLinked)->model().folder() / "weights" / "weight.bin"),
              quorrelLoadingText(linked / "weight-store.bin"));
    // Two compiled folders and no UUID copy left.
    for (const auto& name : temporaryNames())
        EXPECT_TRUE(name.starts_with("quorrel-compiled-")) << name;
    EXPECT_EQ(temporaryNames().size(), 2u);

    // A looping package fails before anything is compiled.
    const fs::path looping = folder_.path() / "looping" / "Quorrel.mlpackage";
    platform::testing::writeModelPackage(looping, testing::kTinyQuorrelProgram);
    fs::create_directory_symlink(looping / "Data", looping / "Data" / "again");
    auto fromLooping = QuorrelManager::load(looping.string(), ml::ComputeUnits::all);
    ASSERT_FALSE(fromLooping);
    EXPECT_EQ(fromLooping.error(),
              QuorrelError::invalidModel("Package contains a symbolic-link cycle").toError());
    EXPECT_EQ(temporaryNames().size(), 2u);

    // A package the compiler refuses: its error, and still no copy left.
    const fs::path broken = folder_.path() / "broken" / "Quorrel.mlpackage";
    platform::testing::writeModelPackage(broken, testing::kTinyQuorrelProgram);
    fs::remove(broken / "Manifest.json");
    fs::create_symlink(broken / "Data" / "com.apple.CoreML" / "model.mlmodel", broken / "link");
    auto fromBroken = QuorrelManager::load(broken.string(), ml::ComputeUnits::all);
    ASSERT_FALSE(fromBroken);
    EXPECT_TRUE(fromBroken.error().code.starts_with("ml.model.")) << fromBroken.error().code;
    for (const auto& name : temporaryNames())
        EXPECT_TRUE(name.starts_with("quorrel-compiled-")) << name;
}

class QuorrelHubTest : public QuorrelLoadingTest {
protected:
    // The hub's copy of the model, naming `program`.
    void publish(const std::string& program) {
        const fs::path scratch = folder_.path() / "hub" / program / kQuorrelFile;
        testing::writeTinyQuorrelFolder(scratch, program);
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (entry.is_regular_file()) {
                hub_.put(kQuorrelRepository,
                         std::string(kQuorrelFile) + "/" +
                             entry.path().lexically_relative(scratch).generic_string(),
                         quorrelLoadingText(entry.path()));
            }
        }
    }

    testing::LoopbackHub hub_;
};

TEST_F(QuorrelHubTest, ModelIsFetchedIntoItsFolderAndLoaded) {
    publish(testing::kTinyQuorrelProgram);
    const fs::path root = folder_.path() / "Models";
    auto manager =
        QuorrelManager::downloadAndLoad(root, ml::ComputeUnits::cpuOnly, {}, &hub_.context());
    ASSERT_TRUE(manager) << manager.error().description();
    EXPECT_EQ((*manager)->model().folder(), root / "quorrel" / kQuorrelFile);
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);

    // Cached: nothing is fetched again.
    auto again =
        QuorrelManager::downloadAndLoad(root, ml::ComputeUnits::cpuOnly, {}, &hub_.context());
    ASSERT_TRUE(again) << again.error().description();
    EXPECT_EQ(hub_.totalFileRequests(), fetched);

    // No root given: the package's models root.
    auto defaulted =
        QuorrelManager::downloadAndLoad(std::nullopt, ml::ComputeUnits::all, {}, &hub_.context());
    ASSERT_TRUE(defaulted) << defaulted.error().description();
    EXPECT_EQ((*defaulted)->model().folder(),
              defaultModelsRootDirectory(environment_.paths()) / "quorrel" / kQuorrelFile);
}

TEST_F(QuorrelHubTest, DamagedCacheIsFetchedAgainOnce) {
    publish(testing::kTinyQuorrelProgram);
    const fs::path root = folder_.path() / "Models";
    const fs::path cached = root / "quorrel" / kQuorrelFile;
    testing::writeTinyQuorrelFolder(cached);
    platform::testing::writeBytes(cached / "metadata.json", "{broken");
    auto manager =
        QuorrelManager::downloadAndLoad(root, ml::ComputeUnits::all, {}, &hub_.context());
    ASSERT_TRUE(manager) << manager.error().description();
    EXPECT_GT(hub_.totalFileRequests(), 0);
    EXPECT_NE(quorrelLoadingText(cached / "metadata.json"), "{broken");
}

TEST_F(QuorrelHubTest, HubModelBreakingTheContractOrOfflineFails) {
    auto description = testing::tinyQuorrelDescription();
    description.inputs.pop_back();
    testing::registerTinyQuorrelProgram("quorrel_hub_short", description);
    extraPrograms_.push_back("quorrel_hub_short");
    publish("quorrel_hub_short");
    const fs::path root = folder_.path() / "Models";
    auto manager =
        QuorrelManager::downloadAndLoad(root, ml::ComputeUnits::all, {}, &hub_.context());
    ASSERT_FALSE(manager);
    EXPECT_EQ(manager.error().toError(),
              QuorrelError::invalidModel("Unexpected input names").toError());

    setHubOfflineMode(true);
    const int before = hub_.totalFileRequests();
    auto offline = QuorrelManager::downloadAndLoad(folder_.path() / "Elsewhere",
                                                   ml::ComputeUnits::all, {}, &hub_.context());
    ASSERT_FALSE(offline);
    EXPECT_EQ(hub_.totalFileRequests(), before);
}

}  // namespace
}  // namespace korvane::speech
