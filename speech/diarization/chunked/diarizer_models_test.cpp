// The chunked diarizer's model bundle: the default compute units, local loads and the cache
// folder it is fetched into from a loopback hub.

#include "speech/diarization/chunked/diarizer_models.h"

#include <gtest/gtest.h>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/models/repo.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

constexpr const char* kDiarizerRepository = "Tamberforge/speaker-diarization-coreml";

class DiarizerModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ml::ModelDescription description;
        ml::FeatureDescription audio;
        audio.name = "audio";
        audio.dataType = ml::MultiArrayDataType::Float32;
        audio.shape = {1, 1, 160000};
        description.inputs = {audio};
        description.outputs = {audio};
        ml::registerTestModelForTest("diarizer_models_echo", description,
                                     [](const ml::FeatureProvider&, ml::ModelState::Buffers&)
                                         -> Result<ml::DictionaryFeatureProvider::Features> {
                                         return ml::DictionaryFeatureProvider::Features{};
                                     });
    }
    void TearDown() override { ml::unregisterTestModelForTest("diarizer_models_echo"); }

    void publish(const char* file) {
        const fs::path scratch = folder_.path() / "scratch" / file;
        platform::testing::writeCompiledModelFolder(
            scratch, platform::testing::metadataFor("diarizer_models_echo"));
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            hub_.put(kDiarizerRepository,
                     std::string(file) + "/" +
                         entry.path().lexically_relative(scratch).generic_string(),
                     std::move(bytes), std::string(revision(Repo::diarizer)));
        }
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    testing::LoopbackHub hub_;
};

TEST_F(DiarizerModelsTest, TheCiVariableLimitsTheComputeUnitsWhateverItsValue) {
    EXPECT_EQ(DiarizerModels::defaultConfiguration(fixedEnvironment({{"CI", ""}})).computeUnits,
              ml::ComputeUnits::cpuAndNeuralEngine);
    EXPECT_EQ(DiarizerModels::defaultConfiguration(fixedEnvironment({})).computeUnits,
              ml::ComputeUnits::all);
    EXPECT_TRUE(DiarizerModels::defaultConfiguration(fixedEnvironment({}))
                    .allowLowPrecisionAccumulationOnGPU);
    EXPECT_EQ(DiarizerModels::requiredModelNames(),
              (ModelFileSet{"pyannote_segmentation.mlmodelc", "wespeaker_v2.mlmodelc"}));
}

TEST_F(DiarizerModelsTest, LocalModelsLoadWithTheGivenConfiguration) {
    const fs::path a = folder_.path() / "a.mlmodelc";
    platform::testing::writeCompiledModelFolder(a, platform::testing::metadataFor("diarizer_models_echo"));
    ml::ModelConfiguration cpu;
    cpu.computeUnits = ml::ComputeUnits::cpuOnly;
    auto models = DiarizerModels::load(a, a, cpu);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ(models->embeddingModel->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
    EXPECT_GE(models->compilationDuration, 0);
    EXPECT_FALSE(DiarizerModels::load(folder_.path() / "missing.mlmodelc", a));
}

TEST_F(DiarizerModelsTest, TheBundleIsFetchedIntoTheRepositoryFolderBesideTheGivenOne) {
    publish("pyannote_segmentation.mlmodelc");
    publish("wespeaker_v2.mlmodelc");
    // Only the given folder's parent counts: the files land in "speaker-diarization" beside it.
    const fs::path given = folder_.path() / "models" / "elsewhere";
    auto models = DiarizerModels::download(given, std::nullopt, {}, &hub_.context());
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_TRUE(fs::exists(folder_.path() / "models" / "speaker-diarization" /
                           "wespeaker_v2.mlmodelc" / "coremldata.bin"));
    EXPECT_FALSE(fs::exists(given));
    EXPECT_TRUE(models->segmentationModel);

    // The default folder is the repository's under the environment's models root.
    auto defaulted = DiarizerModels::defaultModelsDirectory();
    ASSERT_TRUE(defaulted);
    EXPECT_EQ(defaulted->filename(), "speaker-diarization");
}

}  // namespace
}  // namespace korvane::speech
