#include "speech/asr/models/parakeet_language_models.h"

#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/testing/parakeet_hub_fixture.h"
#include "speech/asr/testing/tiny_parakeet_bundle.h"
#include "speech/environment.h"
#include "speech/hub/download_session.h"
#include "speech/hub/testing/hub_repository_server.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

constexpr const char* kParakeetProgram = "parakeet-language-models-test";

// A Japanese-like set with an int8/fp32 encoder choice and a joint model.
ParakeetLanguageModelConfig choiceConfig() {
    ParakeetLanguageModelConfig config;
    config.blankId = 3072;
    config.repo = Repo::parakeetJa;
    config.displayName = "Parakeet JA";
    config.logCategory = "ParakeetJaModels";
    config.preprocessorFileName = "Preprocessor.mlmodelc";
    config.encoderFileName = "Encoder.mlmodelc";
    config.decoderFileName = "Decoderv2.mlmodelc";
    config.vocabularyFileName = "tokens.json";
    config.jointFileName = "Jointerv2.mlmodelc";
    config.supportsInt8Encoder = true;
    config.fp32EncoderFileName = "Encoder_fp32.mlmodelc";
    return config;
}

// The same files without a joint model or an encoder choice.
ParakeetLanguageModelConfig plainConfig() {
    ParakeetLanguageModelConfig config = choiceConfig();
    config.jointFileName.reset();
    config.supportsInt8Encoder = false;
    config.fp32EncoderFileName.reset();
    return config;
}

class ParakeetLanguageModelsTest : public testing::ParakeetHubFixture {
protected:
    ParakeetLanguageModelsTest() : ParakeetHubFixture(kParakeetProgram) {}

    // Writes every file of the configuration (both encoders) into `folder`.
    static void writeSet(const ParakeetLanguageModelConfig& config, const fs::path& folder) {
        for (const std::string* name :
             {&config.preprocessorFileName, &config.encoderFileName, &config.decoderFileName}) {
            testing::writeTinyCompiledModel(folder / *name, kParakeetProgram);
        }
        if (config.jointFileName)
            testing::writeTinyCompiledModel(folder / *config.jointFileName, kParakeetProgram);
        if (config.fp32EncoderFileName)
            testing::writeTinyCompiledModel(folder / *config.fp32EncoderFileName, kParakeetProgram);
        platform::testing::writeBytes(folder / config.vocabularyFileName, R"(["a","b","c"])");
    }

    // Serves every file of the configuration from the hub.
    void publish(const ParakeetLanguageModelConfig& config) {
        const fs::path staging = temp_.path() / "staging";
        writeSet(config, staging);
        serveFolder(repositoryId(config.repo), staging);
    }

    fs::path folder_ = root_ / "parakeet-ja";
    korvane::testing::LogCapture logs_{"ParakeetJaModels"};
};

TEST_F(ParakeetLanguageModelsTest, EncoderRuleAndPrecisionLabel) {
    const auto choice = choiceConfig();
    EXPECT_EQ(choice.chosenEncoderFileName(true), "Encoder.mlmodelc");
    EXPECT_EQ(choice.chosenEncoderFileName(false), "Encoder_fp32.mlmodelc");
    EXPECT_EQ(choice.precisionLabel(true), "int8");
    EXPECT_EQ(choice.precisionLabel(false), "fp32");
    const auto plain = plainConfig();
    EXPECT_EQ(plain.chosenEncoderFileName(false), "Encoder.mlmodelc");
    EXPECT_EQ(plain.precisionLabel(false), "default");
    EXPECT_EQ(ParakeetLanguageModels::defaultCacheDirectory(choice, "/data"),
              fs::path("/data/Tamberlune/Models/parakeet-ja"));
    EXPECT_EQ(ParakeetLanguageModels::defaultConfiguration().computeUnits,
              ComputeUnits::cpuAndNeuralEngine);
}

