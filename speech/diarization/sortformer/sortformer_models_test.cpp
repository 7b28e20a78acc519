// The Sortformer model record: the compute-unit rule, what one inference step feeds the model and
// reads back, the exported geometry, and loading from a package, a folder and the hub.

#include "speech/diarization/sortformer/sortformer_models.h"

#include <gtest/gtest.h>

#include <mutex>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/diarization/sortformer/testing/tiny_sortformer_model.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/streaming_model_description.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using Variant = ModelNames::Sortformer::Variant;

platform::HostInfoSim hostWithMemory(double gibibytes) {
    auto facts = platform::HostInfoSim::defaultFacts();
    facts.physicalMemoryBytes = static_cast<std::uint64_t>(gibibytes * static_cast<double>(1ull << 30));
    return platform::HostInfoSim(facts);
}

TEST(SortformerModelsTest, LargeFp16ModelsAskForTheCpuOnSmallMachines) {
    auto highContext = SortformerConfig::preset(Variant::highContextV2_1);
    {
        testing::SimSpeechEnvironment small(hostWithMemory(7.9));
        korvane::testing::LogCapture logs("SortformerModels");
        EXPECT_EQ(SortformerModels::defaultComputeUnits(highContext), ml::ComputeUnits::cpuOnly);
        ASSERT_EQ(logs.messages().size(), 1u);
        EXPECT_NE(logs.messages()[0].find("highContextV2_1 head with .cpuOnly on a computer with "
                                          "7.9GB of memory"),
                  std::string::npos);
        highContext.precision = ModelNames::Sortformer::ModelPrecision::palettized;
        EXPECT_EQ(SortformerModels::defaultComputeUnits(highContext), ml::ComputeUnits::all);
        EXPECT_EQ(SortformerModels::defaultComputeUnits(SortformerConfig::defaults()),
                  ml::ComputeUnits::all);
    }
    testing::SimSpeechEnvironment large(hostWithMemory(8.0));
    EXPECT_EQ(SortformerModels::defaultComputeUnits(SortformerConfig::preset(Variant::highContextV2)),
              ml::ComputeUnits::all);
}

struct ScriptedSeen {
    std::mutex mutex;
    std::vector<float> chunk;
    std::int64_t chunkLength = -1;
};
ScriptedSeen scriptedSeen;

// A scripted model with the outputs under the unsuffixed names and half-precision embeddings
// under the suffixed one, recording the chunk it was given.
void registerScriptedSortformer(const char* program, bool fp16Embeddings, bool withPredictions) {
    const auto config = SortformerConfig::defaults();
    ml::ModelDescription description;
    description.inputs = testing::cacheFifoChunkInputs(config.chunkMelFrames(), config.spkcacheLen, config.fifoLen);
    ml::registerTestModelForTest(
        program, description,
        [fp16Embeddings, withPredictions](const ml::FeatureProvider& input, ml::ModelState::Buffers&)
            -> Result<ml::DictionaryFeatureProvider::Features> {
            const auto& chunk = *input.featureValue("chunk")->multiArrayValue();
            {
                std::lock_guard guard(scriptedSeen.mutex);
                scriptedSeen.chunk.assign(chunk.dataAs<float>(), chunk.dataAs<float>() + chunk.count());
                scriptedSeen.chunkLength = static_cast<std::int64_t>(
                    input.featureValue("chunk_lengths")->multiArrayValue()->value(0).value());
            }
            ml::DictionaryFeatureProvider::Features out;
            if (withPredictions) {
                auto predictions = ml::MultiArray::create({1, 3, 4}, ml::MultiArrayDataType::Float32).value();
                predictions->dataAs<float>()[5] = 0.75f;
                out.emplace("speaker_preds", ml::FeatureValue::fromMultiArray(predictions));
            }
            auto lengths = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32).value();
            lengths->dataAs<std::int32_t>()[0] = 13;
            out.emplace("chunk_pre_encoder_lengths", ml::FeatureValue::fromMultiArray(lengths));
            auto embeddings = ml::MultiArray::create(
                {1, 2, 512}, fp16Embeddings ? ml::MultiArrayDataType::Float16 : ml::MultiArrayDataType::Float32).value();
            (void)embeddings->setValue(1, 1.5);
            out.emplace(fp16Embeddings ? "chunk_pre_encoder_embs_out" : "chunk_pre_encoder_embs",
                        ml::FeatureValue::fromMultiArray(embeddings));
            return out;
        });
}

class SortformerModelRecordTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* program : {"sortformer_scripted", "sortformer_scripted_fp16", "sortformer_scripted_bare"})
            ml::unregisterTestModelForTest(program);
    }
    std::shared_ptr<SortformerModels> scripted(const char* program, bool fp16, bool predictions,
                                               nlohmann::json metadata = nlohmann::json::object()) {
        registerScriptedSortformer(program, fp16, predictions);
        const fs::path folder = folder_.path() / (std::string(program) + ".mlmodelc");
        platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor(program, metadata));
        auto models = SortformerModels::load(SortformerConfig::defaults(), folder, ml::ComputeUnits::cpuOnly);
        EXPECT_TRUE(models) << models.error().message;
        return models ? *models : nullptr;
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
};

