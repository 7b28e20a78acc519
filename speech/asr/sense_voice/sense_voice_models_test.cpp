// The SenseVoice bundle on disk: precisions, the presence check, loading compiled folders and
// packages with each model's compute units, and the download from a loopback model hub.

#include "speech/asr/sense_voice/sense_voice_models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/sense_voice/testing/tiny_sense_voice_models.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

TEST(SenseVoiceEncoderPrecisionTest, IsMadeFromExactRawValuesOnly) {
    EXPECT_EQ(senseVoiceEncoderPrecision("int8"), SenseVoiceEncoderPrecision::int8);
    EXPECT_EQ(senseVoiceEncoderPrecision("fp16"), SenseVoiceEncoderPrecision::fp16);
    EXPECT_EQ(senseVoiceEncoderPrecision("fp32"), SenseVoiceEncoderPrecision::fp32);
    for (const char* raw : {"INT8", "Int8", " int8", "int4", ""})
        EXPECT_EQ(senseVoiceEncoderPrecision(raw), std::nullopt) << raw;
    EXPECT_EQ(SenseVoiceModels::requiredFiles(SenseVoiceEncoderPrecision::int8),
              (ModelFileSet{"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall_int8.mlmodelc",
                            "vocab.json"}));
}

class SenseVoiceModelsTest : public ::testing::Test {
protected:
    fs::path bundle() const { return folder_.path() / "sensevoice-small"; }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
};

TEST_F(SenseVoiceModelsTest, PresenceNeedsEveryFileWholeAndTheVocabulary) {
    testing::writeTinySenseVoiceFolder(bundle(), "SenseVoiceSmall_int8");
    EXPECT_TRUE(SenseVoiceModels::modelsExist(bundle(), SenseVoiceEncoderPrecision::int8));
    EXPECT_FALSE(SenseVoiceModels::modelsExist(bundle(), SenseVoiceEncoderPrecision::fp16));

    platform::testing::writeBytes(
        bundle() / "SenseVoiceSmall_int8.mlmodelc" / "weights" / "weight.bin.partial", "x");
    EXPECT_FALSE(SenseVoiceModels::modelsExist(bundle(), SenseVoiceEncoderPrecision::int8));
    fs::remove(bundle() / "SenseVoiceSmall_int8.mlmodelc" / "weights" / "weight.bin.partial");
    fs::remove(bundle() / "vocab.json");
    EXPECT_FALSE(SenseVoiceModels::modelsExist(bundle(), SenseVoiceEncoderPrecision::int8));
}

TEST_F(SenseVoiceModelsTest, LoadsEachPrecisionWithItsComputeUnits) {
    struct Case {
        SenseVoiceEncoderPrecision precision;
        ml::ComputeUnits encoderUnits;
    };
    const Case cases[] = {
        {SenseVoiceEncoderPrecision::fp16, ml::ComputeUnits::cpuAndNeuralEngine},
        {SenseVoiceEncoderPrecision::int8, ml::ComputeUnits::cpuAndNeuralEngine},
        {SenseVoiceEncoderPrecision::fp32, ml::ComputeUnits::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.precision)));
        const fs::path folder = folder_.path() / std::string(rawValue(c.precision));
        testing::writeTinySenseVoiceFolder(folder,
                                           std::string(SenseVoiceModels::encoderName(c.precision)));
        const korvane::testing::LogCapture logs("SenseVoiceModels");
        auto models = SenseVoiceModels::load(folder, c.precision);
        ASSERT_TRUE(models) << models.error().message;
        EXPECT_EQ(models->preprocessor->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
        EXPECT_EQ(models->encoder->configuration().computeUnits, c.encoderUnits);
        EXPECT_EQ(models->vocabulary.size(), 16u);
        EXPECT_THAT(logs.messages(),
                    ::testing::Contains(fmt::format("Loaded SenseVoice (encoder: {}, vocab: 16)",
                                                    rawValue(c.precision))));
    }
}

