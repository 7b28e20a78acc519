// The single-shot recognisers' own costs (SenseVoice, Paraformer), with scripted stand-in models
// at the real vocabulary sizes (SenseVoice 25,055 tokens, Paraformer 8,404) and widths. The
// stand-ins are test programs: what is measured is the managers' work around them, never a real
// model. A stand-in does at least what a real model must (it makes and writes its whole output),
// so the shares below are upper bounds of the share beside a real model.
//
// - BM_SenseVoiceOutsidePredictions: 10 s of audio (1000 feature frames, encoder bucket 1024);
//   counter outside_share: the manager's time beside the predictions over the predictions' time.
// - BM_ParaformerOutsidePredictions: 512 feature frames firing 128 tokens; the same counter.
// - BM_ParaformerDecoderStep: one decoder step after warm-up: runDecoder() (inputs filled,
//   prediction into the kept scores), then decodeText() (greedy ids and the text); counters:
//   heap allocations of each per step, outside the stand-in program.
// - BM_ArgmaxFloat32, BM_ArgmaxFloat16: the greedy ids of 1004 x 25,055 scores.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>

#include "bench/testing/allocation_counter.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/paraformer/paraformer_manager.h"
#include "speech/asr/paraformer/testing/tiny_paraformer_models.h"
#include "speech/asr/sense_voice/sense_voice_manager.h"
#include "speech/asr/sense_voice/testing/tiny_sense_voice_models.h"
#include "speech/asr/single_shot/argmax_token_ids.h"
#include "speech/testing/sim_speech_environment.h"

// Allocations made inside the Paraformer stand-in programs are not the manager's.
[[maybe_unused]] const bool kSingleShotLeavesOutStandIns =
    (korvane::bench::leaveOutAllocationsWhen(
         &korvane::speech::testing::insideTinyParaformerProgram),
     true);

