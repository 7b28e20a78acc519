// The multilingual streaming recogniser's own costs, with scripted stand-in models at the real
// tensor sizes (D 1024, H 640, a vocabulary of 13,087 tokens and the blank; the encoder's depth
// reduced to two cache layers). The stand-ins are test programs: what is measured is the manager's
// work around them, never a real model.
//
// - BM_ChunkGreedy, BM_ChunkSpeculative: one 1.12 s chunk of silence; counters: the manager's
//   share of the time beside the model calls, allocations per chunk outside the model programs,
//   and predictions per K encoder frames.
// - BM_ChunkWithPrefetch, BM_ChunkWithoutPrefetch: wall time per chunk when encoding (20 ms) and
//   decoding (about 20 ms) of the stand-ins overlap or do not.
// - BM_PartialTextAtMinute30: decoding the transcript of a 30-minute utterance for the partial
//   callback, as a share of one chunk's audio.
// - BM_PlainArgmax, BM_BiasedArgmax: arg-max over 13,088 logits, without and with 50 vocabulary
//   candidates.
// - BM_GateAndTracker: a silent chunk skipped by the energy gate and followed by the blank-span
//   tracker, as a share of the chunk's audio.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "bench/testing/allocation_counter.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/nemotron_multilingual/internal/biased_choice.h"
#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/nemotron_vocabulary_bias.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/asr/nemotron_multilingual/testing/tiny_nemotron_models.h"
#include "speech/testing/sim_speech_environment.h"

// Allocations made inside the stand-in programs are not the manager's.
[[maybe_unused]] const bool kNemotronLeavesOutStandIns =
    (korvane::bench::leaveOutAllocationsWhen(&korvane::speech::testing::insideTinyNemotronProgram),
     true);

