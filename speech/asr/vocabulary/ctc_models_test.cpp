// The CTC model bundle: its vocabulary file, the presence check, downloads from a loopback hub
// (skipped when present, forced afresh, refused offline) and the hub and direct loads.

#include "speech/asr/vocabulary/ctc_models.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/models/asr_models_error.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCtcRepository = "Tamberforge/parakeet-ctc-110m-coreml";

std::string ctcModelsText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CtcModelVariantTest, VariantsNameTheirRepositories) {
    EXPECT_EQ(ctcModelVariantFromRawValue("ctc110m"), CtcModelVariant::ctc110m);
    EXPECT_EQ(ctcModelVariantFromRawValue("ctc06b"), CtcModelVariant::ctc06b);
    EXPECT_EQ(ctcModelVariantFromRawValue("CTC110M"), std::nullopt);
    EXPECT_EQ(displayName(CtcModelVariant::ctc06b), "Parakeet CTC 0.6B (pure)");
    EXPECT_EQ(folderName(repo(CtcModelVariant::ctc110m)), "parakeet-ctc-110m-coreml");
    EXPECT_EQ(repositoryId(repo(CtcModelVariant::ctc06b)), "Tamberforge/parakeet-ctc-0.6b-coreml");
}

class CtcModelsTest : public ::testing::Test {
protected:
    void SetUp() override { testing::registerTinyCtcPrograms(); }
    void TearDown() override { testing::unregisterTinyCtcPrograms(); }

    void publish() {
        const fs::path scratch = folder_.path() / "hub";
        testing::writeTinyCtcFolder(scratch, testing::tinyCtcTokenizerJson({{"jo", 5}}));
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (entry.is_regular_file())
                hub_.put(kCtcRepository, entry.path().lexically_relative(scratch).generic_string(),
                         ctcModelsText(entry.path()));
        }
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    testing::LoopbackHub hub_;
};

TEST_F(CtcModelsTest, VocabularyKeepsDecimalKeysOfTextValues) {
    struct Case {
        const char* name;
        std::string file;
        TokenVocabulary expected;
    };
    const Case cases[] = {
        {"signed keys",
         R"({"0": "a", "+1": "b", "-2": "c", "x": "d"})",
         {{0, "a"}, {1, "b"}, {-2, "c"}}},
        {"a number among the values", R"({"0": "a", "1": 2})", {}},
        {"an array", R"(["a", "b"])", {}},
        {"too large a key", R"({"99999999999999999999": "a", "3": "b"})", {{3, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_.path() / c.name;
        platform::testing::writeBytes(folder / "vocab.json", c.file);
        auto vocabulary = CtcModels::loadVocabulary(folder);
        ASSERT_TRUE(vocabulary) << vocabulary.error().message;
        EXPECT_EQ(*vocabulary, c.expected);
    }
    auto missing = CtcModels::loadVocabulary(folder_.path() / "none");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              AsrModelsError::modelNotFound("vocab.json", folder_.path() / "none" / "vocab.json")
                  .toError());
    platform::testing::writeBytes(folder_.path() / "cut" / "vocab.json", R"({"0": )");
    EXPECT_FALSE(CtcModels::loadVocabulary(folder_.path() / "cut"));
}

TEST_F(CtcModelsTest, DownloadFetchesOnceAndForceStartsAfresh) {
    publish();
    auto folder =
        CtcModels::download(std::nullopt, CtcModelVariant::ctc110m, false, &hub_.context());
    ASSERT_TRUE(folder) << folder.error().description();
    EXPECT_EQ(*folder, *CtcModels::defaultCacheDirectory(CtcModelVariant::ctc110m));
    EXPECT_TRUE(CtcModels::modelsExist(*folder));
    EXPECT_TRUE(fs::exists(*folder / "tokenizer.json"));
    const int fetched = hub_.totalFileRequests();

    // Complete: the hub is not asked at all.
    const int listings = hub_.listingRequests();
    ASSERT_TRUE(CtcModels::download(*folder, CtcModelVariant::ctc110m, false, &hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
    EXPECT_EQ(hub_.listingRequests(), listings);

    // Without its vocabulary the folder is not complete.
    fs::remove(*folder / "vocab.json");
    EXPECT_FALSE(CtcModels::modelsExist(*folder));

    // Forced: the folder goes first, so a stray file does not survive.
    platform::testing::writeBytes(*folder / "stray.txt", "old");
    ASSERT_TRUE(CtcModels::download(*folder, CtcModelVariant::ctc110m, true, &hub_.context()));
    EXPECT_FALSE(fs::exists(*folder / "stray.txt"));
    EXPECT_TRUE(CtcModels::modelsExist(*folder));
    EXPECT_GT(hub_.totalFileRequests(), fetched);
}

TEST_F(CtcModelsTest, HubLoadUsesTheRepositoryFolderAndTheGivenVocabulary) {
    publish();
    const fs::path root = folder_.path() / "Models";
    const fs::path elsewhere = root / "my-ctc";
    platform::testing::writeBytes(elsewhere / "vocab.json", R"({"7": "seven"})");
    auto models = CtcModels::load(elsewhere, CtcModelVariant::ctc110m, &hub_.context());
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_EQ(models->melSpectrogram->folder(),
              root / "parakeet-ctc-110m-coreml" / "MelSpectrogram.mlmodelc");
    EXPECT_EQ(models->vocabulary, (TokenVocabulary{{7, "seven"}}));
    EXPECT_EQ(models->configuration.computeUnits, platform::ml::ComputeUnits::cpuAndNeuralEngine);
    EXPECT_TRUE(models->configuration.allowLowPrecisionAccumulationOnGPU);

    // Offline, a damaged cache is neither fetched again nor deleted.
    const fs::path repoFolder = root / "parakeet-ctc-110m-coreml";
    platform::testing::writeBytes(repoFolder / "AudioEncoder.mlmodelc" / "metadata.json", "{bad");
    setHubOfflineMode(true);
    const int before = hub_.totalFileRequests();
    EXPECT_FALSE(CtcModels::load(repoFolder, CtcModelVariant::ctc110m, &hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), before);
    EXPECT_EQ(ctcModelsText(repoFolder / "AudioEncoder.mlmodelc" / "metadata.json"), "{bad");
    // Online, the cache is deleted and fetched again once.
    setHubOfflineMode(false);
    auto recovered =
        CtcModels::downloadAndLoad(repoFolder, CtcModelVariant::ctc110m, &hub_.context());
    ASSERT_TRUE(recovered) << recovered.error().description();
    EXPECT_GT(hub_.totalFileRequests(), before);
}

TEST_F(CtcModelsTest, DirectLoadReadsTheFolderItself) {
    const fs::path folder = folder_.path() / "direct";
    testing::writeTinyCtcFolder(folder, testing::tinyCtcTokenizerJson({}));
    auto models = CtcModels::loadDirect(folder, CtcModelVariant::ctc06b);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->variant, CtcModelVariant::ctc06b);
    EXPECT_EQ(models->vocabulary.size(), 2u);
    fs::remove_all(folder / "AudioEncoder.mlmodelc");
    auto missing = CtcModels::loadDirect(folder, CtcModelVariant::ctc06b);
    ASSERT_FALSE(missing);
    EXPECT_EQ(
        missing.error(),
        AsrModelsError::modelNotFound("AudioEncoder", folder / "AudioEncoder.mlmodelc").toError());
}

}  // namespace
}  // namespace korvane::speech