namespace {

namespace ml = korvane::platform::ml;
namespace speech = korvane::speech;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kSenseVoiceVocabulary = 25055;
constexpr std::int64_t kParaformerVocabulary = 8404;

struct SingleShotBenchFolder {
    speech::testing::SimSpeechEnvironment environment;
    korvane::platform::testing::TempFolder folder;
};

void BM_SenseVoiceOutsidePredictions(benchmark::State& state) {
    SingleShotBenchFolder bench;
    speech::testing::TinySenseVoiceOptions options;
    options.vocabSize = kSenseVoiceVocabulary;
    speech::testing::writeTinySenseVoiceFolder(
        bench.folder.path(), "SenseVoiceSmall_int8", options,
        speech::testing::tinySenseVoiceVocabulary(kSenseVoiceVocabulary));
    auto models = speech::SenseVoiceModels::load(bench.folder.path(),
                                                 speech::SenseVoiceEncoderPrecision::int8);
    if (!models) {
        state.SkipWithError(models.error().message.c_str());
        return;
    }
    speech::SenseVoiceManager manager(std::move(*models));
    std::vector<std::int32_t> tokens(1000, 0);
    for (std::size_t frame = 0; frame < tokens.size(); frame += 7)
        tokens[frame] = static_cast<std::int32_t>(5 + frame % 200);
    const auto samples = speech::testing::tinySenseVoiceSamples(tokens);
    (void)manager.transcribe(samples);
    double wallNanos = 0;
    speech::testing::clearTinySenseVoiceCalls();
    for (auto _ : state) {
        const auto start = Clock::now();
        auto text = manager.transcribe(samples);
        wallNanos += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        benchmark::DoNotOptimize(text);
    }
    const double model = static_cast<double>(speech::testing::tinySenseVoiceModelNanos());
    state.counters["outside_share"] = (wallNanos - model) / model;
    state.counters["outside_ms"] =
        (wallNanos - model) / 1e6 / static_cast<double>(state.iterations());
    state.counters["model_ms"] = model / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SenseVoiceOutsidePredictions)->Unit(benchmark::kMillisecond);

std::unique_ptr<speech::ParaformerManager> benchParaformer(const SingleShotBenchFolder& bench) {
    speech::testing::TinyParaformerOptions options;
    options.vocabSize = kParaformerVocabulary;
    speech::testing::writeTinyParaformerFolder(
        bench.folder.path(), true, options,
        speech::testing::tinyParaformerVocabulary(kParaformerVocabulary));
    auto models =
        speech::ParaformerModels::load(bench.folder.path(), speech::ParaformerPrecision::int8);
    if (!models)
        return nullptr;
    std::vector<std::int32_t> tokens;
    for (std::int32_t position = 0; position < 128; ++position)
        tokens.push_back(3 + position * 37 % 8000);
    speech::testing::setTinyParaformerTokens(tokens);
    return std::make_unique<speech::ParaformerManager>(std::move(*models));
}

void BM_ParaformerOutsidePredictions(benchmark::State& state) {
    SingleShotBenchFolder bench;
    auto manager = benchParaformer(bench);
    if (!manager) {
        state.SkipWithError("the stand-in bundle did not load");
        return;
    }
    // 512 frames of weight 0.3: 153 fires, of which the decoder takes 128.
    const auto samples = speech::testing::tinyParaformerSamples(
        std::vector<std::pair<float, float>>(512, {1.f, 0.3f}));
    (void)manager->transcribe(samples);
    double wallNanos = 0;
    speech::testing::clearTinyParaformerCalls();
    for (auto _ : state) {
        const auto start = Clock::now();
        auto text = manager->transcribe(samples);
        wallNanos += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        benchmark::DoNotOptimize(text);
    }
    const double model = static_cast<double>(speech::testing::tinyParaformerModelNanos());
    state.counters["outside_share"] = (wallNanos - model) / model;
    state.counters["outside_ms"] =
        (wallNanos - model) / 1e6 / static_cast<double>(state.iterations());
    state.counters["model_ms"] = model / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParaformerOutsidePredictions)->Unit(benchmark::kMillisecond);

void BM_ParaformerDecoderStep(benchmark::State& state) {
    SingleShotBenchFolder bench;
    auto manager = benchParaformer(bench);
    if (!manager) {
        state.SkipWithError("the stand-in bundle did not load");
        return;
    }
    const std::vector<float> rows(512 * 512, 0.25f);
    const std::vector<float> embeddings(128 * 512, 0.5f);
    // Warm-up: the kept inputs, the backing of the scores and the id buffers are made here.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        auto logits = manager->runDecoder(rows, 512, embeddings, 128);
        if (!logits) {
            state.SkipWithError(logits.error().message.c_str());
            return;
        }
        (void)manager->decodeText(**logits, 128);
    }
    long decoderAllocations = 0;
    long textAllocations = 0;
    for (auto _ : state) {
        const long before = korvane::bench::heapAllocations();
        auto logits = manager->runDecoder(rows, 512, embeddings, 128);
        const long decoded = korvane::bench::heapAllocations();
        auto text = manager->decodeText(**logits, 128);
        textAllocations += korvane::bench::heapAllocations() - decoded;
        decoderAllocations += decoded - before;
        benchmark::DoNotOptimize(text);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["decoder_allocations"] = static_cast<double>(decoderAllocations) / iterations;
    state.counters["text_allocations"] = static_cast<double>(textAllocations) / iterations;
}
BENCHMARK(BM_ParaformerDecoderStep)->Unit(benchmark::kMillisecond);

std::shared_ptr<ml::MultiArray> benchScores(ml::MultiArrayDataType type) {
    constexpr std::int64_t frames = 1004;
    auto scores = ml::MultiArray::create({1, frames, kSenseVoiceVocabulary}, type).value();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-8.f, 8.f);
    for (std::int64_t index = 0; index < frames * kSenseVoiceVocabulary; ++index)
        scores->setValueAtOffset(index, value(random));
    return scores;
}

void benchArgmax(benchmark::State& state, ml::MultiArrayDataType type) {
    const auto scores = benchScores(type);
    std::vector<std::int32_t> ids;
    std::vector<float> scratch;
    for (auto _ : state) {
        auto read = speech::argmaxTokenIdsInto(*scores, 1004, ids, scratch);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(ids.data());
    }
}

void BM_ArgmaxFloat32(benchmark::State& state) {
    benchArgmax(state, ml::MultiArrayDataType::Float32);
}
BENCHMARK(BM_ArgmaxFloat32)->Unit(benchmark::kMillisecond);

void BM_ArgmaxFloat16(benchmark::State& state) {
    benchArgmax(state, ml::MultiArrayDataType::Float16);
}
BENCHMARK(BM_ArgmaxFloat16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
