#include "speech/tts/luxtts/luxtts_model_store.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/testing/tiny_luxtts_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Kind = LuxTtsError::Kind;
using platform::ml::ComputeUnits;

class LuxTtsModelStoreTest : public ::testing::Test {
protected:
    LuxTtsModelStoreTest() {
        testing::publishTinyLuxTtsRepository(hub_, testing::tinyLuxTtsRepository("gpu"));
        testing::publishTinyLuxTtsRepository(hub_, testing::tinyLuxTtsRepository("ane"));
    }

    std::unique_ptr<LuxTtsModelStore> store(std::optional<fs::path> directory,
                                            std::string variant = "gpu",
                                            std::optional<ComputeUnits> units = std::nullopt) {
        return std::make_unique<LuxTtsModelStore>(std::move(directory), std::move(variant), units,
                                                  hub_.context());
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    platform::testing::TempFolder scratch_;
};

TEST_F(LuxTtsModelStoreTest, DownloadsOnceIntoTheModelsFolderAndLoadsVocodersOnDemand) {
    korvane::testing::LogCapture logs;
    auto store = this->store(std::nullopt);
    EXPECT_TRUE(LuxTtsError::matches(store->vocoder(282).error(), Kind::notInitialized));
    ASSERT_TRUE(store->loadIfNeeded()) << store->loadIfNeeded().error().message;
    const fs::path repo = environment_.paths().cacheHome() / "tamberlune/Models/luxtts";
    EXPECT_EQ(store->repoDirectory(), repo);
    EXPECT_TRUE(fs::exists(repo / "gpu/FmDecoder.mlmodelc/model.mil"));
    EXPECT_FALSE(fs::exists(repo / "ane"));  // only the chosen variant
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);
    EXPECT_EQ(store->tokenizer()->padId, 0);
    EXPECT_EQ((*store->textEncoder())->configuration().computeUnits, ComputeUnits::cpuAndGPU);

    // Loaded: a second call touches neither the disk nor the log.
    logs.clear();
    ASSERT_TRUE(store->loadIfNeeded());
    EXPECT_TRUE(logs.messages().empty());

    auto vocoder = store->vocoder(555);
    ASSERT_TRUE(vocoder) << vocoder.error().message;
    EXPECT_EQ(*store->vocoder(555), *vocoder);  // opened once
    const auto messages = logs.messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "Loaded vocoder/Vocoder555.mlmodelc (cpuAndGPU)"),
              1);

    // Unloaded: the models are gone, a vocoder loads again from the remembered folder.
    store->unload();
    EXPECT_TRUE(LuxTtsError::matches(store->textEncoder().error(), Kind::notInitialized));
    EXPECT_TRUE(LuxTtsError::matches(store->tokenizer().error(), Kind::notInitialized));
    ASSERT_TRUE(store->vocoder(282));

    // A second store over the complete folder asks the hub for nothing.
    auto again = this->store(std::nullopt);
    ASSERT_TRUE(again->loadIfNeeded());
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
}

TEST_F(LuxTtsModelStoreTest, AnyMissingFileFetchesTheSetAndExtraFilesDoNot) {
    const fs::path base = scratch_.path() / "models";
    testing::writeTinyLuxTtsRepository(base / "luxtts", testing::tinyLuxTtsRepository("gpu"));
    fs::remove(base / "luxtts/config.json");
    ASSERT_TRUE(store(base)->loadIfNeeded());
    EXPECT_EQ(hub_.fileRequests("config.json"), 1);
    EXPECT_EQ(hub_.fileRequests("tokens.txt"), 0);

    // All six present: nothing is fetched, whatever else the folder lacks or holds.
    const int before = hub_.totalFileRequests();
    platform::testing::writeBytes(base / "luxtts/gpu/TextEncoder.mlmodelc/model.mil", "program(");
    const auto damaged = store(base)->loadIfNeeded();
    ASSERT_FALSE(damaged);
    EXPECT_TRUE(LuxTtsError::matches(damaged.error(), Kind::corruptedModel));
    EXPECT_TRUE(damaged.error().message.starts_with(
        "LuxTTS model gpu/TextEncoder.mlmodelc failed to load: "))
        << damaged.error().message;
    EXPECT_EQ(hub_.totalFileRequests(), before);
}

