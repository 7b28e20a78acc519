// The Canary and Cohere recognisers' own costs, with scripted stand-in models at the real tensor
// sizes. The stand-ins are test programs that spin for a stated time per call in place of a real
// model: what is measured is the engines' work around them, never a real model.
//
// - BM_CanaryWindow, BM_CohereWindow: one window (15 s, 35 s) with 40 generated ids; counters:
//   the engine's time outside the predictions, in milliseconds per window and as a share of the
//   stand-ins' time.
// - BM_CohereDecoderStep: heap allocations (outside the stand-in programs, multi-array storage
//   included) and cache copies per decoder step once a window's buffers are made, from the
//   difference between a long and a short decode; the allocations of a bare prediction (the
//   runtime's and the test backend's plumbing) are counted apart and taken off.
// - After the benchmarks: the Cohere log-mel features of 35 s of audio against a vectorised NumPy
//   version (bench/peers/cohere_mel_numpy.py), one thread each: time ratio and largest difference.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/numpy_peer.h"
#include "bench/testing/peer_float_files.h"
#include "bench/testing/peer_process.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/canary/canary_config.h"
#include "speech/asr/canary/canary_manager.h"
#include "speech/asr/canary/testing/tiny_canary_models.h"
#include "speech/asr/cohere/cohere_mel_spectrogram.h"
#include "speech/asr/cohere/cohere_pipeline.h"
#include "speech/asr/cohere/testing/tiny_cohere_models.h"
#include "speech/testing/sim_speech_environment.h"

// Allocations made inside the Cohere stand-in programs are not the engine's.
[[maybe_unused]] const bool kCohereLeavesOutStandIns =
    (korvane::bench::leaveOutAllocationsWhen(&korvane::speech::testing::insideTinyCohereProgram),
     true);

namespace {

namespace fs = std::filesystem;
namespace ml = korvane::platform::ml;
namespace speech = korvane::speech;
using speech::CohereAsrConfig::Language;

// Stand-in model times per call: a preprocessor or encoder pass, and one decoder step.
constexpr std::int64_t kCanaryEncoderMicros = 20000;
constexpr std::int64_t kCanaryStepMicros = 2000;
constexpr std::int64_t kCohereEncoderMicros = 50000;
constexpr std::int64_t kCohereStepMicros = 2000;

std::vector<float> benchSpeech(std::size_t count) {
    std::vector<float> samples(count);
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i)) +
                     0.1f * std::sin(0.9f * static_cast<float>(i)) + noise(random);
    return samples;
}