TEST_F(ParakeetLanguageModelsTest, ReadsVocabularyArraysAndObjects) {
    const struct {
        const char* content;
        std::optional<TokenVocabulary> expected;
    } rows[] = {
        {R"(["a","b"])", TokenVocabulary{{0, "a"}, {1, "b"}}},
        {R"({"5":"x","-1":"y","a":"z"})", TokenVocabulary{{5, "x"}, {-1, "y"}}},
        {R"(["a",3])", std::nullopt},
        {R"({"1":["a"]})", std::nullopt},
        {"not json", std::nullopt},
    };
    const auto config = choiceConfig();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.content);
        platform::testing::writeBytes(folder_ / "tokens.json", row.content);
        auto vocabulary = ParakeetLanguageModels::loadVocabulary(config, folder_);
        if (row.expected) {
            ASSERT_TRUE(vocabulary) << vocabulary.error().message;
            EXPECT_EQ(vocabulary.value(), *row.expected);
        } else {
            ASSERT_FALSE(vocabulary);
            EXPECT_EQ(vocabulary.error(),
                      AsrModelsError::loadingFailed(
                          "Failed to parse vocab.json - expected array or dictionary format")
                          .toError());
        }
    }
    EXPECT_EQ(logs_.messages().front(),
              "Loaded Parakeet JA vocabulary with 2 tokens from <private>");
}

TEST_F(ParakeetLanguageModelsTest, MissingVocabularyAlwaysNamesVocabJson) {
    auto vocabulary = ParakeetLanguageModels::loadVocabulary(choiceConfig(), folder_);
    ASSERT_FALSE(vocabulary);
    EXPECT_EQ(vocabulary.error(),
              AsrModelsError::modelNotFound("vocab.json", folder_ / "tokens.json").toError());
}

TEST_F(ParakeetLanguageModelsTest, PresenceNeedsEveryFileWithEitherEncoderWhenOffered) {
    const struct {
        const char* name;
        ParakeetLanguageModelConfig config;
        std::vector<std::string> removed;
        bool expected;
    } rows[] = {
        {"complete", choiceConfig(), {}, true},
        {"vocabulary missing", choiceConfig(), {"tokens.json"}, false},
        {"only the fp32 encoder", choiceConfig(), {"Encoder.mlmodelc"}, true},
        {"no encoder", choiceConfig(), {"Encoder.mlmodelc", "Encoder_fp32.mlmodelc"}, false},
        {"fp32 ignored without a choice", plainConfig(), {"Encoder.mlmodelc"}, false},
        {"joint missing", choiceConfig(), {"Jointerv2.mlmodelc"}, false},
        {"no joint named", plainConfig(), {"Jointerv2.mlmodelc"}, true},
        {"decoder missing", plainConfig(), {"Decoderv2.mlmodelc"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder_);
        writeSet(choiceConfig(), folder_);
        for (const auto& name : row.removed)
            fs::remove_all(folder_ / name);
        EXPECT_EQ(ParakeetLanguageModels::modelsExist(row.config, folder_), row.expected);
    }
}

TEST_F(ParakeetLanguageModelsTest, DownloadsAndLoadsFromTheHub) {
    const auto config = choiceConfig();
    publish(config);
    auto bundle = ParakeetLanguageModels::downloadAndLoad(config, folder_, false, std::nullopt, {},
                                                          hub_.context());
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_EQ(bundle->encoder->folder().filename(), "Encoder_fp32.mlmodelc");
    EXPECT_NE(bundle->joint, nullptr);
    EXPECT_EQ(bundle->blankId, 3072);
    EXPECT_EQ(bundle->vocabulary.size(), 3u);
    const auto lines = logs_.messages();
    EXPECT_EQ(lines.front(), "Preparing Parakeet JA models at: <private>");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Successfully downloaded Parakeet JA models"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Loaded preprocessor, encoder (fp32), decoder, and joint"),
              lines.end());
    EXPECT_EQ(lines.back(), "Successfully loaded Parakeet JA models with 3 tokens");
}