TEST_F(LuxTtsModelStoreTest, AFailedLoadLeavesTheStoreEmptyAndALaterOneRetries) {
    const fs::path base = scratch_.path() / "models";
    testing::writeTinyLuxTtsRepository(base / "luxtts", testing::tinyLuxTtsRepository("gpu"));
    platform::testing::writeBytes(base / "luxtts/tokens.txt", "a\t1\n");
    auto store = this->store(base);
    const auto failed = store->loadIfNeeded();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "LuxTTS tokenizer failure: tokens.txt has no pad token '_'");
    EXPECT_TRUE(LuxTtsError::matches(store->textEncoder().error(), Kind::notInitialized));

    platform::testing::writeBytes(base / "luxtts/tokens.txt", testing::tinyLuxTtsTokens());
    ASSERT_TRUE(store->loadIfNeeded());
    EXPECT_TRUE(store->textEncoder());

    fs::remove_all(base / "luxtts/vocoder/Vocoder282.mlmodelc");
    const auto missing = store->vocoder(282);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "LuxTTS model file not found: vocoder/Vocoder282.mlmodelc");
}

TEST_F(LuxTtsModelStoreTest, HubFailuresBecomeDownloadFailures) {
    hub_.setOverride([](const std::string& path, const httplib::Request&, httplib::Response& r) {
        if (path != "tokens.txt")
            return false;
        r.status = 404;
        r.set_content("<html>not here</html>", "text/html");
        return true;
    });
    auto store = this->store(scratch_.path());
    const auto failed = store->loadIfNeeded();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(LuxTtsError::matches(failed.error(), Kind::downloadFailed));
    EXPECT_TRUE(failed.error().message.starts_with("LuxTTS model download failed: "));
    EXPECT_TRUE(LuxTtsError::matches(store->textEncoder().error(), Kind::notInitialized));
}

TEST_F(LuxTtsModelStoreTest, AVariantThatIsNoFolderNameLoadsNothing) {
    const fs::path base = scratch_.path() / "models";
    testing::writeTinyLuxTtsRepository(base / "luxtts", testing::tinyLuxTtsRepository("gpu"));
    const std::string variants[] = {"", "..", "/gpu", "gpu/../..", std::string("gpu\0x", 5)};
    for (const std::string& variant : variants) {
        const auto failed = store(base, variant)->loadIfNeeded();
        ASSERT_FALSE(failed) << variant;
        EXPECT_TRUE(LuxTtsError::matches(failed.error(), Kind::modelFileNotFound)) << variant;
    }
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST(LuxTtsModelStoreUnitsTest, VariantAneRunsTheMainModelsOnTheNeuralEngine) {
    EXPECT_EQ(LuxTtsModelStore::modelUnits("ane", std::nullopt), ComputeUnits::cpuAndNeuralEngine);
    EXPECT_EQ(LuxTtsModelStore::modelUnits("ANE", std::nullopt), ComputeUnits::cpuAndGPU);
    EXPECT_EQ(LuxTtsModelStore::modelUnits("gpu", std::nullopt), ComputeUnits::cpuAndGPU);
    EXPECT_EQ(LuxTtsModelStore::modelUnits("ane", ComputeUnits::cpuOnly), ComputeUnits::cpuOnly);
    EXPECT_EQ(LuxTtsModelStore::vocoderUnits(std::nullopt), ComputeUnits::cpuAndGPU);
    EXPECT_EQ(LuxTtsModelStore::vocoderUnits(ComputeUnits::all), ComputeUnits::all);
}

}  // namespace
}  // namespace korvane::speech
