// The Nemotron 3 model record: its arrays, what one inference feeds the model and reads back on
// either graph, the retry without output backings, loading from a folder or a package, and the
// cached installation with its release marker against the loopback hub.

#include "speech/diarization/nemotron3/nemotron3_models.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/diarization/nemotron3/nemotron3_error.h"
#include "speech/diarization/nemotron3/testing/tiny_nemotron3_models.h"
#include "speech/diarization/testing/hub_folder_publishing.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

constexpr const char* kRepository = "Tamberforge/nemotron-3-diarization-coreml";
constexpr const char* kMarker = ".tamberlune-nemotron3-weights";

// What the scripted program was given on its last call.
struct NemotronSeen {
    std::mutex mutex;
    std::map<std::string, std::vector<float>> inputs;
    std::map<std::string, std::vector<std::int64_t>> shapes;
    int calls = 0;
    int callsWithBackings = 0;
};
NemotronSeen nemotronSeen;

struct NemotronScript {
    // The declared element type of the three outputs (none: not declared).
    std::optional<ml::MultiArrayDataType> outputType = ml::MultiArrayDataType::Float32;
    // Declares and gives "chunk_pre_encode_embs" (monolithic graphs).
    bool embeddings = true;
    // Fails every call that carries output backings.
    bool rejectBackings = false;
};

// A program standing in for either graph of `config`: it records its inputs and gives
// speaker_preds[5] = 0.75, speaker_preds_10ms[9] = 0.5 and chunk_pre_encode_embs[1] = 1.5.
void registerScriptedNemotron3(const std::string& program, const Nemotron3Config& config, NemotronScript script) {
    const std::int64_t t = config.sequenceLength();
    const std::int64_t m = config.chunkFrames();
    const auto description = testing::nemotron3ModelDescription(config, script.outputType, script.embeddings);
    const bool embeddings = script.embeddings && !config.splitGraph;
    ml::registerTestModelForTest(
        program, description,
        [script, t, m, embeddings](const ml::FeatureProvider& input, ml::ModelState::Buffers&,
                       const ml::PredictionOptions& options) -> Result<ml::DictionaryFeatureProvider::Features> {
            {
                std::lock_guard guard(nemotronSeen.mutex);
                ++nemotronSeen.calls;
                if (!options.outputBackings.empty())
                    ++nemotronSeen.callsWithBackings;
                for (const auto& name : input.featureNames()) {
                    const auto& array = *input.featureValue(name)->multiArrayValue();
                    nemotronSeen.inputs[name] = Nemotron3Models::readFloats(array);
                    nemotronSeen.shapes[name] = array.shape();
                }
            }
            if (script.rejectBackings && !options.outputBackings.empty())
                return fail("test.backings", "this program writes its own outputs");
            const auto type = script.outputType.value_or(ml::MultiArrayDataType::Float16);
            const auto output = [&](std::vector<std::int64_t> shape, std::int64_t index, double value) {
                auto array = ml::MultiArray::create(std::move(shape), type).value();
                (void)array->setValue(index, value);
                return ml::FeatureValue::fromMultiArray(array);
            };
            ml::DictionaryFeatureProvider::Features out;
            out.emplace("speaker_preds", output({1, t, 8}, 5, 0.75));
            out.emplace("speaker_preds_10ms", output({1, t * 8, 8}, 9, 0.5));
            if (embeddings)
                out.emplace("chunk_pre_encode_embs", output({1, m, 512}, 1, 1.5));
            return out;
        });
}

void writeNemotronFloats(const fs::path& file, const std::vector<float>& values) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
}

void writeNemotronText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readNemotronText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

class Nemotron3ModelRecordTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& program : programs_)
            ml::unregisterTestModelForTest(program);
    }

    // An installation of `config` in its own folder whose model is the scripted program.
    fs::path install(const std::string& program, const Nemotron3Config& config, NemotronScript script = {}) {
        registerScriptedNemotron3(program, config, script);
        programs_.push_back(program);
        const fs::path folder = folder_.path() / program;
        platform::testing::writeCompiledModelFolder(folder / config.modelFileName,
                                                    platform::testing::metadataFor(program));
        writeNemotronFloats(folder / "learnable_sil_emb.bin", std::vector<float>(512, -1.0f));
        if (config.splitGraph)
            writeNemotronFloats(folder / "pre_encode_proj_t.bin", std::vector<float>(1024 * 512, 0.0f));
        return folder;
    }
    std::shared_ptr<Nemotron3Models> loaded(const std::string& program, const Nemotron3Config& config,
                                            NemotronScript script = {}) {
        auto models = Nemotron3Models::load(config, install(program, config, script), ml::ComputeUnits::cpuOnly);
        EXPECT_TRUE(models) << models.error().message;
        return models ? *models : nullptr;
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    std::vector<std::string> programs_;
};