namespace {

namespace ml = korvane::platform::ml;
namespace speech = korvane::speech;
using speech::testing::TinyNemotronRole;

constexpr std::int64_t kChunkSamples = 17920;
constexpr double kChunkSeconds = 1.12;

speech::testing::TinyNemotronDims realDims() {
    speech::testing::TinyNemotronDims dims;
    dims.melFeatures = 128;
    dims.chunkMelFrames = 112;
    dims.vocabSize = 13087;
    dims.encoderDim = 1024;
    dims.decoderHidden = 640;
    dims.decoderLayers = 2;
    dims.cacheChannelShape = {1, 2, 56, 1024};
    dims.cacheTimeShape = {1, 2, 1024, 8};
    dims.batchedWindow = 4;
    return dims;
}

struct Loaded {
    korvane::platform::testing::TempFolder folder;
    speech::testing::SimSpeechEnvironment environment;
    std::unique_ptr<speech::StreamingNemotronMultilingualAsrManager> manager;
};

std::unique_ptr<Loaded> load(const speech::testing::TinyNemotronFolderOptions& options,
                             std::map<std::string, std::string, std::less<>> variables) {
    speech::resetNemotronTuningForTest();
    auto loaded = std::make_unique<Loaded>();
    speech::testing::writeTinyNemotronFolder(loaded->folder.path() / "model", options);
    speech::NemotronManagerEnvironment environment;
    environment.environment = speech::fixedEnvironment(std::move(variables));
    loaded->manager = std::make_unique<speech::StreamingNemotronMultilingualAsrManager>(
        std::nullopt, std::move(environment));
    if (!loaded->manager->loadModels(loaded->folder.path() / "model"))
        return nullptr;
    return loaded;
}

std::shared_ptr<ml::MultiArray> zeros(std::vector<std::int64_t> shape,
                                      ml::MultiArrayDataType type) {
    return ml::MultiArray::create(std::move(shape), type).value();
}

// Allocations outside the programs of one warm prediction of a model (the runtime's part of a
// call), with the inputs and output backings the manager gives it.
double allocationsPerPrediction(
    const std::filesystem::path& model,
    const std::vector<std::pair<const char*, std::shared_ptr<ml::MultiArray>>>& inputs) {
    auto loaded = ml::Model::load(model);
    if (!loaded)
        return -1;
    speech::internal::NamedInputs provider;
    for (const auto& [name, array] : inputs)
        provider.set(name, array);
    const auto options =
        speech::makePredictionOptions(loaded->get()).value_or(ml::PredictionOptions{});
    for (int i = 0; i < 3; ++i)
        (void)(*loaded)->prediction(provider, options);
    constexpr int kCalls = 50;
    const long before = korvane::bench::heapAllocations();
    for (int i = 0; i < kCalls; ++i)
        (void)(*loaded)->prediction(provider, options);
    return static_cast<double>(korvane::bench::heapAllocations() - before) / kCalls;
}

// The runtime's allocations of the predictions a chunk made, per chunk.
double runtimeAllocationsPerChunk(const std::filesystem::path& folder, double chunks) {
    using Type = ml::MultiArrayDataType;
    const auto dims = realDims();
    const std::vector<std::int64_t> state{dims.decoderLayers, 1, dims.decoderHidden};
    const std::vector<std::pair<const char*, std::shared_ptr<ml::MultiArray>>> stepInputs{
        {"token", zeros({1, 1}, Type::Int32)},
        {"token_length", zeros({1}, Type::Int32)},
        {"h_in", zeros(state, Type::Float32)},
        {"c_in", zeros(state, Type::Float32)}};
    double total = 0;
    const auto add = [&](TinyNemotronRole role, const char* file, auto inputs) {
        const int calls = speech::testing::tinyNemotronCalls(role);
        if (calls > 0)
            total += calls * allocationsPerPrediction(folder / file, inputs);
    };
    add(TinyNemotronRole::encoder, "encoder.mlmodelc",
        std::vector<std::pair<const char*, std::shared_ptr<ml::MultiArray>>>{
            {"mel", zeros({1, dims.melFeatures, dims.totalMelFrames()}, Type::Float32)},
            {"mel_length", zeros({1}, Type::Int32)},
            {"cache_channel", zeros(dims.cacheChannelShape, Type::Float32)},
            {"cache_time", zeros(dims.cacheTimeShape, Type::Float32)},
            {"cache_len", zeros({1}, Type::Int32)},
            {"prompt_id", zeros({1}, Type::Int32)}});
    add(TinyNemotronRole::decoder, "decoder.mlmodelc", stepInputs);
    add(TinyNemotronRole::joint, "joint.mlmodelc",
        std::vector<std::pair<const char*, std::shared_ptr<ml::MultiArray>>>{
            {"encoder", zeros({1, dims.encoderDim, 1}, Type::Float32)},
            {"decoder", zeros({1, dims.decoderHidden, 1}, Type::Float32)}});
    add(TinyNemotronRole::jointNoEncProjBatched, "joint_noencproj_batched.mlmodelc",
        std::vector<std::pair<const char*, std::shared_ptr<ml::MultiArray>>>{
            {"encoder_proj", zeros({1, dims.batchedWindow, 640}, Type::Float32)},
            {"decoder", zeros({1, dims.decoderHidden, 1}, Type::Float32)}});
    return total / chunks;
}

void runSilentChunks(benchmark::State& state, bool speculative) {
    speech::testing::TinyNemotronFolderOptions options;
    options.dims = realDims();
    options.suffix = ".real";
    options.jointNoEncProjBatched = speculative;
    auto loaded = load(options, {{"TAMBERLUNE_DISABLE_BLANK_RESCUE", "1"},
                                 {"TAMBERLUNE_DISABLE_TRIPLE_STAGE", "1"}});
    if (!loaded) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    speech::testing::setTinyNemotronScript({});
    const std::vector<float> chunk(kChunkSamples, 0.0f);
    auto& manager = *loaded->manager;
    for (int i = 0; i < 3; ++i)
        (void)manager.processBufferedAudio(chunk);
    speech::testing::clearTinyNemotronCalls();
    ml::internal::setAllocationHookForTest(korvane::bench::countAllocationOf);
    const long counted = korvane::bench::heapAllocations();
    std::int64_t wallNanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto result = manager.processBufferedAudio(chunk);
        wallNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
        benchmark::DoNotOptimize(result);
    }
    const double chunks = static_cast<double>(state.iterations());
    const double allocations =
        static_cast<double>(korvane::bench::heapAllocations() - counted) / chunks;
    const double runtime = runtimeAllocationsPerChunk(loaded->folder.path() / "model", chunks);
    ml::internal::setAllocationHookForTest(nullptr);
    state.counters["runtime_allocs_per_chunk"] = runtime;
    state.counters["manager_allocs_per_chunk"] = allocations - runtime;
    const double modelNanos = static_cast<double>(speech::testing::tinyNemotronModelNanos());
    state.counters["overhead_share"] = (static_cast<double>(wallNanos) - modelNanos) / modelNanos;
    state.counters["allocs_per_chunk"] = allocations;
    int predictions = 0;
    for (const TinyNemotronRole role : {TinyNemotronRole::decoder, TinyNemotronRole::joint,
                                        TinyNemotronRole::jointNoEncProjBatched}) {
        predictions += speech::testing::tinyNemotronCalls(role);
    }
    // 14 encoder frames per chunk.
    state.counters["predictions_per_K_frames"] =
        static_cast<double>(predictions) / (chunks * 14.0 / 4.0);
}

void BM_ChunkGreedy(benchmark::State& state) {
    runSilentChunks(state, false);
}
void BM_ChunkSpeculative(benchmark::State& state) {
    runSilentChunks(state, true);
}

