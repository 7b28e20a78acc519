// What one streaming step of each streaming diarizer (Sortformer, LS-EEND, Nemotron 3 on both its
// graphs) costs around its model, with scripted stand-in models (test programs; their time stands
// for no real model). Each stand-in notes the storage of every input array it is handed; the
// counter "input arrays made/step" counts the arrays a step hands the model that no earlier step
// handed it, which must stay 0: the inputs are allocated once and overwritten in place.
// "allocs/step" counts the step's heap allocations outside the stand-in (results, timeline
// segments), for comparison.

#include <benchmark/benchmark.h>

#include <map>
#include <mutex>
#include <set>

#include "bench/testing/allocation_counter.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/diarization/lseend/lseend_diarizer.h"
#include "speech/diarization/lseend/lseend_input.h"
#include "speech/diarization/lseend/lseend_model.h"
#include "speech/diarization/lseend/testing/tiny_lseend_model.h"
#include "speech/diarization/nemotron3/nemotron3_diarizer.h"
#include "speech/diarization/nemotron3/testing/tiny_nemotron3_models.h"
#include "speech/diarization/sortformer/sortformer_diarizer.h"
#include "speech/diarization/testing/streaming_model_description.h"

namespace {

namespace fs = std::filesystem;
namespace ml = korvane::platform::ml;
namespace speech = korvane::speech;
namespace testing = korvane::speech::testing;
using korvane::Result;

thread_local bool insideStandIn = false;
bool insideStandInProgram() { return insideStandIn; }
[[maybe_unused]] const bool kLeavesOutStandIns =
    (korvane::bench::leaveOutAllocationsWhen(&insideStandInProgram), true);

// The input storage every stand-in call was handed, by input name.
struct InputLog {
    std::mutex mutex;
    std::map<std::string, std::set<const void*>> storage;
    std::int64_t calls = 0;

    void note(const ml::FeatureProvider& input) {
        std::lock_guard guard(mutex);
        ++calls;
        for (const auto& name : input.featureNames()) {
            const auto value = input.featureValue(name);
            if (value && value->multiArrayValue())
                storage[name].insert(value->multiArrayValue()->data());
        }
    }
    void clear() {
        std::lock_guard guard(mutex);
        storage.clear();
        calls = 0;
    }
    // Arrays beyond the first of each input.
    std::int64_t extraArrays() {
        std::lock_guard guard(mutex);
        std::int64_t extra = 0;
        for (const auto& [name, seen] : storage)
            extra += static_cast<std::int64_t>(seen.size()) - 1;
        return extra;
    }
};
InputLog inputLog;

struct StandInScope {
    StandInScope() { insideStandIn = true; }
    ~StandInScope() { insideStandIn = false; }
};

// A stand-in that notes its inputs and writes every declared output into its backing.
void registerWritingStandIn(const std::string& program, const ml::ModelDescription& description) {
    ml::registerTestModelIntoForTest(
        program, description,
        [description](const ml::FeatureProvider& input, ml::ModelState::Buffers&,
                      ml::TestProgramOutputs& outputs) -> Result<void> {
            StandInScope inside;
            inputLog.note(input);
            for (const auto& output : description.outputs) {
                auto array = outputs.array(output.name, output.shape, *output.dataType);
                if (!array)
                    return korvane::fail(array.error());
            }
            return {};
        });
}

// Runs `step` once per iteration after `warmUp` steps, and reports the counters.
template <class Step>
void measureSteps(benchmark::State& state, int warmUp, Step step) {
    for (int i = 0; i < warmUp; ++i) {
        if (!step()) {
            state.SkipWithError("a warm-up step failed");
            return;
        }
    }
    inputLog.clear();
    long allocations = 0;
    for (auto _ : state) {
        const long before = korvane::bench::heapAllocations();
        const bool ok = step();
        allocations += korvane::bench::heapAllocations() - before;
        if (!ok) {
            state.SkipWithError("a step failed");
            return;
        }
    }
    const double steps = static_cast<double>(std::max<std::int64_t>(inputLog.calls, 1));
    state.counters["model calls"] = static_cast<double>(inputLog.calls);
    state.counters["input arrays made/step"] = static_cast<double>(inputLog.extraArrays()) / steps;
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Speech-like input for the front ends: a tone over a little noise.
std::vector<float> benchAudio(std::size_t count) {
    std::vector<float> samples(count);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.17f) +
                     0.01f * (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f);
    }
    return samples;
}