TEST_F(Nemotron3ModelRecordTest, TheArraysHaveTheVariantsShapes) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    auto monolithic = loaded("nemotron3_fast32", fast32);
    ASSERT_TRUE(monolithic);
    const auto& backings = monolithic->predictionOptions().outputBackings;
    ASSERT_EQ(backings.size(), 3u);
    EXPECT_EQ(backings.at("speaker_preds")->shape(), (std::vector<std::int64_t>{1, 340, 8}));
    EXPECT_EQ(backings.at("speaker_preds_10ms")->shape(), (std::vector<std::int64_t>{1, 2720, 8}));
    EXPECT_EQ(backings.at("chunk_pre_encode_embs")->shape(), (std::vector<std::int64_t>{1, 36, 512}));
    EXPECT_FALSE(monolithic->packed());
    EXPECT_FALSE(monolithic->preEncodeProjection());
    ASSERT_TRUE(monolithic->run({}, 0, Nemotron3StreamingState::initial(fast32)));
    {
        std::lock_guard guard(nemotronSeen.mutex);
        EXPECT_EQ(nemotronSeen.shapes["chunk"], (std::vector<std::int64_t>{1, 288, 128}));
        EXPECT_EQ(nemotronSeen.shapes["spkcache"], (std::vector<std::int64_t>{1, 264, 512}));
        EXPECT_EQ(nemotronSeen.shapes["fifo"], (std::vector<std::int64_t>{1, 40, 512}));
    }

    auto split = loaded("nemotron3_c128", *Nemotron3Config::variant("c128-split"));
    ASSERT_TRUE(split);
    EXPECT_EQ(split->packed()->shape(), (std::vector<std::int64_t>{1, 436, 512}));
    EXPECT_EQ(split->attentionBias()->shape(), (std::vector<std::int64_t>{1, 1, 1, 436}));
    EXPECT_EQ(split->outputMask()->shape(), (std::vector<std::int64_t>{1, 436, 1}));
    EXPECT_EQ(split->predictionOptions().outputBackings.size(), 2u);
    EXPECT_FALSE(split->predictionOptions().outputBackings.contains("chunk_pre_encode_embs"));
    EXPECT_EQ(split->preEncodeProjection()->size(), 1024u * 512u);
}

TEST_F(Nemotron3ModelRecordTest, TheMonolithicGraphGetsPaddedInputsAndTheirLengths) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    auto models = loaded("nemotron3_fast32", fast32);
    ASSERT_TRUE(models);
    auto state = Nemotron3StreamingState::initial(fast32);
    state.spkcacheLength = 3;
    state.spkcache[2 * 512] = 4.0f;
    state.fifoLength = 2;
    state.fifo[512 + 7] = -2.0f;
    // A final chunk of 100 mel frames.
    auto output = models->run(std::vector<float>(100 * 128, 0.5f), 100, state);
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(output->chunkLength, 13);
    EXPECT_EQ(output->predictions.size(), 340u * 8);
    EXPECT_EQ(output->predictions[5], 0.75f);
    EXPECT_EQ(output->highResPredictions.size(), 2720u * 8);
    EXPECT_EQ(output->highResPredictions[9], 0.5f);
    EXPECT_EQ(output->chunkEmbeddings.size(), 36u * 512);
    EXPECT_EQ(output->chunkEmbeddings[1], 1.5f);
    {
        std::lock_guard guard(nemotronSeen.mutex);
        EXPECT_EQ(nemotronSeen.inputs["chunk_lengths"], std::vector<float>{100});
        EXPECT_EQ(nemotronSeen.inputs["spkcache_lengths"], std::vector<float>{3});
        EXPECT_EQ(nemotronSeen.inputs["fifo_lengths"], std::vector<float>{2});
        EXPECT_EQ(nemotronSeen.inputs["chunk"][100 * 128 - 1], 0.5f);
        EXPECT_EQ(nemotronSeen.inputs["chunk"][100 * 128], 0.0f);
        EXPECT_EQ(nemotronSeen.inputs["spkcache"][2 * 512], 4.0f);
        EXPECT_EQ(nemotronSeen.inputs["fifo"][512 + 7], -2.0f);
    }
    // A full chunk after it: the padding of the short one is gone.
    output = models->run(std::vector<float>(288 * 128, 0.25f), 288, Nemotron3StreamingState::initial(fast32));
    ASSERT_TRUE(output);
    EXPECT_EQ(output->chunkLength, 36);
    std::lock_guard guard(nemotronSeen.mutex);
    EXPECT_EQ(nemotronSeen.inputs["chunk"].back(), 0.25f);
    EXPECT_EQ(nemotronSeen.inputs["spkcache"][2 * 512], 0.0f);
}

