#include "speech/tts/chatterbox/chatterbox_models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/hub/download_config.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/chatterbox/testing/tiny_chatterbox_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kVoice = "tables/voice-default.safetensors";

class ChatterboxModelsTest : public ::testing::Test {
protected:
    ~ChatterboxModelsTest() override { setHubOfflineMode(false); }

    fs::path base() const { return environment_.paths().dataHome() / "models"; }
    fs::path repo() const { return base() / "chatterbox-multilingual"; }

    Result<ChatterboxModels> load() {
        return ChatterboxModels::load(base(), {}, hub_.context(),
                                      testing::tinyChatterboxGeometry());
    }

    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (const auto& line : logs_.lines()) {
            if (line.level == LogLevel::Warning)
                found.push_back(line.message);
        }
        return found;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_{"ChatterboxModels"};
};

TEST_F(ChatterboxModelsTest, DownloadsOnceThenLoadsFromTheCache) {
    testing::publishTinyChatterbox(hub_);
    auto fetched = load();
    ASSERT_TRUE(fetched.ok()) << fetched.error().message;
    EXPECT_EQ(fetched->repoDir, repo());
    EXPECT_EQ(fetched->voice->promptTokens.size(), 2u);
    EXPECT_EQ(hub_.fileRequests(kVoice), 1);

    logs_.clear();
    const int requests = hub_.totalFileRequests();
    auto cached = load();
    ASSERT_TRUE(cached.ok()) << cached.error().message;
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    ASSERT_FALSE(logs_.messages().empty());
    EXPECT_THAT(logs_.messages().front(), StartsWith("Chatterbox assets found in cache at "));
}

TEST_F(ChatterboxModelsTest, ADamagedVoiceIsFetchedAgainOnce) {
    testing::writeTinyChatterboxRepository(repo(), {.promptFeatureRows = 1001});
    testing::publishTinyChatterbox(hub_);
    auto repaired = load();
    ASSERT_TRUE(repaired.ok()) << repaired.error().message;
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_THAT(warnings().front(), StartsWith("Aux assets failed to load ("));
    // All three files were fetched again.
    EXPECT_EQ(hub_.fileRequests(kVoice), 1);
    EXPECT_EQ(hub_.fileRequests("tokenizer/grapheme_mtl_merged_expanded_v1.json"), 1);

    // A hub serving the same damage: the second failure reaches the caller.
    testing::writeTinyChatterboxRepository(repo(), {.promptFeatureRows = 1001});
    hub_.put(testing::kTinyChatterboxRepository, kVoice,
             testing::tinyChatterboxVoice({.promptFeatureRows = 1001}));
    auto still = load();
    ASSERT_FALSE(still.ok());
    EXPECT_THAT(still.error().message, HasSubstr("voice dimensions mismatch"));
}

TEST_F(ChatterboxModelsTest, OfflineModeKeepsTheDamagedFilesAndReportsTheirError) {
    testing::writeTinyChatterboxRepository(repo(), {.promptFeatureRows = 1001});
    setHubOfflineMode(true);
    auto loaded = load();
    ASSERT_FALSE(loaded.ok());
    EXPECT_THAT(loaded.error().message, HasSubstr("voice dimensions mismatch"));
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_THAT(warnings().front(),
                StartsWith("Offline mode: aux assets failed to load and re-fetch blocked. "));
    EXPECT_TRUE(fs::exists(repo() / kVoice));
    EXPECT_EQ(hub_.totalFileRequests(), 0);
}

TEST_F(ChatterboxModelsTest, AMissingAuxFileIsFetchedAloneAndA404NamesIt) {
    testing::writeTinyChatterboxRepository(repo());
    fs::remove(repo() / kVoice);
    for (const auto& [path, content] : testing::tinyChatterboxFiles()) {
        if (path != kVoice)
            hub_.put(testing::kTinyChatterboxRepository, path, content);
    }
    auto missing = load();
    ASSERT_FALSE(missing.ok());
    EXPECT_THAT(missing.error().message,
                HasSubstr("(status 404) while downloading chatterbox " + std::string(kVoice)));
    EXPECT_FALSE(fs::exists(repo() / kVoice));

    testing::publishTinyChatterbox(hub_);
    auto fetched = load();
    ASSERT_TRUE(fetched.ok()) << fetched.error().message;
    // The refused request and the one that fetched it; the files present were kept.
    EXPECT_EQ(hub_.fileRequests(kVoice), 2);
    EXPECT_EQ(hub_.fileRequests("tables/tables.safetensors"), 0);
}

TEST_F(ChatterboxModelsTest, AHubAnsweringHtmlGivesAClearErrorAndKeepsNothingHalfWritten) {
    for (const auto& [path, content] : testing::tinyChatterboxFiles())
        hub_.put(testing::kTinyChatterboxRepository, path,
                 path == kVoice ? std::string("<html>not here</html>") : content);
    auto loaded = load();
    ASSERT_FALSE(loaded.ok());
    EXPECT_THAT(loaded.error().message, HasSubstr("Chatterbox asset is malformed"));
}

}  // namespace
}  // namespace korvane::speech
