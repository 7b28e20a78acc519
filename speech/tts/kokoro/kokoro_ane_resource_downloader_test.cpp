#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/hub/asset_downloader.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/kokoro/kokoro_ane_lexicon.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace downloader = KokoroAneResourceDownloader;

class KokoroAneAssetDownloadTest : public ::testing::Test {
protected:
    void put(const std::string& path, std::string content) {
        hub_.put("Tamberforge/kokoro-82m-coreml", path, std::move(content));
    }
    int logged(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : logs_.messages())
            count += line.starts_with(prefix);
        return count;
    }

    testing::SimSpeechEnvironment environment_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
    platform::testing::TempFolder scratch_;
    const fs::path repo_ = scratch_.path() / "kokoro-82m-coreml/ANE-zh";
};

TEST_F(KokoroAneAssetDownloadTest, MandarinTablesAreRequiredAndTheOptionalOnesDegrade) {
    const auto missing = downloader::ensureMandarinAssets(repo_, hub_.context());
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(AssetDownloaderError::matches(missing.error(),
                                              AssetDownloaderError::Kind::invalidResponse));
    EXPECT_NE(missing.error().message.find("Mandarin G2P asset pinyin_phrases.bin"),
              std::string::npos);
    put("ANE-zh/assets/pinyin_phrases.bin", "phrases");
    put("ANE-zh/assets/pinyin_single.bin", "singles");
    const auto assets = downloader::ensureMandarinAssets(repo_, hub_.context());
    ASSERT_TRUE(assets.ok()) << assets.error().message;
    EXPECT_EQ(*assets, repo_ / "g2p");

    // The second HMM table answers 404: none, one warning; the next call fetches only what is
    // still missing.
    put("ANE-zh/assets/jieba_hmm_start.bin", "start");
    EXPECT_EQ(downloader::ensureJiebaHmm(repo_, hub_.context()), std::nullopt);
    EXPECT_EQ(logged("Jieba HMM asset 'jieba_hmm_trans.bin' unavailable (Unexpected response "
                     "(status 404)"),
              1);
    EXPECT_TRUE(fs::exists(repo_ / "g2p/jieba_hmm_start.bin"));
    put("ANE-zh/assets/jieba_hmm_trans.bin", "trans");
    put("ANE-zh/assets/jieba_hmm_emit.bin", "emit");
    EXPECT_EQ(downloader::ensureJiebaHmm(repo_, hub_.context()), repo_ / "g2p");
    EXPECT_EQ(hub_.fileRequests("ANE-zh/assets/jieba_hmm_start.bin"), 1);

    // g2pW text files without the compiled model that comes with the models: none, no request.
    platform::testing::writeBytes(repo_ / "g2pw/vocab.txt", "v");
    platform::testing::writeBytes(repo_ / "g2pw/POLYPHONIC_CHARS.txt", "p");
    const int requests = hub_.totalFileRequests();
    EXPECT_EQ(downloader::ensureG2pW(repo_, hub_.context()), std::nullopt);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_EQ(logged("g2pW model bundle missing at "), 1);
    fs::create_directories(repo_ / "g2pw/g2pw.mlmodelc");
    EXPECT_EQ(downloader::ensureG2pW(repo_, hub_.context()), repo_ / "g2pw");
}

TEST_F(KokoroAneAssetDownloadTest, MultilingualBundlesAreFetchedOnlyWhereAFileIsMissing) {
    const char* inner[] = {"coremldata.bin", "model.mil", "metadata.json", "weights/weight.bin",
                           "analytics/coremldata.bin"};
    const fs::path shared = scratch_.path() / "kokoro";
    for (const char* bundle :
         {"MultilingualG2PEncoder.mlmodelc", "MultilingualG2PDecoder.mlmodelc"}) {
        for (const char* file : inner) {
            put(std::string(bundle) + "/" + file, "x");
            platform::testing::writeBytes(shared / bundle / file, "x");
        }
    }
    fs::remove(shared / "MultilingualG2PEncoder.mlmodelc/analytics/coremldata.bin");
    ASSERT_TRUE(downloader::ensureMultilingualG2P(scratch_.path(), {}, hub_.context()).ok());
    EXPECT_EQ(hub_.fileRequests("MultilingualG2PDecoder.mlmodelc/model.mil"), 0);
    EXPECT_EQ(hub_.fileRequests("MultilingualG2PEncoder.mlmodelc/analytics/coremldata.bin"), 1);
    EXPECT_TRUE(fs::exists(shared / "MultilingualG2PEncoder.mlmodelc/analytics/coremldata.bin"));
}

TEST(KokoroAneLexiconTest, ExactCaseWinsThenTheLowerCasedWord) {
    auto lexicon = KokoroAneLexicon::parse(
        R"({"lower": {"paris": ["p", "a", "ʁ", "i"], "Upper": ["x"], "vide": []},
            "caseSensitive": {"Paris": ["P"]}, "hAspire": ["hache", "hache"]})",
        "fr_lexicon_cache.json");
    ASSERT_TRUE(lexicon.ok()) << lexicon.error().message;
    const struct {
        const char* word;
        std::optional<std::string> phonemes;
    } cases[] = {{"Paris", "P"},          {"PARIS", "paʁi"}, {"paris", "paʁi"},
                 {"Upper", std::nullopt}, {"vide", ""},      {"absent", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(lexicon->lookup(c.word), c.phonemes) << c.word;
    EXPECT_EQ(lexicon->hAspireWords.size(), 1u);
    EXPECT_EQ(KokoroAneLexicon::empty().lookup("paris"), std::nullopt);
    EXPECT_TRUE(KokoroAneLexicon::parse(R"({"lower": {}})", "x.json").ok());
    const struct {
        const char* json;
        const char* message;
    } broken[] = {
        {R"({"caseSensitive": {}})", "missing key \"lower\""},
        {R"({"lower": {"a": "b"}})", "\"lower\" is not a word to strings table"},
        {R"({"lower": {}, "hAspire": [1]})", "\"hAspire\" is not an array of strings"},
        {"[1]", "expected a JSON object"},
    };
    for (const auto& c : broken) {
        EXPECT_EQ(KokoroAneLexicon::parse(c.json, "es_lexicon_cache.json").error().message,
                  std::string("KokoroAne input processing failed: Failed to load lexicon cache "
                              "es_lexicon_cache.json: ") +
                      c.message)
            << c.json;
    }
    platform::testing::TempFolder folder;
    EXPECT_NE(KokoroAneLexicon::load(folder.path() / "nothing.json")
                  .error()
                  .message.find("Failed to load lexicon cache nothing.json: "),
              std::string::npos);
}

}  // namespace
}  // namespace korvane::speech