TEST_F(SenseVoiceModelsTest, CompilesAPackageOnEveryLoadAndNamesAModelThatIsMissing) {
    testing::writeTinySenseVoiceFolder(bundle(), "SenseVoiceSmall_int8", {},
                                       testing::tinySenseVoiceVocabulary(),
                                       {"SenseVoiceSmall_int8"});
    for (int load = 0; load < 2; ++load) {
        auto models = SenseVoiceModels::load(bundle(), SenseVoiceEncoderPrecision::int8);
        ASSERT_TRUE(models) << models.error().message;
        // Compiled into the private folder, never beside the package.
        EXPECT_FALSE(fs::exists(bundle() / "SenseVoiceSmall_int8.mlmodelc"));
        const auto privateFolder = environment_.paths().temporaryContentFolder().value();
        EXPECT_EQ(models->encoder->folder().parent_path().parent_path(), privateFolder);
    }

    fs::remove_all(bundle() / "SenseVoiceSmall_int8.mlpackage");
    auto missing = SenseVoiceModels::load(bundle(), SenseVoiceEncoderPrecision::int8);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message,
              "ASR processing failed: SenseVoice model not found: SenseVoiceSmall_int8");
}

TEST_F(SenseVoiceModelsTest, AVocabularyOfAnotherShapeFailsTheLoad) {
    testing::writeTinySenseVoiceFolder(bundle(), "SenseVoiceSmall_int8", {},
                                       nlohmann::json::parse(R"({"0": "a", "7": "b", "x": "c"})"));
    auto models = SenseVoiceModels::load(bundle(), SenseVoiceEncoderPrecision::int8);
    ASSERT_TRUE(models);
    EXPECT_EQ(models->vocabulary, (TokenVocabulary{{0, "a"}, {7, "b"}}));

    platform::testing::writeBytes(bundle() / "vocab.json", "[\"a\", ");
    auto cut = SenseVoiceModels::load(bundle(), SenseVoiceEncoderPrecision::int8);
    ASSERT_FALSE(cut);
    EXPECT_THAT(cut.error().message,
                ::testing::HasSubstr("Failed to parse vocab.json (expected array or dict)"));
}

std::string senseVoiceFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SenseVoiceDownloadTest : public SenseVoiceModelsTest {
protected:
    void SetUp() override {
        const fs::path scratch = folder_.path() / "hub";
        testing::writeTinySenseVoiceFolder(scratch, "SenseVoiceSmall_int8");
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (entry.is_regular_file()) {
                hub_.put("Tamberforge/sensevoice-small-coreml",
                         entry.path().lexically_relative(scratch).generic_string(),
                         senseVoiceFileText(entry.path()));
            }
        }
    }

    fs::path root() const { return folder_.path() / "Models"; }

    testing::LoopbackHub hub_;
};

TEST_F(SenseVoiceDownloadTest, FetchesOnceAndAgainOnlyWhenForced) {
    auto folder = SenseVoiceModels::download(root(), SenseVoiceEncoderPrecision::int8, false, {},
                                             hub_.context());
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, root() / "sensevoice-small");
    EXPECT_TRUE(SenseVoiceModels::modelsExist(*folder, SenseVoiceEncoderPrecision::int8));
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);

    ASSERT_TRUE(SenseVoiceModels::download(root(), SenseVoiceEncoderPrecision::int8, false, {},
                                           hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), fetched);

    platform::testing::writeBytes(*folder / "left-behind.txt", "x");
    ASSERT_TRUE(SenseVoiceModels::download(root(), SenseVoiceEncoderPrecision::int8, true, {},
                                           hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), 2 * fetched);
    EXPECT_FALSE(fs::exists(*folder / "left-behind.txt"));
}

TEST_F(SenseVoiceDownloadTest, DownloadAndLoadMakesAManagerReadyBundle) {
    auto models = SenseVoiceModels::downloadAndLoad(root(), SenseVoiceEncoderPrecision::int8, {},
                                                    hub_.context());
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->vocabulary.size(), 16u);
    EXPECT_TRUE(SenseVoiceModels::modelsExist(root() / "sensevoice-small",
                                              SenseVoiceEncoderPrecision::int8));
}

}  // namespace
}  // namespace korvane::speech
