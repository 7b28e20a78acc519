#include "speech/diarization/camp_plus_embedder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/audio/audio_wav.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using DictionaryFeatureProviderFeatures = ml::DictionaryFeatureProvider::Features;

constexpr const char* kPreProgram = "campplus_test_preprocessor";
constexpr const char* kPlusProgram = "campplus_test_embedding";
constexpr const char* kSilentProgram = "campplus_test_silent";

ml::FeatureDescription floatFeature(std::string name, std::vector<std::int64_t> shape,
                                    bool flexibleLength = false) {
    ml::FeatureDescription feature;
    feature.name = std::move(name);
    feature.dataType = ml::MultiArrayDataType::Float32;
    feature.shape = std::move(shape);
    if (flexibleLength)
        feature.shapeRanges = {{1, 1}, {0, std::nullopt}};
    return feature;
}

std::shared_ptr<ml::MultiArray> floats(std::vector<std::int64_t> shape,
                                       const std::vector<float>& values) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    for (std::size_t i = 0; i < values.size(); ++i)
        (void)array->setValue(static_cast<std::int64_t>(i), values[i]);
    return array;
}

// The pattern the embedding program repeats: (sum, max, min) of the scaled waveform.
std::atomic<std::int64_t> lastWaveformLength{-1};

void registerPrograms() {
    ml::ModelDescription pre;
    pre.inputs = {floatFeature("waveform", {1, 1}, true)};
    pre.outputs = {floatFeature("features", {1, 3})};
    ml::registerTestModelForTest(
        kPreProgram, pre, [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const auto waveform = input.featureValue("waveform")->multiArrayValue();
            lastWaveformLength = waveform->count();
            float sum = 0, high = -1e30f, low = 1e30f;
            for (std::int64_t i = 0; i < waveform->count(); ++i) {
                const auto v = static_cast<float>(waveform->value(i).value());
                sum += v;
                high = std::max(high, v);
                low = std::min(low, v);
            }
            if (waveform->count() == 0)
                high = low = 0;
            return Result<DictionaryFeatureProviderFeatures>(DictionaryFeatureProviderFeatures{
                {"features", ml::FeatureValue::fromMultiArray(floats({1, 3}, {sum, high, low}))}});
        });
    ml::ModelDescription plus;
    plus.inputs = {floatFeature("feats", {1, 3})};
    plus.outputs = {floatFeature("embedding", {1, 192})};
    ml::registerTestModelForTest(
        kPlusProgram, plus, [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const auto feats = input.featureValue("feats")->multiArrayValue();
            std::vector<float> values(192);
            for (std::size_t k = 0; k < values.size(); ++k)
                values[k] =
                    static_cast<float>(feats->value(static_cast<std::int64_t>(k % 3)).value());
            return Result<DictionaryFeatureProviderFeatures>(DictionaryFeatureProviderFeatures{
                {"embedding", ml::FeatureValue::fromMultiArray(floats({1, 192}, values))}});
        });
    ml::ModelDescription silent;
    silent.inputs = {floatFeature("waveform", {1, 1}, true)};
    silent.outputs = {floatFeature("other", {1})};
    ml::registerTestModelForTest(
        kSilentProgram, silent, [](const ml::FeatureProvider&, ml::ModelState::Buffers&) {
            return Result<DictionaryFeatureProviderFeatures>(DictionaryFeatureProviderFeatures{
                {"other", ml::FeatureValue::fromMultiArray(floats({1}, {1}))}});
        });
}

class CampPlusTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerPrograms();
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({});
        setHubOfflineMode(false);
    }
    void TearDown() override {
        for (const char* program : {kPreProgram, kPlusProgram, kSilentProgram})
            ml::unregisterTestModelForTest(program);
    }
    void writeCompiled(const fs::path& folder, const std::string& name,
                       const std::string& program) {
        platform::testing::writeCompiledModelFolder(folder / (name + ".mlmodelc"),
                                                    platform::testing::metadataFor(program));
    }
    std::unique_ptr<CampPlusEmbedder> embedder(const std::string& preProgram = kPreProgram) {
        writeCompiled(folder_.path(), "CamPlusPreprocessor", preProgram);
        writeCompiled(folder_.path(), "CamPlusPlus", kPlusProgram);
        auto models = CampPlusModels::load(folder_.path());
        EXPECT_TRUE(models) << (models ? "" : models.error().message);
        return models ? std::make_unique<CampPlusEmbedder>(std::move(models).value()) : nullptr;
    }

    platform::testing::TempFolder folder_;
    // Packages are compiled into the environment's private folder for temporary content.
    testing::SimSpeechEnvironment speechEnvironment_;
    testing::HubRepositoryServer hub_;
    korvane::testing::LogCapture logs_{"CampPlusModels"};
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

float norm(const std::vector<float>& values) {
    float sum = 0;
    for (const float v : values)
        sum += v * v;
    return std::sqrt(sum);
}