TEST_F(Nemotron3ModelRecordTest, TheSplitGraphGetsThePackedValidRowsWithBiasAndMask) {
    const auto config = *Nemotron3Config::variant("fast32-split");
    const fs::path folder = install("nemotron3_split", config);
    // A projection that keeps the first 512 values of each model frame's 1024.
    std::vector<float> projection(1024 * 512, 0.0f);
    for (std::size_t r = 0; r < 512; ++r)
        projection[r * 512 + r] = 1.0f;
    writeNemotronFloats(folder / "pre_encode_proj_t.bin", projection);
    auto models = Nemotron3Models::load(config, folder, ml::ComputeUnits::cpuOnly);
    ASSERT_TRUE(models) << models.error().message;
    std::vector<float> features(288 * 128);
    for (std::size_t i = 0; i < features.size(); ++i)
        features[i] = static_cast<float>(i % 1024) + static_cast<float>(i / 1024) * 0.001f;

    auto output = (*models)->runSplit(features, 288, Nemotron3StreamingState::initial(config));
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(output->chunkLength, 36);
    ASSERT_EQ(output->chunkEmbeddings.size(), 36u * 512);
    EXPECT_FLOAT_EQ(output->chunkEmbeddings[5 * 512 + 300], 300.005f);
    {
        std::lock_guard guard(nemotronSeen.mutex);
        const auto& bias = nemotronSeen.inputs["attn_bias"];
        const auto& mask = nemotronSeen.inputs["output_mask"];
        const auto& packed = nemotronSeen.inputs["packed"];
        ASSERT_EQ(bias.size(), 340u);
        EXPECT_EQ(std::count(bias.begin(), bias.begin() + 36, 0.0f), 36);
        EXPECT_EQ(std::count(bias.begin() + 36, bias.end(), -30000.0f), 304);
        EXPECT_EQ(std::count(mask.begin(), mask.begin() + 36, 1.0f), 36);
        EXPECT_EQ(std::count(mask.begin() + 36, mask.end(), 0.0f), 304);
        EXPECT_FLOAT_EQ(packed[35 * 512 + 511], 511.035f);
        EXPECT_TRUE(std::all_of(packed.begin() + 36 * 512, packed.end(), [](float v) { return v == 0.0f; }));
    }

    // A full cache and part of the FIFO come first, then the valid chunk rows.
    auto state = Nemotron3StreamingState::initial(config);
    state.spkcacheLength = 264;
    std::fill(state.spkcache.begin(), state.spkcache.end(), 7.0f);
    state.fifoLength = 24;
    std::fill(state.fifo.begin(), state.fifo.begin() + 24 * 512, 8.0f);
    std::fill(state.fifo.begin() + 24 * 512, state.fifo.end(), 99.0f);
    ASSERT_TRUE((*models)->runSplit(features, 20, state));
    std::lock_guard guard(nemotronSeen.mutex);
    const auto& packed = nemotronSeen.inputs["packed"];
    EXPECT_EQ(packed[263 * 512 + 511], 7.0f);
    EXPECT_EQ(packed[264 * 512], 8.0f);
    EXPECT_EQ(packed[287 * 512 + 511], 8.0f);
    EXPECT_FLOAT_EQ(packed[288 * 512 + 1], 1.0f);
    // 20 mel frames make 3 valid rows: 264 + 24 + 3 positions.
    EXPECT_FLOAT_EQ(packed[290 * 512 + 1], 1.002f);
    EXPECT_EQ(packed[291 * 512 + 1], 0.0f);
    EXPECT_EQ(nemotronSeen.inputs["output_mask"][290], 1.0f);
    EXPECT_EQ(nemotronSeen.inputs["output_mask"][291], 0.0f);
    EXPECT_EQ(nemotronSeen.inputs["attn_bias"][291], -30000.0f);
}