void runBusyChunks(benchmark::State& state, bool prefetch) {
    speech::testing::TinyNemotronFolderOptions options;
    options.dims = realDims();
    options.dims.encoderBusyMicros = 20000;
    options.dims.stepBusyMicros = 700;
    options.suffix = ".busy";
    std::map<std::string, std::string, std::less<>> variables{
        {"TAMBERLUNE_DISABLE_BLANK_RESCUE", "1"}};
    if (!prefetch)
        variables["TAMBERLUNE_DISABLE_TRIPLE_STAGE"] = "1";
    auto loaded = load(options, variables);
    if (!loaded) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    constexpr int kChunks = 32;
    const std::vector<float> audio(kChunks * kChunkSamples, 0.0f);
    speech::testing::clearTinyNemotronCalls();
    for (auto _ : state) {
        loaded->manager->reset();
        auto result = loaded->manager->processBufferedAudio(audio);
        benchmark::DoNotOptimize(result);
    }
    // The stand-ins' time of one chunk: its encoder call and its decode calls.
    const double chunks = static_cast<double>(state.iterations()) * kChunks;
    const double modelSeconds =
        static_cast<double>(speech::testing::tinyNemotronModelNanos()) / 1e9 / chunks;
    state.counters["model_seconds_per_chunk"] = modelSeconds;
    state.counters["seconds_per_chunk"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChunks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChunkWithPrefetch(benchmark::State& state) {
    runBusyChunks(state, true);
}
void BM_ChunkWithoutPrefetch(benchmark::State& state) {
    runBusyChunks(state, false);
}

speech::NemotronMultilingualTokenizer realTokenizer() {
    std::unordered_map<std::int64_t, std::string> pieces;
    for (std::int64_t id = 0; id < 13085; ++id)
        pieces.emplace(id, "\u2581w" + std::to_string(id));
    pieces.emplace(13085, "<en>");
    pieces.emplace(13086, "<ja>");
    return speech::NemotronMultilingualTokenizer(speech::Tokenizer(std::move(pieces)),
                                                 {13085, 13086});
}

void BM_PartialTextAtMinute30(benchmark::State& state) {
    const auto tokenizer = realTokenizer();
    // Three tokens a second for 30 minutes.
    std::vector<std::int64_t> ids;
    std::mt19937 random(7);
    for (int i = 0; i < 30 * 60 * 3; ++i)
        ids.push_back(static_cast<std::int64_t>(random() % 13085));
    std::string text;
    for (auto _ : state) {
        auto language = tokenizer.decodeInto(ids, text);
        benchmark::DoNotOptimize(language);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["share_of_chunk_audio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChunkSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::vector<float> randomLogits() {
    std::vector<float> logits(13088);
    std::mt19937 random(11);
    std::normal_distribution<float> normal;
    for (float& logit : logits)
        logit = normal(random);
    return logits;
}

std::int64_t plainArgmax(const std::vector<float>& logits) {
    std::int64_t index = 0;
    float best = logits[0];
    for (std::size_t v = 1; v < logits.size(); ++v) {
        if (logits[v] > best) {
            best = logits[v];
            index = static_cast<std::int64_t>(v);
        }
    }
    return index;
}

void BM_PlainArgmax(benchmark::State& state) {
    const auto logits = randomLogits();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainArgmax(logits));
}

void BM_BiasedArgmax(benchmark::State& state) {
    const auto logits = randomLogits();
    const auto tokenizer = realTokenizer();
    std::vector<speech::CustomVocabularyTerm> terms;
    for (int k = 2; k <= 51; ++k) {
        speech::CustomVocabularyTerm term;
        term.text = "w1 w" + std::to_string(k);
        term.textLowercased = term.text;
        terms.push_back(term);
    }
    auto bias = speech::NemotronVocabularyBias::make(terms, tokenizer.base().idToToken(), 4.5f);
    if (!bias) {
        state.SkipWithError("no usable terms");
        return;
    }
    bias->observe(1);
    state.counters["candidates"] = static_cast<double>(bias->candidates().size());
    for (auto _ : state) {
        const std::int64_t index = plainArgmax(logits);
        benchmark::DoNotOptimize(speech::internal::biasedChoice(
            index, static_cast<std::int64_t>(logits.size()), &*bias,
            [&](std::int64_t v) { return logits[static_cast<std::size_t>(v)]; },
            [](std::int64_t, std::int64_t, float, float) {}));
    }
}

void BM_GateAndTracker(benchmark::State& state) {
    speech::testing::TinyNemotronFolderOptions options;
    options.dims = realDims();
    options.suffix = ".real";
    auto loaded = load(options, {{"TAMBERLUNE_VAD_RMS_THRESHOLD", "0.01"},
                                 {"TAMBERLUNE_VAD_HANGOVER_CHUNKS", "1"}});
    if (!loaded) {
        state.SkipWithError("the stand-in models did not load");
        return;
    }
    // Quiet but above the tracker's floor in places, so its windows are judged and kept.
    std::vector<float> chunk(kChunkSamples, 0.0f);
    for (std::size_t i = 0; i < chunk.size(); i += 7)
        chunk[i] = 0.001f;
    for (auto _ : state) {
        auto result = loaded->manager->processBufferedAudio(chunk);
        benchmark::DoNotOptimize(result);
    }
    state.counters["skipped"] = static_cast<double>(loaded->manager->statistics().vadSkipCount);
    state.counters["share_of_chunk_audio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChunkSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ChunkGreedy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkSpeculative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkWithPrefetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ChunkWithoutPrefetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PartialTextAtMinute30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainArgmax)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BiasedArgmax)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GateAndTracker)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