TEST_F(SortformerModelRecordTest, AStepFeedsPaddedInputsAndReadsEitherOutputName) {
    auto models = scripted("sortformer_scripted", false, true);
    ASSERT_TRUE(models);
    const std::vector<float> shortChunk(104 * 128, 0.5f);
    auto output = models->runMainModel(shortChunk, 104, {}, 0, {}, 0);
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(output->chunkLength, 13);
    EXPECT_EQ(output->predictions.size(), 12u);
    EXPECT_EQ(output->predictions[5], 0.75f);
    EXPECT_EQ(output->chunkEmbeddings[1], 1.5f);
    {
        std::lock_guard guard(scriptedSeen.mutex);
        EXPECT_EQ(scriptedSeen.chunkLength, 104);
        EXPECT_EQ(scriptedSeen.chunk[104 * 128 - 1], 0.5f);
        EXPECT_EQ(scriptedSeen.chunk[104 * 128], 0.0f);
    }
    // A longer chunk is cut to the input's size.
    const std::vector<float> longChunk(200 * 128, 0.25f);
    ASSERT_TRUE(models->runMainModel(longChunk, 112, {}, 0, {}, 0));
    std::lock_guard guard(scriptedSeen.mutex);
    EXPECT_EQ(scriptedSeen.chunk.size(), 112u * 128);
    EXPECT_EQ(scriptedSeen.chunk.back(), 0.25f);
}

TEST_F(SortformerModelRecordTest, HalfPrecisionEmbeddingsAreWidenedAndMissingOutputsNamed) {
    auto fp16 = scripted("sortformer_scripted_fp16", true, true);
    ASSERT_TRUE(fp16);
    auto widened = fp16->runMainModel(std::vector<float>(10, 0.1f), 10, {}, 0, {}, 0);
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->chunkEmbeddings[1], 1.5f);

    auto bare = scripted("sortformer_scripted_bare", false, false);
    ASSERT_TRUE(bare);
    auto missing = bare->runMainModel(std::vector<float>(10, 0.1f), 10, {}, 0, {}, 0);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "Inference failed: Missing speaker_preds or speaker_preds_out");
}

TEST_F(SortformerModelRecordTest, TheExportedGeometryIsReadFromTheMetadata) {
    auto exported = scripted("sortformer_scripted", false, true,
                             testing::sortformerExportMetadata(SortformerConfig::defaults()));
    ASSERT_TRUE(exported);
    ASSERT_TRUE(exported->embeddedConfig());
    EXPECT_EQ(exported->embeddedConfig()->fifoLen, 40);
    auto broken = testing::sortformerExportMetadata(SortformerConfig::defaults());
    broken["fifo_len"] = "forty";
    EXPECT_FALSE(scripted("sortformer_scripted", false, true, broken)->embeddedConfig());
    EXPECT_FALSE(scripted("sortformer_scripted", false, true)->embeddedConfig());
}

TEST_F(SortformerModelRecordTest, APackageIsCompiledAtLoad) {
    registerScriptedSortformer("sortformer_scripted", false, true);
    const fs::path package = folder_.path() / "Sortformer.mlpackage";
    platform::testing::writeModelPackage(package, "sortformer_scripted");
    auto models = SortformerModels::load(SortformerConfig::defaults(), package, ml::ComputeUnits::cpuAndNeuralEngine);
    ASSERT_TRUE(models) << models.error().message;
    EXPECT_EQ((*models)->mainModel()->configuration().computeUnits, ml::ComputeUnits::cpuAndNeuralEngine);
    EXPECT_NE((*models)->mainModel()->folder().parent_path(), folder_.path());
}

TEST(SortformerHubTest, TheBundleOfTheVariantComesFromTheHub) {
    testing::SimSpeechEnvironment environment;
    testing::MilRuntimeScope runtime;
    platform::testing::TempFolder folder;
    testing::LoopbackHub hub;
    auto noVariant = SortformerConfig::defaults();
    noVariant.modelVariant = std::nullopt;
    auto refused = SortformerModels::downloadAndLoad(noVariant, folder.path(), std::nullopt, {}, &hub.context());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description(),
              "Failed to load Sortformer model: Unsupported Sortformer configuration");
    EXPECT_EQ(hub.totalFileRequests(), 0);

    const fs::path scratch = folder.path() / "scratch" / "Sortformer_v2.1.mlmodelc";
    testing::writeTinySortformerModel(scratch);
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        hub.put("Tamberforge/diar-streaming-sortformer-coreml",
                "v3/fp16/Sortformer_v2.1.mlmodelc/" + entry.path().lexically_relative(scratch).generic_string(),
                std::string{std::istreambuf_iterator<char>(in), {}});
    }
    auto models = SortformerModels::downloadAndLoad(SortformerConfig::defaults(), folder.path() / "models",
                                                    ml::ComputeUnits::cpuOnly, {}, &hub.context());
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_TRUE(fs::exists(folder.path() / "models" / "sortformer" / "v3" / "fp16" /
                           "Sortformer_v2.1.mlmodelc" / "model.mil"));
    auto step = (*models)->runMainModel(std::vector<float>(112 * 128, -5.0f), 112, {}, 0, {}, 0);
    ASSERT_TRUE(step) << step.error().message;
    EXPECT_EQ(step->chunkLength, 14);
    EXPECT_EQ(step->predictions.size(), static_cast<std::size_t>((188 + 40 + 14) * 4));
}

}  // namespace
}  // namespace korvane::speech
