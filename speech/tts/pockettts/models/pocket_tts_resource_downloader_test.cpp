// The PocketTTS downloads against a loopback hub: what a pack download leaves out, how a cached
// pack is repaired, and single voice files.

#include "speech/tts/pockettts/models/pocket_tts_resource_downloader.h"

#include <gtest/gtest.h>

#include "core/testing/temp_folder.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"
#include "speech/tts/pockettts/testing/tiny_pocket_tts_models.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace Downloader = PocketTtsResourceDownloader;

TEST(PocketTtsDownloadRulesTest, SkipsWhatThePlacementDoesNotUse) {
    const auto gpu =
        Downloader::requiredEntries(PocketTtsPrecision::fp16, PocketTtsModelPlacement::gpu);
    const auto ane =
        Downloader::requiredEntries(PocketTtsPrecision::int8, PocketTtsModelPlacement::ane);
    struct Case {
        const char* path;
        bool skipGpu, skipAne;
    };
    for (const Case& c : std::vector<Case>{
             {"v2.1/english/cond_prefill_ane.mlmodelc/weights/weight.bin", true, false},
             {"v2.1/english/cond_prefill.mlmodelc/model.mil", false, true},
             {"v2.1/english/flowlm_stepv2.mlmodelc", true, true},
             {"v2.1/english/constants/x.npy", true, true},
             {"v2.1/english/flowlm_step.mlpackage", true, true},
             {"v2.1/english/x.mlpackage/Data/model.mlmodel", true, true},
             {"v2.1/english/constants_bin/tokenizer.model", false, false},
             {"v2.1/english/verify.wav", true, true},
             {"v2.1/english/mimi_encoderv3.mlmodelc/coremldata.bin", true, true},
             {"v2.1/english/README.md", false, false},
         }) {
        EXPECT_EQ(Downloader::shouldSkipRepoFile(c.path, gpu), c.skipGpu) << c.path;
        EXPECT_EQ(Downloader::shouldSkipRepoFile(c.path, ane), c.skipAne) << c.path;
    }
}

class PocketTtsDownloaderTest : public testing::ModelHubFixture {
protected:
    Downloader::Access access() { return {cache_.path(), hub_.context()}; }
    fs::path pack() const { return cache_.path() / "Models" / "pocket-tts" / "v2.1" / "english"; }
    korvane::testing::TempFolder cache_;
};

TEST_F(PocketTtsDownloaderTest, RepairsACachedPackWithoutDownloadingIt) {
    testing::writeTinyPocketPack(pack());
    fs::remove(pack() / "constants_bin" / "bos_before_voice.bin");
    platform::testing::writeBytes(pack() / "flowlm_stepv2.mlmodelc" / "coremldata.bin", "x");
    // The missing voice-start vector is fetched once; the hub has none: a warning, the pack is
    // still used.
    const auto folder =
        Downloader::ensureModels(PocketTtsLanguage::english, access(), PocketTtsPrecision::fp16,
                                 PocketTtsModelPlacement::gpu);
    ASSERT_TRUE(folder.ok()) << folder.error().message;
    EXPECT_EQ(*folder, pack());
    EXPECT_FALSE(fs::exists(pack() / "flowlm_stepv2.mlmodelc"));
    EXPECT_EQ(logged("Removed unused PocketTTS variant on disk: flowlm_stepv2.mlmodelc"), 1);
    EXPECT_EQ(hub_.listingRequests(), 0);
    bool warned = false;
    for (const auto& line : logs_.messages())
        warned =
            warned || (line.starts_with("Failed to backfill bos_before_voice.bin for english") &&
                       line.ends_with("shipped snapshot voices are unaffected."));
    EXPECT_TRUE(warned);
    EXPECT_FALSE(fs::exists(pack() / "constants_bin" / "bos_before_voice.bin"));

    hub_.put(testing::kTinyPocketRepository, "v2.1/english/constants_bin/bos_before_voice.bin",
             testing::floatBytes(std::vector<float>(1024, 0.5f)));
    ASSERT_TRUE(Downloader::ensureModels(PocketTtsLanguage::english, access(),
                                         PocketTtsPrecision::fp16, PocketTtsModelPlacement::gpu)
                    .ok());
    EXPECT_EQ(fs::file_size(pack() / "constants_bin" / "bos_before_voice.bin"), 4096u);
}

TEST_F(PocketTtsDownloaderTest, FetchesVoicesByTheirKeptName) {
    testing::writeTinyPocketPack(pack());
    hub_.put(testing::kTinyPocketRepository, "v2.1/english/constants_bin/Alba2.safetensors",
             testing::tinyVoiceFile());
    auto voice = Downloader::ensureVoice("Alba-2", PocketTtsLanguage::english, pack(), access());
    ASSERT_TRUE(voice.ok()) << voice.error().message;
    EXPECT_TRUE(fs::exists(pack() / "constants_bin" / "Alba2.safetensors"));
    const int requests = hub_.totalFileRequests();
    EXPECT_EQ(Downloader::ensureVoice("...", PocketTtsLanguage::english, pack(), access())
                  .error()
                  .message,
              "Processing failed: Invalid voice name: ...");
    EXPECT_TRUE(
        Downloader::ensureVoice("Alba-2", PocketTtsLanguage::english, pack(), access()).ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(PocketTtsDownloaderTest, TheStatefulPlacementNeedsItsInstalledModel) {
    testing::publishTinyPocketPack(hub_);
    const auto folder =
        Downloader::ensureModels(PocketTtsLanguage::english, access(), PocketTtsPrecision::fp16,
                                 PocketTtsModelPlacement::aneState);
    ASSERT_FALSE(folder.ok());
    EXPECT_TRUE(folder.error().message.starts_with(
        "Model pocket_state.mlmodelc is required for the `.aneState` placement"))
        << folder.error().message;
    EXPECT_TRUE(fs::exists(pack() / "mimi_decoder.mlmodelc" / "model.mil"));
    EXPECT_FALSE(fs::exists(pack() / "cond_prefill.mlmodelc"));
}

}  // namespace
}  // namespace korvane::speech
