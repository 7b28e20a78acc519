// The Paraformer bundle on disk: precisions, the presence check per precision, loading compiled
// folders and packages with each model's compute units, and the download from a loopback hub.

#include "speech/asr/paraformer/paraformer_models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/paraformer/testing/tiny_paraformer_models.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

TEST(ParaformerPrecisionTest, IsMadeFromExactRawValuesOnly) {
    EXPECT_EQ(paraformerPrecision("fp16"), ParaformerPrecision::fp16);
    EXPECT_EQ(paraformerPrecision("int8"), ParaformerPrecision::int8);
    for (const char* raw : {"FP16", "Int8", "fp32", "", "int8 "})
        EXPECT_EQ(paraformerPrecision(raw), std::nullopt) << raw;
    EXPECT_EQ(ParaformerModels::requiredFiles(ParaformerPrecision::int8),
              (ModelFileSet{"ParaformerPreprocessor.mlmodelc", "ParaformerEncoder_int8.mlmodelc",
                            "ParaformerCifAlphas.mlmodelc", "ParaformerDecoder_int8.mlmodelc",
                            "vocab.json"}));
}

class ParaformerModelsTest : public ::testing::Test {
protected:
    fs::path bundle() const { return folder_.path() / "paraformer-large-zh"; }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
};

TEST_F(ParaformerModelsTest, PresenceIsPerPrecisionAndNeedsEveryFileWhole) {
    testing::writeTinyParaformerFolder(bundle(), false);
    EXPECT_TRUE(ParaformerModels::modelsExist(bundle(), ParaformerPrecision::fp16));
    EXPECT_FALSE(ParaformerModels::modelsExist(bundle(), ParaformerPrecision::int8));
    const fs::path partial = bundle() / "ParaformerCifAlphas.mlmodelc" / "weights" / "x.partial";
    platform::testing::writeBytes(partial, "x");
    EXPECT_FALSE(ParaformerModels::modelsExist(bundle(), ParaformerPrecision::fp16));
    fs::remove(partial);
    fs::remove(bundle() / "vocab.json");
    EXPECT_FALSE(ParaformerModels::modelsExist(bundle(), ParaformerPrecision::fp16));
}

TEST_F(ParaformerModelsTest, LoadsFourModelsWithTheirComputeUnitsAndLogsTheVocabularySize) {
    testing::writeTinyParaformerFolder(bundle(), true, {}, testing::tinyParaformerVocabulary(8404));
    const korvane::testing::LogCapture logs("ParaformerModels");
    auto models = ParaformerModels::load(bundle(), ParaformerPrecision::int8);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->preprocessor->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
    for (const auto& model : {models->encoder, models->cifAlphas, models->decoder})
        EXPECT_EQ(model->configuration().computeUnits, ml::ComputeUnits::cpuAndNeuralEngine);
    EXPECT_EQ(models->decoder->folder().filename(), "ParaformerDecoder_int8.mlmodelc");
    EXPECT_EQ(models->vocabulary.size(), 8404u);
    EXPECT_THAT(logs.messages(),
                ::testing::Contains("Loaded Paraformer (encoder/decoder: int8, vocab: 8404)"));
}

TEST_F(ParaformerModelsTest, CompilesAPackageAndNamesTheModelThatIsMissing) {
    testing::writeTinyParaformerFolder(bundle(), true, {}, testing::tinyParaformerVocabulary(),
                                       {"ParaformerDecoder_int8"});
    auto models = ParaformerModels::load(bundle(), ParaformerPrecision::int8);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_FALSE(fs::exists(bundle() / "ParaformerDecoder_int8.mlmodelc"));
    EXPECT_EQ(models->decoder->folder().parent_path().parent_path(),
              environment_.paths().temporaryContentFolder().value());

    fs::remove_all(bundle() / "ParaformerDecoder_int8.mlpackage");
    auto missing = ParaformerModels::load(bundle(), ParaformerPrecision::int8);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message,
              "ASR processing failed: Paraformer model not found: ParaformerDecoder_int8");
}

TEST_F(ParaformerModelsTest, AVocabularyThatIsNotArrayOrObjectFailsTheLoad) {
    for (const std::string text : {"42", "not json", "{\"0\": \"a\""}) {
        SCOPED_TRACE(text);
        testing::writeTinyParaformerFolder(bundle(), false, {}, std::nullopt);
        platform::testing::writeBytes(bundle() / "vocab.json", text);
        auto models = ParaformerModels::load(bundle(), ParaformerPrecision::fp16);
        ASSERT_FALSE(models);
        EXPECT_EQ(models.error().message,
                  "ASR processing failed: Failed to parse vocab.json (expected array or dict)");
    }
}

std::string paraformerFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ParaformerDownloadTest : public ParaformerModelsTest {
protected:
    void SetUp() override {
        // The hub holds both precisions.
        const fs::path scratch = folder_.path() / "hub";
        testing::writeTinyParaformerFolder(scratch, false);
        testing::writeTinyParaformerFolder(scratch, true);
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (entry.is_regular_file()) {
                hub_.put("Tamberforge/paraformer-large-zh-coreml",
                         entry.path().lexically_relative(scratch).generic_string(),
                         paraformerFileText(entry.path()));
            }
        }
    }

    fs::path root() const { return folder_.path() / "Models"; }

    testing::LoopbackHub hub_;
};

TEST_F(ParaformerDownloadTest, FetchesBothPrecisionsOnceAndAgainOnlyWhenForced) {
    auto folder =
        ParaformerModels::download(root(), ParaformerPrecision::fp16, false, {}, hub_.context());
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, root() / "paraformer-large-zh");
    EXPECT_TRUE(ParaformerModels::modelsExist(*folder, ParaformerPrecision::fp16));
    EXPECT_TRUE(ParaformerModels::modelsExist(*folder, ParaformerPrecision::int8));
    const int fetched = hub_.totalFileRequests();
    ASSERT_TRUE(
        ParaformerModels::download(root(), ParaformerPrecision::int8, false, {}, hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
    ASSERT_TRUE(
        ParaformerModels::download(root(), ParaformerPrecision::int8, true, {}, hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), 2 * fetched);
}

TEST_F(ParaformerDownloadTest, DownloadAndLoadGivesAManager) {
    auto models =
        ParaformerModels::downloadAndLoad(root(), ParaformerPrecision::int8, {}, hub_.context());
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->vocabulary.size(), 16u);
}

}  // namespace
}  // namespace korvane::speech
