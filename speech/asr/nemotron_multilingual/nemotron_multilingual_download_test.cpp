// The download of a multilingual variant from a loopback model hub: fetched once, packages
// skipped, a present file kept, offline refused, a cached tokenizer with a second "<blank>"
// repaired (or kept when the hub cannot deliver).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/nemotron_multilingual/shared_nemotron_multilingual_models.h"
#include "speech/asr/nemotron_multilingual/testing/nemotron_test_support.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/hub/testing/hub_repository_server.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRepository =
    "Tamberforge/Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class NemotronDownloadTest : public testing::NemotronManagerTest {
protected:
    void SetUp() override {
        NemotronManagerTest::SetUp();
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({});
        setHubOfflineMode(false);
        // The hub's copy of the variant: a real folder layout with a package beside one model.
        const fs::path scratch = folder_.path() / "hub";
        testing::TinyNemotronFolderOptions options;
        options.decoderJoint = true;
        testing::writeTinyNemotronFolder(scratch, options);
        testing::writeTinyNemotronPackage(scratch / "joint.mlpackage", "unused");
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (entry.is_regular_file()) {
                hub_.put(kRepository,
                         "multilingual/2240ms/" +
                             entry.path().lexically_relative(scratch).generic_string(),
                         readText(entry.path()));
            }
        }
    }
    void TearDown() override {
        setHubOfflineMode(false);
        NemotronManagerTest::TearDown();
    }

    Result<fs::path> download(std::string_view language = "auto") {
        return SharedNemotronMultilingualModels::download(language, 2240, models_, folder_.path(),
                                                          {}, &context_);
    }

    fs::path models_ = folder_.path() / "Models";
    fs::path variant_ = models_ / "nemotron-multilingual" / "multilingual" / "2240ms";
    testing::HubRepositoryServer hub_;
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

TEST_F(NemotronDownloadTest, VariantIsFetchedOnceWithoutPackages) {
    auto folder = download();
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, variant_);
    EXPECT_TRUE(fs::exists(variant_ / "encoder.mlmodelc" / "coremldata.bin"));
    EXPECT_TRUE(fs::exists(variant_ / "tokenizer.json"));
    EXPECT_FALSE(fs::exists(variant_ / "joint.mlpackage"));
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);

    auto again = download();
    ASSERT_TRUE(again);
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Using cached multilingual variant at "));

    // The fetched folder loads and decodes.
    auto manager = makeManager();
    ASSERT_TRUE(manager->loadModels(*again));
}

TEST_F(NemotronDownloadTest, CorruptTokenizerIsRepairedAndOtherFilesKept) {
    ASSERT_TRUE(download());
    auto vocabulary = testing::tinyNemotronVocabulary({});
    vocabulary["99"] = "<blank>";
    platform::testing::writeBytes(variant_ / "tokenizer.json", vocabulary.dump());
    platform::testing::writeBytes(variant_ / "tokenizer.json.corrupt", "left over");
    const int before = hub_.totalFileRequests();
    auto repaired = download();
    ASSERT_TRUE(repaired) << repaired.error().message;
    EXPECT_TRUE(logs_->has(LogLevel::Warning, "has a corrupt duplicate '<blank>' entry"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Repaired tokenizer.json for multilingual/2240ms"));
    EXPECT_EQ(readText(variant_ / "tokenizer.json"), testing::tinyNemotronVocabulary({}).dump());
    EXPECT_FALSE(fs::exists(variant_ / "tokenizer.json.corrupt"));
    // Only the tokenizer was fetched again.
    EXPECT_EQ(hub_.totalFileRequests(), before + 1);
}

TEST_F(NemotronDownloadTest, OfflineHubIsRefusedAndACachedTokenizerKept) {
    setHubOfflineMode(true);
    EXPECT_FALSE(download());
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    EXPECT_EQ(hub_.listingRequests(), 0);

    setHubOfflineMode(false);
    ASSERT_TRUE(download());
    auto vocabulary = testing::tinyNemotronVocabulary({});
    vocabulary["-7"] = "<blank>";
    platform::testing::writeBytes(variant_ / "tokenizer.json", vocabulary.dump());
    setHubOfflineMode(true);
    auto kept = download();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(logs_->has(LogLevel::Warning, "Could not re-download tokenizer.json ("));
    EXPECT_EQ(readText(variant_ / "tokenizer.json"), vocabulary.dump());
}

TEST_F(NemotronDownloadTest, TokenizerDefectIsJudgedCarefully) {
    ASSERT_TRUE(download());
    const fs::path tokenizer = variant_ / "tokenizer.json";
    const fs::path metadata = variant_ / "metadata.json";
    struct Case {
        std::string text;
        bool defect;
    };
    const Case cases[] = {
        {R"({"12": "<blank>", "3": "a"})", false},
        {R"({"12": "<blank>", "+5": "<blank>"})", true},
        {R"({"12": "<blank>", "x5": "<blank>"})", false},
        {R"(["<blank>"])", false},
        {R"({"12": "<blank>", "5": 3})", false},
        {R"({"12": "<bl)", false},
    };
    for (const Case& c : cases) {
        platform::testing::writeBytes(tokenizer, c.text);
        EXPECT_EQ(SharedNemotronMultilingualModels::hasCorruptBlankEntry(tokenizer, metadata),
                  c.defect)
            << c.text;
    }
    fs::remove(tokenizer);
    EXPECT_FALSE(SharedNemotronMultilingualModels::hasCorruptBlankEntry(tokenizer, metadata));
    auto cached = download();
    ASSERT_TRUE(cached);
    EXPECT_FALSE(fs::exists(tokenizer));
}

TEST(NemotronVariantFolderTest, LanguageFamilies) {
    EXPECT_EQ(SharedNemotronMultilingualModels::variantFolder("auto"), "multilingual");
    EXPECT_EQ(SharedNemotronMultilingualModels::variantFolder("EN-us"), "latin");
    EXPECT_EQ(SharedNemotronMultilingualModels::variantFolder("english"), "latin");
    EXPECT_EQ(SharedNemotronMultilingualModels::variantFolder("ja"), "multilingual");
    EXPECT_EQ(SharedNemotronMultilingualModels::variantFolder(""), "multilingual");
}

}  // namespace
}  // namespace korvane::speech