TEST_F(Nemotron3ModelRecordTest, SplitInferenceOnAMonolithicRecordIsRefused) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    auto models = loaded("nemotron3_fast32", fast32);
    ASSERT_TRUE(models);
    auto refused = models->runSplit(std::vector<float>(288 * 128), 288, Nemotron3StreamingState::initial(fast32));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(Nemotron3Error::matches(refused.error(), Nemotron3Error::Kind::invalidState));
    EXPECT_EQ(refused.error().message,
              "Invalid Nemotron 3 diarization state: runSplit called on a non-split configuration");
}

TEST_F(Nemotron3ModelRecordTest, BackingsTakeTheDeclaredTypeAndHalfPrecisionReadsBackWidened) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    for (const auto declared : {std::optional(ml::MultiArrayDataType::Float16), std::optional<ml::MultiArrayDataType>()}) {
        SCOPED_TRACE(declared ? "declared fp16" : "undeclared");
        auto models = loaded("nemotron3_fp16", fast32, {.outputType = declared});
        ASSERT_TRUE(models);
        for (const auto& [name, backing] : models->predictionOptions().outputBackings)
            EXPECT_EQ(backing->dataType(), ml::MultiArrayDataType::Float16) << name;
        auto output = models->run(std::vector<float>(288 * 128), 288, Nemotron3StreamingState::initial(fast32));
        ASSERT_TRUE(output) << output.error().message;
        EXPECT_EQ(output->predictions[5], 0.75f);
        EXPECT_EQ(output->highResPredictions[9], 0.5f);
        EXPECT_EQ(output->chunkEmbeddings[1], 1.5f);
        EXPECT_EQ(output->predictions.size(), 340u * 8);
    }
}

TEST_F(Nemotron3ModelRecordTest, RejectedBackingsAreDroppedForGoodAfterOneWarning) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    auto models = loaded("nemotron3_rejecting", fast32, {.rejectBackings = true});
    ASSERT_TRUE(models);
    {
        std::lock_guard guard(nemotronSeen.mutex);
        nemotronSeen.calls = nemotronSeen.callsWithBackings = 0;
    }
    korvane::testing::LogCapture logs("Nemotron3Models");
    for (int i = 0; i < 3; ++i) {
        auto output = models->run(std::vector<float>(288 * 128), 288, Nemotron3StreamingState::initial(fast32));
        ASSERT_TRUE(output) << output.error().message;
        EXPECT_EQ(output->predictions[5], 0.75f);
    }
    const auto lines = logs.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_TRUE(lines[0].message.starts_with("Output backings rejected ("));
    EXPECT_TRUE(lines[0].message.ends_with("); retrying without them"));
    EXPECT_TRUE(models->predictionOptions().outputBackings.empty());
    std::lock_guard guard(nemotronSeen.mutex);
    EXPECT_EQ(nemotronSeen.calls, 4);
    EXPECT_EQ(nemotronSeen.callsWithBackings, 1);
}

TEST_F(Nemotron3ModelRecordTest, MissingEmbeddingsWithoutABackingFailTheInference) {
    // The model declares no embeddings output, so the record's backing for it is refused; the
    // retry then has neither the output nor a backing.
    const auto fast32 = *Nemotron3Config::variant("fast32");
    auto models = loaded("nemotron3_no_embeddings", fast32, {.embeddings = false});
    ASSERT_TRUE(models);
    auto failed = models->run(std::vector<float>(288 * 128), 288, Nemotron3StreamingState::initial(fast32));
    ASSERT_FALSE(failed);
    EXPECT_TRUE(Nemotron3Error::matches(failed.error(), Nemotron3Error::Kind::inferenceFailed));
    EXPECT_EQ(failed.error().message,
              "Nemotron 3 diarization inference failed: Missing chunk_pre_encode_embs output");
}