TEST_F(ParakeetLanguageModelsTest, ForceFetchesACompleteFolderAgain) {
    const auto config = choiceConfig();
    publish(config);
    writeSet(config, folder_);
    ASSERT_TRUE(
        ParakeetLanguageModels::download(config, folder_, true, false, false, {}, hub_.context()));
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    EXPECT_EQ(logs_.messages().back(), "Parakeet JA models already present at: <private>");

    platform::testing::writeBytes(folder_ / "stale.bin", "old");
    auto forced =
        ParakeetLanguageModels::download(config, folder_, true, false, true, {}, hub_.context());
    ASSERT_TRUE(forced) << forced.error().message;
    EXPECT_FALSE(fs::exists(folder_ / "stale.bin"));
    EXPECT_GT(hub_.fileRequests("Decoderv2.mlmodelc/coremldata.bin"), 0);
    EXPECT_TRUE(ParakeetLanguageModels::modelsExist(config, folder_));
}

TEST_F(ParakeetLanguageModelsTest, DownloadListHoldsBothEncodersFp32First) {
    const auto config = choiceConfig();
    writeSet(config, folder_);
    fs::remove(folder_ / "tokens.json");  // so the download does not stop early
    recordRequests();
    ASSERT_TRUE(
        ParakeetLanguageModels::download(config, folder_, false, true, false, {}, hub_.context()));
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].repo, Repo::parakeetJa);
    EXPECT_EQ(requests_[0].modelsRoot, root_);
    EXPECT_EQ(requests_[0].units, ComputeUnits::cpuAndNeuralEngine);
    EXPECT_FALSE(requests_[0].variant.has_value());
    EXPECT_EQ(requests_[0].names,
              (std::vector<std::string>{"Preprocessor.mlmodelc", "Decoderv2.mlmodelc",
                                        "Encoder_fp32.mlmodelc", "Encoder.mlmodelc",
                                        "Jointerv2.mlmodelc"}));
}

TEST_F(ParakeetLanguageModelsTest, SetWithoutJointLoadsWithoutOne) {
    const auto config = plainConfig();
    writeSet(config, folder_);
    recordRequests();
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuAndGPU;
    auto bundle =
        ParakeetLanguageModels::load(config, folder_, true, configuration, {}, hub_.context());
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_EQ(bundle->joint, nullptr);
    EXPECT_EQ(bundle->configuration, configuration);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].units, ComputeUnits::cpuAndGPU);
    EXPECT_EQ(requests_[0].names,
              (std::vector<std::string>{"Preprocessor.mlmodelc", "Encoder.mlmodelc",
                                        "Decoderv2.mlmodelc"}));
    const auto lines = logs_.messages();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Loaded preprocessor, encoder (default), decoder"),
        lines.end());
}

TEST_F(ParakeetLanguageModelsTest, ModelsMissingFromTheHubAnswerFail) {
    const struct {
        const char* withheld;
        const char* message;
    } rows[] = {
        {"Decoderv2.mlmodelc",
         "Failed to load Parakeet JA models (preprocessor, encoder, or decoder missing)"},
        {"Encoder.mlmodelc",
         "Failed to load Parakeet JA models (preprocessor, encoder, or decoder missing)"},
        {"Jointerv2.mlmodelc", "Failed to load Parakeet JA joint model"},
    };
    const auto config = choiceConfig();
    writeSet(config, folder_);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.withheld);
        recordRequests({row.withheld});
        auto bundle =
            ParakeetLanguageModels::load(config, folder_, true, std::nullopt, {}, hub_.context());
        ASSERT_FALSE(bundle);
        EXPECT_EQ(bundle.error(), AsrModelsError::loadingFailed(row.message).toError());
    }
}

}  // namespace
}  // namespace korvane::speech
