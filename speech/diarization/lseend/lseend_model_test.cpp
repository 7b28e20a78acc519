// The LS-EEND model side: its metadata, the input and its output backings, the read-out, and
// loading from the cache with a download on a miss.

#include "speech/diarization/lseend/lseend_model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/diarization/lseend/lseend_error.h"
#include "speech/diarization/lseend/testing/tiny_lseend_model.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

TEST(LSEENDMetadataTest, KeysMatchInSnakeCaseOrAsWritten) {
    auto json = nlohmann::json::parse(testing::tinyLseendConfigText());
    json.erase("n_units");
    json["nUnits"] = 8;
    auto decoded = LSEENDMetadata::decode(json.dump());
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->nUnits, 8);
    EXPECT_EQ(decoded->encNLayers, 1);
    EXPECT_EQ(decoded->maxNspks, 3);
    EXPECT_EQ(decoded->headDim(), 4);
    EXPECT_EQ(decoded->featureFrames(), 109);
    EXPECT_EQ(LSEENDMetadata::decode(decoded->toJson().dump()).value(), *decoded);

    for (const char* key : {"conv_delay", "frame_duration_seconds"}) {
        auto missing = nlohmann::json::parse(testing::tinyLseendConfigText());
        missing.erase(key);
        EXPECT_FALSE(LSEENDMetadata::decode(missing.dump())) << key;
    }
    auto noHeads = nlohmann::json::parse(testing::tinyLseendConfigText());
    noHeads["n_heads"] = 0;
    auto refused = LSEENDMetadata::decode(noHeads.dump());
    ASSERT_FALSE(refused);
    EXPECT_TRUE(LSEENDError::matches(refused.error(), LSEENDError::Kind::initializationFailed));
    EXPECT_FALSE(LSEENDMetadata::decode("not json"));
}

TEST(LSEENDMetadataTest, TheDftIsThePowerOfTwoAboveTheWindow) {
    LSEENDMetadata m;
    for (const auto& [window, fft] : {std::pair{512, 512}, std::pair{400, 512}, std::pair{1, 1}}) {
        m.winLength = window;
        EXPECT_EQ(m.nFFT(), fft);
    }
}

TEST(LSEENDInputTest, UpdatesCheckSizesAndCountTheMasksZeros) {
    auto input = LSEENDInput::make(testing::tinyLseendMetadata()).value();
    const std::vector<float> features(109 * 64, 0.5f);
    ASSERT_TRUE(input->update(features, std::vector<float>(10, 1.0f)));
    EXPECT_EQ(input->warmupFrames, 0);
    std::vector<float> mask(10, 1.0f);
    mask[0] = mask[1] = 0.0f;
    mask[2] = -0.0f;
    ASSERT_TRUE(input->update(features, mask));
    EXPECT_EQ(input->warmupFrames, 3);
    auto wrong = input->update(features, std::vector<float>(4, 1.0f));
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().message, "Input size mismatch: new=4 expected=10");
    EXPECT_EQ(input->featureNames().size(), 8u);
    EXPECT_FALSE(input->featureValue("probs"));
    // Every state output is bound to the array its input reads.
    EXPECT_EQ(input->predictionOptions().outputBackings.at("cnn_window_new"),
              input->featureValue("cnn_window")->multiArrayValue());
}

class LSEENDModelTest : public ::testing::Test {
protected:
    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeScope runtime_;
    platform::testing::TempFolder folder_;
};

TEST_F(LSEENDModelTest, TheReadOutDropsWarmUpRowsAndTheStateAdvancesInPlace) {
    testing::writeTinyLseendModel(folder_.path() / "tiny.mlmodelc");
    auto model = LSEENDModel::make(folder_.path() / "tiny.mlmodelc", ml::ComputeUnits::cpuOnly);
    ASSERT_TRUE(model) << model.error().message;
    auto input = LSEENDInput::make((*model)->metadata()).value();
    ASSERT_TRUE(input->update(std::vector<float>(109 * 64, 0.1f), std::vector<float>(10, 1.0f), 2));
    auto rows = (*model)->predict(*input);
    ASSERT_TRUE(rows) << rows.error().message;
    EXPECT_EQ(rows->size(), 8u * 3);
    // The output array's rows are padded, and the read-out follows its row stride.
    EXPECT_GT(input->outputProbs().strides()[1], 3);
    EXPECT_EQ(input->state().decRetScale->value(0).value(), 1.0);

    input->warmupFrames = 10;
    auto none = (*model)->predict(*input);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(input->state().decRetScale->value(0).value(), 2.0);
}

TEST_F(LSEENDModelTest, AModelWithoutItsConfigTextIsRefused) {
    for (const auto& config : std::vector<std::optional<std::string>>{std::nullopt, std::string()}) {
        testing::writeTinyLseendModel(folder_.path() / "bare.mlmodelc", config);
        auto refused = LSEENDModel::make(folder_.path() / "bare.mlmodelc", ml::ComputeUnits::cpuOnly);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, "No `config` found in model metadata");
    }
}

TEST_F(LSEENDModelTest, AMissingModelIsDownloadedUnderItsRepositoryPath) {
    testing::LoopbackHub hub;
    const fs::path scratch = folder_.path() / "scratch";
    testing::writeTinyLseendModel(scratch);
    const std::string remote = "optimized/ami/100ms/ls_eend_ami_100ms.mlmodelc";
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        hub.put("Tamberforge/ls-eend-coreml", remote + "/" + entry.path().lexically_relative(scratch).generic_string(),
                std::string{std::istreambuf_iterator<char>(in), {}});
    }
    const fs::path root = folder_.path() / "models";
    auto model = LSEENDModel::load(ModelNames::LSEEND::Variant::ami, ModelNames::LSEEND::StepSize::step100ms,
                                   root, ml::ComputeUnits::cpuOnly, &hub.context());
    ASSERT_TRUE(model) << model.error().description();
    EXPECT_TRUE(fs::exists(root / "ls-eend" / "ami" / remote / "model.mil"));
    const int requests = hub.totalFileRequests();
    korvane::testing::LogCapture logs("LS-EEND Model");
    ASSERT_TRUE(LSEENDModel::load(ModelNames::LSEEND::Variant::ami, ModelNames::LSEEND::StepSize::step100ms,
                                  root, ml::ComputeUnits::cpuOnly, &hub.context()));
    EXPECT_EQ(hub.totalFileRequests(), requests);
    EXPECT_TRUE(logs.lines().empty());

    auto absent = LSEENDModel::load(ModelNames::LSEEND::Variant::callhome,
                                    ModelNames::LSEEND::StepSize::step100ms, root,
                                    ml::ComputeUnits::cpuOnly, &hub.context());
    // Nothing published under its path: the download finds nothing, or the listing fails.
    EXPECT_FALSE(absent);
}

}  // namespace
}  // namespace korvane::speech