TEST_F(Nemotron3ModelRecordTest, WeightFilesAreCheckedBySize) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    const auto split = *Nemotron3Config::variant("fast32-split");
    const fs::path monolithic = install("nemotron3_fast32", fast32);
    const fs::path splitFolder = install("nemotron3_split", split);
    const auto loadError = [](const Nemotron3Config& config, const fs::path& folder) {
        auto models = Nemotron3Models::load(config, folder, ml::ComputeUnits::cpuOnly);
        return models ? std::string() : models.error().message;
    };
    const std::string prefix = "Failed to load Nemotron 3 diarization model: ";

    // 2 050 bytes count 512 floats; the two bytes over are ignored.
    writeNemotronText(monolithic / "learnable_sil_emb.bin", std::string(2050, '\0'));
    EXPECT_EQ(loadError(fast32, monolithic), "");
    writeNemotronText(monolithic / "learnable_sil_emb.bin", std::string(2052, '\0'));
    EXPECT_EQ(loadError(fast32, monolithic), prefix + "learnable_sil_emb.bin has 513 floats, expected 512");
    fs::remove(monolithic / "learnable_sil_emb.bin");
    EXPECT_EQ(loadError(fast32, monolithic), prefix + "Missing learnable_sil_emb.bin in " + monolithic.string());
    // A monolithic variant never reads the projection, whatever it holds.
    writeNemotronFloats(monolithic / "learnable_sil_emb.bin", std::vector<float>(512));
    writeNemotronText(monolithic / "pre_encode_proj_t.bin", "not a projection");
    EXPECT_EQ(loadError(fast32, monolithic), "");

    const std::string needsProjection =
        prefix + "Split-graph mode requires pre_encode_proj_t.bin ([1024,512] fp32) in " + splitFolder.string();
    writeNemotronText(splitFolder / "pre_encode_proj_t.bin", std::string(2097152 - 4, '\0'));
    EXPECT_EQ(loadError(split, splitFolder), needsProjection);
    fs::remove(splitFolder / "pre_encode_proj_t.bin");
    EXPECT_EQ(loadError(split, splitFolder), needsProjection);
}

TEST_F(Nemotron3ModelRecordTest, APackageIsCompiledOnEveryLoadAndNothingAtAllIsNamed) {
    const auto fast32 = *Nemotron3Config::variant("fast32");
    const fs::path folder = install("nemotron3_fast32", fast32);
    fs::remove_all(folder / fast32.modelFileName);
    auto missing = Nemotron3Models::load(fast32, folder, ml::ComputeUnits::cpuOnly);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(Nemotron3Error::matches(missing.error(), Nemotron3Error::Kind::modelLoadFailed));
    EXPECT_EQ(missing.error().message,
              "Failed to load Nemotron 3 diarization model: Neither Nemotron3Diarizer_fast32.mlmodelc nor its "
              ".mlpackage found at " + folder.string());

    platform::testing::writeModelPackage(folder / "Nemotron3Diarizer_fast32.mlpackage", "nemotron3_fast32");
    auto first = Nemotron3Models::load(fast32, folder, ml::ComputeUnits::cpuAndGPU);
    auto second = Nemotron3Models::load(fast32, folder, ml::ComputeUnits::cpuAndGPU);
    ASSERT_TRUE(first) << first.error().message;
    ASSERT_TRUE(second);
    EXPECT_EQ((*first)->model()->configuration().computeUnits, ml::ComputeUnits::cpuAndGPU);
    EXPECT_NE((*first)->model()->folder().parent_path(), folder);
    EXPECT_NE((*first)->model()->folder(), (*second)->model()->folder());
    EXPECT_FALSE(fs::exists(folder / fast32.modelFileName));
}