void BM_CanaryWindow(benchmark::State& state) {
    speech::testing::SimSpeechEnvironment environment;
    korvane::testing::TempFolder folder;
    speech::testing::TinyCanaryOptions options;
    options.encoderBusyMicros = kCanaryEncoderMicros;
    options.stepBusyMicros = kCanaryStepMicros;
    speech::testing::registerTinyCanaryPrograms(options, "-bench");
    std::vector<std::pair<std::int64_t, std::string>> vocabulary;
    for (std::int64_t id = 100; id < 140; ++id)
        vocabulary.emplace_back(id, "\xE2\x96\x81w" + std::to_string(id));
    speech::testing::writeTinyCanaryFolder(folder.path(), speech::CanaryPrecision::int4, "-bench",
                                           vocabulary);
    auto models = speech::CanaryModels::load(folder.path(), speech::CanaryPrecision::int4);
    auto manager = speech::CanaryManager::create(
        *models,
        {speech::CanaryConfig::defaultPrompt.begin(), speech::CanaryConfig::defaultPrompt.end()});
    if (!models || !manager) {
        state.SkipWithError("no stand-in bundle");
        return;
    }
    speech::testing::setTinyCanaryScript([](std::int64_t, std::int64_t step) -> std::int64_t {
        return step < 40 ? 100 + step : speech::CanaryConfig::endOfTextId;
    });
    const auto audio = benchSpeech(240000);
    (void)(*manager)->transcribe(audio);
    speech::testing::clearTinyCanaryRecords();
    std::int64_t wallNanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto text = (*manager)->transcribe(audio);
        wallNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
        benchmark::DoNotOptimize(text);
    }
    const double windows = static_cast<double>(state.iterations());
    const double modelNanos = static_cast<double>(speech::testing::tinyCanaryModelNanos());
    state.counters["outside_ms_per_window"] = (wallNanos - modelNanos) / windows / 1e6;
    state.counters["outside_share"] = (wallNanos - modelNanos) / modelNanos;
    speech::testing::setTinyCanaryScript(nullptr);
}
BENCHMARK(BM_CanaryWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

struct CohereBench {
    korvane::testing::TempFolder folder;
    std::unique_ptr<speech::CoherePipeline> pipeline;
    speech::CoherePipeline::LoadedModels models;

    CohereBench(std::int64_t encoderMicros, std::int64_t stepMicros) {
        speech::testing::TinyCohereOptions options;
        options.vocabSize = 16384;
        options.encoderBusyMicros = encoderMicros;
        options.stepBusyMicros = stepMicros;
        speech::testing::registerTinyCoherePrograms(options, "-bench");
        std::vector<std::pair<std::string, std::string>> vocabulary;
        for (int id = 100; id < 140; ++id)
            vocabulary.emplace_back(std::to_string(id), "\xE2\x96\x81w" + std::to_string(id));
        speech::testing::writeTinyCohereFolder(folder.path(), "-bench", vocabulary);
        auto loaded =
            speech::loadCohereModels(folder.path(), folder.path(), folder.path(),
                                     speech::CohereDecoderVariant::v2, ml::ComputeUnits::cpuOnly);
        auto mel = speech::CohereMelSpectrogram::create(speech::CohereAsrConfig::MelSpec::config());
        if (loaded && mel) {
            models = *loaded;
            pipeline = std::make_unique<speech::CoherePipeline>(*mel);
        }
    }
};

void BM_CohereWindow(benchmark::State& state) {
    CohereBench bench(kCohereEncoderMicros, kCohereStepMicros);
    if (!bench.pipeline) {
        state.SkipWithError("no stand-in bundle");
        return;
    }
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(100 + i);
    speech::testing::setTinyCohereScript(speech::testing::tinyCohereScriptOf({ids}));
    const auto audio = benchSpeech(560000);
    (void)bench.pipeline->transcribe(audio, bench.models, Language::english, 98, 1.0f, 0);
    speech::testing::clearTinyCohereRecords();
    std::int64_t wallNanos = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto result =
            bench.pipeline->transcribe(audio, bench.models, Language::english, 98, 1.0f, 0);
        wallNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
        benchmark::DoNotOptimize(result);
    }
    const double windows = static_cast<double>(state.iterations());
    const double modelNanos = static_cast<double>(speech::testing::tinyCohereModelNanos());
    const auto wall = static_cast<double>(wallNanos);
    state.counters["outside_ms_per_window"] = (wall - modelNanos) / windows / 1e6;
    state.counters["outside_share"] = (wall - modelNanos) / modelNanos;
    speech::testing::setTinyCohereScript(nullptr);
}
BENCHMARK(BM_CohereWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Allocations and cache copies of one decode of `steps` steps.
std::pair<long, long> cohereDecodeCosts(CohereBench& bench,
                                        const std::shared_ptr<ml::MultiArray>& hidden, int steps) {
    speech::testing::clearTinyCohereRecords();
    ml::internal::setAllocationHookForTest(korvane::bench::countAllocationOf);
    const long counted = korvane::bench::heapAllocations();
    auto ids = bench.pipeline->decode(hidden, 438, Language::english, steps - 10, 0,
                                      *bench.models.decoder, true, 1.3f);
    const long allocations = korvane::bench::heapAllocations() - counted;
    ml::internal::setAllocationHookForTest(nullptr);
    benchmark::DoNotOptimize(ids);
    long copies = 0;
    for (const auto& call : speech::testing::tinyCohereDecoderCalls())
        copies += call.cachesAreLastOutputs ? 0 : 16;
    return {allocations, copies};
}

// Allocations of one bare decoder prediction outside the stand-in program (the runtime's and the
// test backend's own plumbing), from a provider made once.
double runtimeAllocationsPerPrediction(const ml::Model& decoder,
                                       const std::shared_ptr<ml::MultiArray>& hidden) {
    using Type = ml::MultiArrayDataType;
    const auto zeros = [](std::vector<std::int64_t> shape, Type type) {
        return ml::FeatureValue::fromMultiArray(*ml::MultiArray::create(std::move(shape), type));
    };
    ml::DictionaryFeatureProvider::Features features{
        {"input_id", zeros({1, 1}, Type::Int32)},
        {"position_id", zeros({1, 1}, Type::Int32)},
        {"encoder_hidden_states", ml::FeatureValue::fromMultiArray(hidden)},
        {"cross_attention_mask", zeros({1, 1, 1, 438}, Type::Float16)},
        {"attention_mask", zeros({1, 1, 1, 108}, Type::Float16)}};
    for (const char kind : {'k', 'v'}) {
        for (int layer = 0; layer < 8; ++layer)
            features.emplace(std::string(1, kind) + "_cache_" + std::to_string(layer),
                             zeros({1, 8, 108, 128}, Type::Float16));
    }
    const ml::DictionaryFeatureProvider input(std::move(features));
    constexpr int kCalls = 10;
    ml::internal::setAllocationHookForTest(korvane::bench::countAllocationOf);
    const long counted = korvane::bench::heapAllocations();
    for (int i = 0; i < kCalls; ++i) {
        auto outputs = decoder.prediction(input);
        benchmark::DoNotOptimize(outputs);
    }
    ml::internal::setAllocationHookForTest(nullptr);
    return static_cast<double>(korvane::bench::heapAllocations() - counted) / kCalls;
}

void BM_CohereDecoderStep(benchmark::State& state) {
    CohereBench bench(0, 0);
    if (!bench.pipeline) {
        state.SkipWithError("no stand-in bundle");
        return;
    }
    // Never ends: every step after the prompt answers 120 (penalised, so the rule runs too).
    speech::testing::setTinyCohereScript([](std::int64_t, std::int64_t position) {
        return std::map<std::int64_t, float>{{120 + position % 3, 5.0f}};
    });
    auto hidden = ml::MultiArray::create({1, 438, 16}, ml::MultiArrayDataType::Float32);
    double allocationsPerStep = 0;
    double copiesPerStep = 0;
    for (auto _ : state) {
        const auto [shortAllocations, shortCopies] = cohereDecodeCosts(bench, *hidden, 20);
        const auto [longAllocations, longCopies] = cohereDecodeCosts(bench, *hidden, 108);
        allocationsPerStep = static_cast<double>(longAllocations - shortAllocations) / 88.0;
        copiesPerStep = static_cast<double>(longCopies) / 107.0;
        (void)shortCopies;
    }
    const double runtime = runtimeAllocationsPerPrediction(*bench.models.decoder, *hidden);
    state.counters["allocs_per_step"] = allocationsPerStep;
    state.counters["runtime_allocs_per_step"] = runtime;
    state.counters["engine_allocs_per_step"] = allocationsPerStep - runtime;
    state.counters["cache_copies_per_step"] = copiesPerStep;
    speech::testing::setTinyCohereScript(nullptr);
}
BENCHMARK(BM_CohereDecoderStep)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the front end against NumPy ----------------------------------------------------------

void cohereMelAgainstNumPy() {
    korvane::testing::TempFolder folder;
    const auto config = speech::CohereAsrConfig::MelSpec::config();
    auto made = speech::CohereMelSpectrogram::create(config);
    if (!made)
        return;
    const auto& mel = **made;
    const auto& window = mel.paddedWindow();
    korvane::bench::writePeerFloats(folder.path() / "window.f32", window.data(), window.size());
    std::vector<float> bank;
    for (const auto& row : speech::CohereMelSpectrogram::melFilterbank(
             config.sampleRate, mel.nFFT(), config.nMels, config.fMin, config.fMax))
        bank.insert(bank.end(), row.begin(), row.end());
    korvane::bench::writePeerFloats(folder.path() / "bank.f32", bank.data(), bank.size());
    const auto samples = benchSpeech(560000);
    korvane::bench::writePeerFloats(folder.path() / "samples.f32", samples.data(), samples.size());

    std::printf(
        "\nCohere log-mel features of 35 s against NumPy (one thread each; median of "
        "rounds; %s)\n",
        korvane::bench::loadAverageText().c_str());
    constexpr int kRounds = 7;
    constexpr int kRepeats = 5;
    std::vector<double> ours, peer, ratios;
    std::string kernel;
    char number[3][32];
    std::snprintf(number[0], sizeof number[0], "%.9g", static_cast<double>(config.preemph));
    std::snprintf(number[1], sizeof number[1], "%.9g", static_cast<double>(config.logZeroGuard));
    std::snprintf(number[2], sizeof number[2], "%.9g", static_cast<double>(config.cmvnEpsilon));
    for (int round = 0; round < kRounds; ++round) {
        std::vector<double> times;
        for (int r = 0; r < kRepeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            auto features = mel.compute(samples);
            benchmark::DoNotOptimize(features.mel.data());
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        const double mine = korvane::bench::median(times);
        const auto reply = korvane::bench::runNumPyPeer(
            KORVANE_BENCH_PEERS_DIR "/cohere_mel_numpy.py",
            {(folder.path() / "samples.f32").string(), (folder.path() / "window.f32").string(),
             (folder.path() / "bank.f32").string(), std::to_string(mel.nFFT()),
             std::to_string(config.hopLength), number[0], number[1], number[2],
             std::to_string(kRepeats), (folder.path() / "features.f32").string()});
        if (!reply.ran) {
            std::printf("NumPy peer unavailable (%s needs python3-numpy): %s\n",
                        korvane::bench::kSystemPython, reply.output.c_str());
            return;
        }
        const double theirs = reply.seconds;
        kernel = reply.kernel;
        ours.push_back(mine);
        peer.push_back(theirs);
        ratios.push_back(mine / theirs);
    }
    const auto features = mel.compute(samples);
    const auto expected = korvane::bench::readPeerFloats(folder.path() / "features.f32");
    const std::size_t frames = features.mel.front().size();
    double largest = expected.size() == features.mel.size() * frames ? 0.0 : INFINITY;
    for (std::size_t r = 0; r < features.mel.size() && std::isfinite(largest); ++r) {
        for (std::size_t t = 0; t < frames; ++t)
            largest = std::max(largest, std::fabs(static_cast<double>(features.mel[r][t]) -
                                                  static_cast<double>(expected[r * frames + t])));
    }
    std::printf("%12s %12s %8s %14s\n", "ours", "NumPy", "ratio", "max |diff|");
    std::printf("%9.3f ms %9.3f ms %7.2fx %14.2e   (NumPy's OpenBLAS kernel: %s)\n",
                korvane::bench::median(ours) * 1e3, korvane::bench::median(peer) * 1e3,
                korvane::bench::median(ratios), largest, kernel.c_str());
    std::printf("(%s at the end)\n", korvane::bench::loadAverageText().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The program's ML runtime runs OpenBLAS on the calling thread only (platform/ml/runtime/
    // parallel.cpp); the front end's products here do the same.
    openblas_set_num_threads(1);
    return korvane::bench::runBenchmarksThenPeers(argc, argv, cohereMelAgainstNumPy);
}