TEST_F(CampPlusTest, EmbeddingIsTheModelsOutputAtUnitLength) {
    auto camp = embedder();
    ASSERT_TRUE(camp);
    const std::vector<float> samples = {0.5f, -0.25f, 0.125f, 0.0f};
    auto embedding = camp->embed(std::span<const float>(samples));
    ASSERT_TRUE(embedding) << embedding.error().message;
    ASSERT_EQ(embedding->size(), CampPlusEmbedder::embeddingDimension);
    EXPECT_NEAR(norm(*embedding), 1.0f, 1e-5f);
    // The preprocessor saw the samples scaled by 32768: (sum, max, min) = (12288, 16384, -8192).
    const float pattern[3] = {12288, 16384, -8192};
    const float length = std::sqrt(64 * (12288.f * 12288 + 16384.f * 16384 + 8192.f * 8192));
    for (std::size_t k = 0; k < 192; ++k)
        EXPECT_NEAR((*embedding)[k], pattern[k % 3] / length, 1e-6f) << k;
    EXPECT_NEAR(CampPlusEmbedder::similarity(*embedding, *embedding), 1.0f, 1e-5f);
}

TEST_F(CampPlusTest, SilenceGivesAnAllZeroEmbedding) {
    auto camp = embedder();
    ASSERT_TRUE(camp);
    const std::vector<float> silence(1600, 0.0f);
    auto embedding = camp->embed(std::span<const float>(silence));
    ASSERT_TRUE(embedding);
    EXPECT_EQ(*embedding, std::vector<float>(192, 0.0f));
}

TEST_F(CampPlusTest, AudioFileIsConvertedTo16kMonoFirst) {
    auto camp = embedder();
    ASSERT_TRUE(camp);
    std::vector<float> tone(8000);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    const auto bytes = AudioWAV::data(tone, 8000, false).value();
    const fs::path file = folder_.path() / "voice.wav";
    platform::testing::writeBytes(file, std::string(bytes.begin(), bytes.end()));
    auto embedding = camp->embed(file);
    ASSERT_TRUE(embedding) << embedding.error().message;
    EXPECT_NEAR(norm(*embedding), 1.0f, 1e-5f);
    EXPECT_NEAR(static_cast<double>(lastWaveformLength.load()), 16000.0, 16.0);

    auto missing = camp->embed(folder_.path() / "absent.wav");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "audio-conversion");
}

TEST_F(CampPlusTest, MissingOutputIsAProcessingFailure) {
    auto camp = embedder(kSilentProgram);
    ASSERT_TRUE(camp);
    const std::vector<float> samples(10, 0.1f);
    auto embedding = camp->embed(std::span<const float>(samples));
    ASSERT_FALSE(embedding);
    EXPECT_EQ(embedding.error(),
              ASRError::processingFailed("CAM++ preprocessor produced no `features`").toError());
}

TEST_F(CampPlusTest, SimilaritySumsOverTheShorterList) {
    const std::vector<float> a = {1, 2, 3};
    const std::vector<float> b = {4, 5, 6, 100, 100};
    EXPECT_FLOAT_EQ(CampPlusEmbedder::similarity(a, b), 32.0f);
    EXPECT_FLOAT_EQ(CampPlusEmbedder::similarity({}, b), 0.0f);
}

TEST_F(CampPlusTest, PackagesAreCompiledWhenNoCompiledModelIsThere) {
    const fs::path folder = folder_.path() / "campplus";
    platform::testing::writeModelPackage(folder / "CamPlusPreprocessor.mlpackage", kPreProgram);
    platform::testing::writeModelPackage(folder / "CamPlusPlus.mlpackage", kPlusProgram);
    EXPECT_FALSE(CampPlusModels::modelsExist(folder));
    auto models = CampPlusModels::load(folder);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->preprocessor->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
    EXPECT_EQ(models->model->configuration().computeUnits, ml::ComputeUnits::cpuAndGPU);
    EXPECT_FALSE(fs::exists(folder / "CamPlusPlus.mlmodelc"));  // compiled elsewhere

    fs::remove_all(folder / "CamPlusPlus.mlpackage");
    auto partial = CampPlusModels::load(folder);
    ASSERT_FALSE(partial);
    EXPECT_EQ(partial.error(),
              ASRError::processingFailed("CAM++ model not found: CamPlusPlus").toError());
}

TEST_F(CampPlusTest, DownloadFetchesOnceThenUsesTheCache) {
    const fs::path scratch = folder_.path() / "scratch";
    for (const auto& [name, program] :
         {std::pair{"CamPlusPreprocessor", kPreProgram}, std::pair{"CamPlusPlus", kPlusProgram}}) {
        writeCompiled(scratch, name, program);
    }
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (entry.is_regular_file()) {
            hub_.put("Tamberforge/campplus-coreml",
                     entry.path().lexically_relative(scratch).generic_string(),
                     *readFile(entry.path()));
        }
    }
    const fs::path root = folder_.path() / "Models";
    auto camp = CampPlusEmbedder::downloadAndLoad(root, {}, context_);
    ASSERT_TRUE(camp) << camp.error().description();
    const int fetched = hub_.totalFileRequests();
    EXPECT_GT(fetched, 0);

    logs_.clear();
    auto again = CampPlusModels::download(root, false, {}, context_);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, root / "campplus");
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
    EXPECT_EQ(logs_.messages(),
              (std::vector<std::string>{"CAM++ models already present at: <private>"}));

    platform::testing::writeBytes(root / "campplus" / "stale.bin", "x");
    auto forced = CampPlusModels::download(root, true, {}, context_);
    ASSERT_TRUE(forced) << forced.error().description();
    EXPECT_FALSE(fs::exists(root / "campplus" / "stale.bin"));
    EXPECT_EQ(hub_.totalFileRequests(), 2 * fetched);
}

}  // namespace
}  // namespace korvane::speech