TEST(Nemotron3CacheTest, AFolderIsKeptOnlyUnderTheCurrentReleaseMarker) {
    testing::SimSpeechEnvironment environment;
    platform::testing::TempFolder root;
    struct Case {
        const char* name;
        std::optional<std::string> marker;
        bool kept;
        const char* logged;
    };
    const Case cases[] = {
        {"current", "ga-2026-09-23\n", true, nullptr},
        {"padded", "  ga-2026-09-23 \r\n\n", true, nullptr},
        {"older", "ga-2025-01-10\n", false,
         "Cached Nemotron 3 models are from ga-2025-01-10; replacing with ga-2026-09-23."},
        {"none", std::nullopt, false,
         "Cached Nemotron 3 models are from an earlier release; replacing with ga-2026-09-23."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root.path() / c.name;
        writeNemotronText(folder / "learnable_sil_emb.bin", "weights");
        if (c.marker)
            writeNemotronText(folder / kMarker, *c.marker);
        korvane::testing::LogCapture logs("Nemotron3Models");
        ASSERT_TRUE(Nemotron3Models::invalidateStaleCache(folder));
        EXPECT_EQ(fs::exists(folder / "learnable_sil_emb.bin"), c.kept);
        EXPECT_EQ(fs::exists(folder), c.kept);
        if (c.logged) {
            ASSERT_EQ(logs.messages().size(), 1u);
            EXPECT_EQ(logs.messages()[0], c.logged);
        } else {
            EXPECT_TRUE(logs.messages().empty());
        }
    }
    EXPECT_TRUE(Nemotron3Models::invalidateStaleCache(root.path() / "absent"));
    EXPECT_FALSE(fs::exists(root.path() / "absent"));
}

class Nemotron3DownloadTest : public ::testing::Test {
protected:
    // The repository as the hub holds it: every variant's model under its subdirectory, the
    // weight files at the top.
    void publish(const Nemotron3Config& config) {
        const fs::path scratch = folder_.path() / "scratch";
        fs::remove_all(scratch);
        testing::writeTinyNemotron3Repository(scratch, config);
        testing::publishFolder(hub_, kRepository, "", scratch);
    }
    fs::path modelsFolder() const { return folder_.path() / "models" / "nemotron-3-diarization"; }
    HubResult<std::shared_ptr<Nemotron3Models>> download(const Nemotron3Config& config) {
        return Nemotron3Models::downloadAndLoad(config, folder_.path() / "models", ml::ComputeUnits::cpuOnly, {},
                                                &hub_.context());
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeScope runtime_;
    platform::testing::TempFolder folder_;
    testing::LoopbackHub hub_;
};

TEST_F(Nemotron3DownloadTest, AnEmptyCacheIsFilledAndMarked) {
    const auto config = *Nemotron3Config::variant("fast32-split");
    publish(config);
    // A folder of an older release goes first.
    writeNemotronText(modelsFolder() / "leftover.bin", "old");
    auto models = download(config);
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_FALSE(fs::exists(modelsFolder() / "leftover.bin"));
    EXPECT_TRUE(fs::exists(modelsFolder() / "split" / config.modelFileName / "coremldata.bin"));
    EXPECT_EQ(readNemotronText(modelsFolder() / kMarker), "ga-2026-09-23\n");
    EXPECT_EQ(hub_.fileRequests("learnable_sil_emb.bin"), 1);
    EXPECT_EQ(hub_.fileRequests("pre_encode_proj_t.bin"), 1);
    auto output = (*models)->runSplit(std::vector<float>(288 * 128, -5.0f), 288,
                                      Nemotron3StreamingState::initial(config));
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(output->predictions.size(), 340u * 8);
}

TEST_F(Nemotron3DownloadTest, OnlyTheMissingFilesAreFetched) {
    const auto config = *Nemotron3Config::variant("fast32-split");
    publish(config);
    testing::writeTinyNemotron3Repository(modelsFolder(), config);
    writeNemotronText(modelsFolder() / kMarker, "ga-2026-09-23 \n");

    auto complete = download(config);
    ASSERT_TRUE(complete) << complete.error().description();
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    EXPECT_EQ(readNemotronText(modelsFolder() / kMarker), "ga-2026-09-23\n");

    fs::remove(modelsFolder() / "pre_encode_proj_t.bin");
    auto repaired = download(config);
    ASSERT_TRUE(repaired) << repaired.error().description();
    EXPECT_EQ(hub_.fileRequests("pre_encode_proj_t.bin"), 1);
    EXPECT_EQ(hub_.totalFileRequests(), 1);
}

TEST_F(Nemotron3DownloadTest, AFailedDownloadEndsTheLoad) {
    const auto config = *Nemotron3Config::variant("fast32");
    publish(config);
    hub_.setOverride([](const std::string& path, const httplib::Request&, httplib::Response& response) {
        if (path != "learnable_sil_emb.bin")
            return false;
        response.status = 404;
        return true;
    });
    auto models = download(config);
    ASSERT_FALSE(models);
    EXPECT_TRUE(fs::exists(modelsFolder() / "monolithic" / "v2" / config.modelFileName / "coremldata.bin"));
    EXPECT_FALSE(fs::exists(modelsFolder() / kMarker));
}

}  // namespace
}  // namespace korvane::speech