void BM_SortformerStep(benchmark::State& state) {
    const auto config = speech::SortformerConfig::defaults();
    const std::int64_t frames = config.chunkLeftContext + config.chunkLen + config.chunkRightContext;
    const std::int64_t t = config.spkcacheLen + config.fifoLen + frames;
    constexpr auto f32 = ml::MultiArrayDataType::Float32;
    constexpr auto i32 = ml::MultiArrayDataType::Int32;
    ml::ModelDescription description;
    description.inputs = testing::cacheFifoChunkInputs(config.chunkMelFrames(), config.spkcacheLen, config.fifoLen);
    ml::registerTestModelForTest(
        "bench_sortformer", description,
        [t, frames](const ml::FeatureProvider& input, ml::ModelState::Buffers&)
            -> Result<ml::DictionaryFeatureProvider::Features> {
            StandInScope inside;
            inputLog.note(input);
            auto predictions = ml::MultiArray::create({1, t, 4}, f32).value();
            auto lengths = ml::MultiArray::create({1}, i32).value();
            lengths->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(frames);
            auto embeddings = ml::MultiArray::create({1, frames, 512}, f32).value();
            return ml::DictionaryFeatureProvider::Features{
                {"speaker_preds", ml::FeatureValue::fromMultiArray(predictions)},
                {"chunk_pre_encoder_lengths", ml::FeatureValue::fromMultiArray(lengths)},
                {"chunk_pre_encoder_embs", ml::FeatureValue::fromMultiArray(embeddings)}};
        });
    korvane::platform::testing::TempFolder folder;
    const fs::path model = folder.path() / "Sortformer.mlmodelc";
    korvane::platform::testing::writeCompiledModelFolder(model, korvane::platform::testing::metadataFor("bench_sortformer"));
    auto diarizer = speech::SortformerDiarizer::create(config).value();
    if (!diarizer->initialize(model)) {
        state.SkipWithError("the stand-in did not load");
        return;
    }
    // One chunk core of audio per step.
    const auto audio = benchAudio(static_cast<std::size_t>(config.chunkLen * 8 * 160));
    measureSteps(state, 50, [&] { return diarizer->process(audio).ok(); });
    ml::unregisterTestModelForTest("bench_sortformer");
}
BENCHMARK(BM_SortformerStep)->Unit(benchmark::kMicrosecond);

void BM_LSEENDStep(benchmark::State& state) {
    const auto metadata = testing::tinyLseendMetadata();
    // The stand-in's inputs and outputs are those of the diarizer's own input record.
    auto probe = speech::LSEENDInput::make(metadata);
    if (!probe) {
        state.SkipWithError("no input record");
        return;
    }
    ml::ModelDescription description;
    for (const auto& name : (*probe)->featureNames()) {
        const auto& array = *(*probe)->featureValue(name)->multiArrayValue();
        description.inputs.push_back(testing::modelArrayFeature(name, array.dataType(), array.shape()));
    }
    for (const auto& [name, backing] : (*probe)->predictionOptions().outputBackings)
        description.outputs.push_back(testing::modelArrayFeature(name, backing->dataType(), backing->shape()));
    registerWritingStandIn("bench_lseend", description);
    korvane::platform::testing::TempFolder folder;
    const fs::path modelFolder = folder.path() / "LSEEND.mlmodelc";
    korvane::platform::testing::writeCompiledModelFolder(
        modelFolder,
        korvane::platform::testing::metadataFor("bench_lseend", {{"config", testing::tinyLseendConfigText()}}));
    auto model = speech::LSEENDModel::make(modelFolder, ml::ComputeUnits::cpuOnly);
    if (!model) {
        state.SkipWithError(model.error().message.c_str());
        return;
    }
    auto diarizer = speech::LSEENDDiarizer::create(*model).value();
    // One model call's worth of audio per step.
    const auto audio = benchAudio(static_cast<std::size_t>(metadata.chunkSize * metadata.subsampling * metadata.hopLength));
    measureSteps(state, 20, [&] { return diarizer->process(audio).ok(); });
    ml::unregisterTestModelForTest("bench_lseend");
}
BENCHMARK(BM_LSEENDStep)->Unit(benchmark::kMicrosecond);

void BM_Nemotron3Step(benchmark::State& state) {
    const auto config = *speech::Nemotron3Config::variant(state.range(0) ? "fast32-split" : "fast32");
    registerWritingStandIn("bench_nemotron3", testing::nemotron3ModelDescription(config));
    korvane::platform::testing::TempFolder folder;
    korvane::platform::testing::writeCompiledModelFolder(folder.path() / config.modelFileName,
                                                         korvane::platform::testing::metadataFor("bench_nemotron3"));
    const std::vector<float> silence(512, 0.0f);
    korvane::platform::testing::writeBytes(folder.path() / "learnable_sil_emb.bin",
                                           std::string(reinterpret_cast<const char*>(silence.data()), 2048));
    if (config.splitGraph) {
        const std::vector<float> projection(1024 * 512, 0.001f);
        korvane::platform::testing::writeBytes(
            folder.path() / "pre_encode_proj_t.bin",
            std::string(reinterpret_cast<const char*>(projection.data()), projection.size() * 4));
    }
    auto models = speech::Nemotron3Models::load(config, folder.path(), ml::ComputeUnits::cpuOnly);
    if (!models) {
        state.SkipWithError(models.error().message.c_str());
        return;
    }
    speech::Nemotron3Diarizer diarizer(config, *models);
    const auto audio = benchAudio(static_cast<std::size_t>(config.chunkLen * 8 * 160));
    const auto step = [&] {
        if (!diarizer.addAudio(audio))
            return false;
        return diarizer.process().ok();
    };
    measureSteps(state, 20, step);
    ml::unregisterTestModelForTest("bench_nemotron3");
}
BENCHMARK(BM_Nemotron3Step)->ArgName("split")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
